# quba_component(<name> [DIR <dir>] [INCLUDE <dirs>...] [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# Builds a static library <name> from every *.cpp under DIR (default: the current source dir)
# except *_test.cpp and the fuzz/ and bench/ folders, and one test binary <name>_test from the
# *_test.cpp files, registered with CTest. Sub-folders that are components of their own are
# listed in EXCLUDE_DIRS.
function(quba_component name)
  cmake_parse_arguments(C "" "DIR" "INCLUDE;DEPS;TEST_DEPS;EXCLUDE_DIRS" ${ARGN})
  if(NOT C_DIR)
    set(C_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${C_DIR}/*.cpp)
  set(srcs ${all})
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$|/fuzz/|/bench/")
  set(tests ${all})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  foreach(ex ${C_EXCLUDE_DIRS})
    list(FILTER srcs EXCLUDE REGEX "^${C_DIR}/${ex}/")
    list(FILTER tests EXCLUDE REGEX "^${C_DIR}/${ex}/")
  endforeach()

  if(NOT srcs)
    # A component without sources yet still yields a static library, so that the runtime's
    # static libraries can link each other in a cycle.
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${srcs} "")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${C_DIR} ${C_INCLUDE})
  target_link_libraries(${name} PUBLIC ${C_DEPS})

  if(tests)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${C_TEST_DEPS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name}_test COMMAND ${name}_test)
    set_tests_properties(${name}_test PROPERTIES WORKING_DIRECTORY ${C_DIR} TIMEOUT 900)
  endif()
endfunction()
