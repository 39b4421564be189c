# bench_operations: a main firmware image streamed to quill-sim's loader over
# a bare pseudo-terminal and through the paced line; prints the throughput,
# the share of the line and the sender's CPU time.
if(TARGET quill-sim)
  add_executable(bench_operations ${CMAKE_CURRENT_LIST_DIR}/operations_stream.cpp)
  target_link_libraries(bench_operations PRIVATE quill_link quill_line_relay)
  target_compile_definitions(bench_operations PRIVATE QUILL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(bench_operations quill-sim)
endif()
