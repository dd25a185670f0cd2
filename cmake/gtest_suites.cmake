# Lists the test suites of one GoogleTest executable and writes a CTest file that runs each suite
# as one entry, named "Suite.*" so that a pattern for a suite's tests still picks it.
#
# Most tests take milliseconds, while starting a sanitized process that maps the game takes
# about a second: one process per test would spend most of the run starting processes.
#
# Run after each link with -DTEST_EXECUTABLE, -DTEST_WORKING_DIR, -DPROPERTIES_FILE (the text of
# further test properties, as set_tests_properties takes them, written at configure time) and
# -DCTEST_FILE; -DLONG_SUITES, a comma-separated list of the suites that play whole roads, each
# given a cost above the kill tests': a clean run has no timings of its own, and ctest would start
# such a suite in its turn by number, to end the run alone minutes after every other entry.

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_WORKING_DIR}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# A suite's line starts in the first column and ends with a dot, perhaps followed by a comment
# ("Suite.  # TypeParam = int"); its tests follow indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
file(READ "${PROPERTIES_FILE}" properties)
string(STRIP "${properties}" properties)
set(content "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        string(APPEND content
            "add_test([==[${suite}.*]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${suite}.*]==] PROPERTIES"
            " WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] ${properties}")
        string(REPLACE "," ";" long_suites "${LONG_SUITES}")
        list(FIND long_suites "${suite}" long_index)
        if(NOT long_index EQUAL -1)
            string(APPEND content " COST 1500")
        endif()
        string(APPEND content ")\n")
    endif()
endforeach()
if(content STREQUAL "")
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suite")
endif()
file(WRITE "${CTEST_FILE}" "${content}")
