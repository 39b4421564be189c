# bench_csv_import: time and peak memory of the CSV import of the worst inputs
# of the largest size a file may have, each in a child process of its own.
add_executable(bench_csv_import ${CMAKE_CURRENT_LIST_DIR}/csv_import_bench.cpp)
target_link_libraries(bench_csv_import PRIVATE quill_table)
