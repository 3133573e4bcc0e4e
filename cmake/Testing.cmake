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
