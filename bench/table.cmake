# bench_table: load, write-and-reload, export, CSV both ways and the check of a full 300-entry list.
add_executable(bench_table ${CMAKE_CURRENT_LIST_DIR}/table_bench.cpp)
target_link_libraries(bench_table PRIVATE quill_table benchmark::benchmark)
