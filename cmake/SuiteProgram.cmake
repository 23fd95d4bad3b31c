# The shape every program of the suite is built in:
#   <name>_core   a static library of all the program's code but main; its
#                 include root is the program's folder; <NAME>_VERSION
#                 holds the version given and SUITE_VERSION the suite's
#   <name>        the program: main.cpp on the library, in bin/, installed
#   <name>_tests  the program's one test binary, in tests/ of the build tree,
#                 with <NAME>_BINARY naming the built program for the tests
#                 that run it as a user would

# suite_program(<name> VERSION <version> SOURCES <file>... [LIBRARIES <lib>...]
#               [INCLUDE_DIR <dir>])
# INCLUDE_DIR, relative to the program's folder, is the library's include root
# in place of the folder itself (Stylar's layers each keep a root of their own).
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION;INCLUDE_DIR" "SOURCES;LIBRARIES")
  string(TOUPPER ${name} upper)
  add_library(${name}_core STATIC ${arg_SOURCES})
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${arg_INCLUDE_DIR})
  target_compile_definitions(${name}_core PUBLIC ${upper}_VERSION="${arg_VERSION}"
                                                  SUITE_VERSION="${SUITE_VERSION}")
  target_link_libraries(${name}_core PUBLIC ${arg_LIBRARIES})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# suite_program_tests(<name> SOURCES <file>... [LIBRARIES <lib>...] [DEFINITIONS <def>...])
# The test binary links <name>_core (when there is one) and the libraries given.
function(suite_program_tests name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;DEFINITIONS")
  string(TOUPPER ${name} upper)
  add_executable(${name}_tests ${arg_SOURCES})
  if(TARGET ${name}_core)
    target_link_libraries(${name}_tests PRIVATE ${name}_core)
  endif()
  target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE ${upper}_BINARY="$<TARGET_FILE:${name}>"
                                                   ${arg_DEFINITIONS})
  add_dependencies(${name}_tests ${name})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_BINARY_DIR})
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
endfunction()
