# bench_link: XMODEM to lrzsz rx over a pseudo-terminal beside lrzsz sx, and
# the CPU a long unanswered wait costs. Prints its figures.
if(TARGET quill_link_pty_peer)
  add_executable(bench_link ${CMAKE_CURRENT_LIST_DIR}/link_bench.cpp)
  target_link_libraries(bench_link PRIVATE quill_link_pty_peer)
endif()
