# bench_transponders: reading every installed DVB-S scan table, as the
# editor's satellite picker does, and adding the tables of one position.
add_executable(bench_transponders ${CMAKE_CURRENT_LIST_DIR}/transponders_bench.cpp)
target_link_libraries(bench_transponders PRIVATE quill_transponders)
