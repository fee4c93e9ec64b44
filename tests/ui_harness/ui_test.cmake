# velduran_ui_test(<name> <sources...>): a test of the UI layer. Like
# velduran_test, but linked with the UI modules, the widget kit and the
# headless UI harness instead of the core alone.
include_guard(GLOBAL)

function(velduran_ui_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE velduran_ui velduran_ui_harness GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  velduran_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VELDURAN_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-data")
endfunction()
