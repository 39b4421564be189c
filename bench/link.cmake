# bench_link: XMODEM per block, ours and lrzsz sx to lrzsz rx, on a bare pty
# and through the paced line; the CPU a long unanswered wait costs.
if(TARGET quill_test_support)
  add_executable(bench_link ${CMAKE_CURRENT_LIST_DIR}/link_bench.cpp)
  target_link_libraries(bench_link PRIVATE quill_line_relay quill_link)
endif()
