# bench_startup: time from start to the first drawn window of the editor on a
# full list, beside a bare Qt window with a 300x13 table view, in one run.
if(TARGET quill-editor AND NOT WIN32)
  add_executable(bench_startup_bare ${CMAKE_CURRENT_LIST_DIR}/startup_bare_window.cpp)
  target_include_directories(bench_startup_bare PRIVATE ${PROJECT_SOURCE_DIR}/app)
  target_link_libraries(bench_startup_bare PRIVATE Qt6::Widgets)

  add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_include_directories(bench_startup PRIVATE ${PROJECT_SOURCE_DIR}/app)
  target_link_libraries(bench_startup PRIVATE quill_table quill_test_support Qt6::Widgets)
  target_compile_definitions(bench_startup PRIVATE
    QUILL_EDITOR_PROGRAM="$<TARGET_FILE:quill-editor>"
    QUILL_BARE_WINDOW_PROGRAM="$<TARGET_FILE:bench_startup_bare>")
  add_dependencies(bench_startup quill-editor bench_startup_bare)
endif()
