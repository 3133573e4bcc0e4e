include(GoogleTest)

# Registers a GoogleTest executable's tests with ctest under the given labels.
# A list does not survive gtest_discover_tests' PROPERTIES, so the labels are set on the
# discovered tests by a script that ctest reads after the list.
function(velmoran_discover_tests target)
  set(labels ${ARGN})
  gtest_discover_tests(${target} TEST_LIST ${target}_discovered DISCOVERY_TIMEOUT 60)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${script} "set_tests_properties(\${${target}_discovered} PROPERTIES LABELS \"${labels}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Registers the same executable's tests a second time, run on the PostgreSQL server that
# scripts/with-postgres starts (they skip, saying so, where there is none). Tests about the
# embedded store alone are left out of this registration: EMBEDDED_ONLY gtest-pattern...
function(velmoran_discover_server_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EMBEDDED_ONLY")
  set(labels ${arg_UNPARSED_ARGUMENTS} postgres)
  set(filter "*")
  if(arg_EMBEDDED_ONLY)
    list(JOIN arg_EMBEDDED_ONLY ":" excluded)
    set(filter "-${excluded}")
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "server:" TEST_LIST ${target}_server_discovered
                       TEST_FILTER "${filter}"
                       DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "VELMORAN_TEST_ENGINE=postgres")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_server_labels.cmake)
  file(WRITE ${script} "set_tests_properties(\${${target}_server_discovered} PROPERTIES LABELS \"${labels}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
