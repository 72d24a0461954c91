# quba_component(<name> [FUZZ] [DIR <dir>] [NESTED <subdirs>...] [DEPS <targets>...]
#                [TEST_DEPS <targets>...])
#
# Builds a static library <name> from the *.cpp files under DIR (default: the current source dir),
# leaving out *_test.cpp, the include/, fuzz/, bench/, test_support/ and testing/ folders and the
# NESTED sub-folders, which are the roots of libraries of their own; and one test binary
# <name>_test from the *_test.cpp files of the same folders, registered with CTest. Every test
# binary starts the XML parser platform once. One library a folder: a folder's sources belong to
# one library, and a second library takes a sub-folder of its own.
#
# DIR/include is the library's public include path: its public headers are included with the
# library's prefix ("rules_meta/IMetaFeld.h"). DIR itself is the private include path of the
# library and its tests: private headers are included by their path below DIR
# ("kxml/KXMLNutzdatenHandler.h", "test_support/TestFormularTabellen.h").
#
# FUZZ: with QUBA_FUZZ, every DIR/fuzz/<target>_fuzz.cpp becomes the libFuzzer program
# <target>_fuzz in fuzz/ of the build tree, linked with the library and TEST_DEPS, and part of
# target quba_fuzz.
function(quba_component name)
  cmake_parse_arguments(C "FUZZ" "DIR" "NESTED;DEPS;TEST_DEPS" ${ARGN})
  if(NOT C_DIR)
    set(C_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${C_DIR}/*.cpp)
  list(FILTER all EXCLUDE REGEX "^${C_DIR}/(include|fuzz|bench|test_support|testing)/")
  foreach(d ${C_NESTED})
    list(FILTER all EXCLUDE REGEX "^${C_DIR}/${d}/")
  endforeach()
  set(srcs ${all})
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  set(tests ${all})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  add_library(${name} STATIC ${srcs})
  if(EXISTS ${C_DIR}/include)
    target_include_directories(${name} PUBLIC ${C_DIR}/include)
  endif()
  target_include_directories(${name} PRIVATE ${C_DIR})
  target_link_libraries(${name} PUBLIC ${C_DEPS})

  if(tests)
    add_executable(${name}_test ${tests})
    target_include_directories(${name}_test PRIVATE ${C_DIR})
    target_link_libraries(${name}_test PRIVATE ${name} ${C_TEST_DEPS} quba_testing quba_test_xerces
                                               GTest::gtest_main)
    add_test(NAME ${name}_test COMMAND ${name}_test)
    set_tests_properties(${name}_test PROPERTIES WORKING_DIRECTORY ${C_DIR} TIMEOUT 900)
  endif()

  if(QUBA_FUZZ AND C_FUZZ)
    file(GLOB fuzzers CONFIGURE_DEPENDS ${C_DIR}/fuzz/*_fuzz.cpp)
    foreach(f ${fuzzers})
      get_filename_component(fuzzer ${f} NAME_WE)
      add_executable(${fuzzer} ${f})
      target_include_directories(${fuzzer} PRIVATE ${C_DIR})
      target_link_libraries(${fuzzer} PRIVATE ${name} ${C_TEST_DEPS} quba_testing)
      target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
      set_target_properties(${fuzzer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
      add_dependencies(quba_fuzz ${fuzzer})
    endforeach()
  endif()
endfunction()
