# verbix_wine_test(<name> SOURCES <files...> [LIBS <libs...>])
# A GoogleTest program cross-compiled for Windows; every TEST in its sources becomes a ctest
# test that runs the program under Wine with a filter.
include(GoogleTest)
function(verbix_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  target_link_options(${name} PRIVATE ${VERBIX_STATIC_LINK})
  gtest_add_tests(TARGET ${name} SOURCES ${T_SOURCES} TEST_LIST added)
  set_tests_properties(${added} PROPERTIES TIMEOUT 300)
endfunction()
