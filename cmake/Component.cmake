# quba_component(<name> [DIR <dir>] [SUBDIR_INCLUDES] [INCLUDE <dirs>...] [DEPS <targets>...]
#                [TEST_DEPS <targets>...] [EXCLUDE_DIRS <dirs>...])
#
# Builds a static library <name> from every *.cpp under DIR (default: the current source dir)
# except *_test.cpp and the fuzz/ and bench/ folders, and one test binary <name>_test from the
# *_test.cpp files, registered with CTest; every test binary starts the XML parser platform once.
# SUBDIR_INCLUDES puts every sub-folder of DIR (but fuzz/ and bench/) on the include path, so
# headers are included by file name. Sub-folders that are components of their own are listed in
# EXCLUDE_DIRS.
function(quba_component name)
  cmake_parse_arguments(C "SUBDIR_INCLUDES" "DIR" "INCLUDE;DEPS;TEST_DEPS;EXCLUDE_DIRS" ${ARGN})
  if(NOT C_DIR)
    set(C_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(C_SUBDIR_INCLUDES)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${C_DIR}/*)
    foreach(child ${children})
      if(IS_DIRECTORY ${child} AND NOT child MATCHES "/(fuzz|bench)$")
        list(APPEND C_INCLUDE ${child})
      endif()
    endforeach()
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
    target_link_libraries(${name}_test PRIVATE ${name} ${C_TEST_DEPS} quba_test_xerces GTest::gtest
                                               GTest::gtest_main)
    add_test(NAME ${name}_test COMMAND ${name}_test)
    set_tests_properties(${name}_test PROPERTIES WORKING_DIRECTORY ${C_DIR} TIMEOUT 900)
  endif()
endfunction()
