# bench_list_edits: every command on several entries of a full 300-entry list,
# as the editor runs it (history step, the change, the save of the working
# file and its reload), and the paste of 300 rows.
add_executable(bench_list_edits ${CMAKE_CURRENT_LIST_DIR}/list_edits_bench.cpp)
target_link_libraries(bench_list_edits PRIVATE quill_table benchmark::benchmark)
