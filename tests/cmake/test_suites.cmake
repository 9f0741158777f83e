# Read by ctest before it runs anything: one test for each GoogleTest suite
# of the test program, named gtest/<Suite>. The tests of a suite share one
# process, and with it the content they load, instead of paying for a start
# each. A single test runs with `latchkey_tests --gtest_filter=Suite.Name`.
#
# Set by the file that includes this one: TEST_PROGRAM, TEST_ENVIRONMENT.
if(NOT EXISTS "${TEST_PROGRAM}")
  add_test(gtest/not_built "${TEST_PROGRAM}")
  return()
endif()
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing_error RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(WARNING "${TEST_PROGRAM} --gtest_list_tests failed (${status}): ${listing_error}")
  add_test(gtest/list_tests "${TEST_PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is not indented and ends with a dot (and maybe a comment
  # naming the type of a typed suite); its tests follow indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("gtest/${suite}" "${TEST_PROGRAM}" "--gtest_filter=${suite}.*" --gtest_brief=1)
    set_tests_properties("gtest/${suite}" PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
  endif()
endforeach()
