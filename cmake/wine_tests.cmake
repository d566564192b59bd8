# verbix_wine_test(<name> SOURCES <files...> [LIBS <libs...>])
# A GoogleTest program cross-compiled for Windows; every TEST in its sources becomes a ctest
# test that runs the program under Wine with a filter, in one test slot of its own (a display
# and a Wine prefix, see tools/wine-slot.sh).
include(GoogleTest)
function(verbix_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/wine-slot.sh)
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  target_link_options(${name} PRIVATE ${VERBIX_STATIC_LINK})
  gtest_add_tests(TARGET ${name} SOURCES ${T_SOURCES} TEST_LIST added)
  set_tests_properties(${added} PROPERTIES TIMEOUT 300 RESOURCE_GROUPS slot:1)
endfunction()
