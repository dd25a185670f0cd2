# Lists the test suites of one GoogleTest executable and writes a CTest file that runs each suite
# as one entry, named "Suite.*" so that a pattern for a suite's tests still picks it.
#
# Most tests take milliseconds, while starting a sanitized process that maps the game takes
# about a second: one process per test would spend most of the run starting processes.
#
# Run after each link with -DTEST_EXECUTABLE, -DTEST_WORKING_DIR, -DPROPERTIES_FILE (the text of
# further test properties, as set_tests_properties takes them, written at configure time) and
# -DCTEST_FILE; -DLONG_SUITES, a comma-separated list of the suites that play whole roads: each of
# their tests is an entry of its own, given a cost above the kill tests'. Run as one entry, such a
# suite played its roads one after another (the tutorials' two walks, the login's fourteen steps)
# and ended the run alone minutes after every other entry; and a clean run has no timings of its
# own, so ctest would start them in their turn by number.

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
string(REPLACE "," ";" long_suites "${LONG_SUITES}")
set(content "")
set(long_suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        list(FIND long_suites "${suite}" long_index)
        if(NOT long_index EQUAL -1)
            # Its tests follow, one entry each.
            set(long_suite "${suite}")
            continue()
        endif()
        set(long_suite "")
        string(APPEND content
            "add_test([==[${suite}.*]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${suite}.*]==] PROPERTIES"
            " WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] ${properties})\n")
    elseif(NOT long_suite STREQUAL "" AND line MATCHES "^  ([^ ]+)")
        set(test "${long_suite}.${CMAKE_MATCH_1}")
        string(APPEND content
            "add_test([==[${test}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${test}]==])\n"
            "set_tests_properties([==[${test}]==] PROPERTIES"
            " WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] ${properties} COST 20)\n")
    endif()
endforeach()
if(content STREQUAL "")
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suite")
endif()
file(WRITE "${CTEST_FILE}" "${content}")
