# verbix.exe: the subsystems, their resources and the class library stand-in.
include(${CMAKE_CURRENT_LIST_DIR}/logic.cmake)
set(VERBIX_SOURCES)
foreach(dir ${VERBIX_SUBSYSTEMS})
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER found EXCLUDE REGEX "Logic\\.cpp$")
  list(APPEND VERBIX_SOURCES ${found})
endforeach()
if(VERBIX_SOURCES AND TARGET classlib)
  # The subsystems as objects, so that Windows tests can link pieces of them too.
  add_library(verbix_objs OBJECT ${VERBIX_SOURCES})
  target_link_libraries(verbix_objs PUBLIC verbix_logic classlib)
  target_include_directories(verbix_objs PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
  add_executable(verbix WIN32 $<TARGET_OBJECTS:verbix_objs> ${CMAKE_SOURCE_DIR}/res/verbix.rc)
  target_include_directories(verbix PRIVATE ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR})
  target_link_libraries(verbix PRIVATE verbix_objs)
  # The entry point lives in the class library; pull it in before the run-time asks for it.
  target_link_options(verbix PRIVATE ${VERBIX_STATIC_LINK} -Wl,--undefined=_WinMain@16 -s)
endif()
