# Run after a test program is built: lists its GoogleTest suites that match TEST_FILTER and
# writes CTEST_FILE, which registers one CTest test per suite, running the whole suite in one
# process (named after the suite), and sets LIST_VARIABLE to the names for the caller's properties.
# Starting a large test program costs far more than most of its tests, under the sanitizers
# most of all, so a suite whose tests need no process of their own runs in one.
#
# -D TEST_EXECUTABLE=<program> -D TEST_FILTER=<gtest filter> -D CTEST_FILE=<out>
# -D LIST_VARIABLE=<name> -D WORKING_DIR=<folder> -D XML_DIR=<folder for results>
cmake_minimum_required(VERSION 3.20)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests "--gtest_filter=${TEST_FILTER}"
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${status}):\n${listing}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(names "")
foreach(line IN LISTS lines)
  # A suite line starts in the first column and ends with its dot (a comment may follow).
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(REPLACE "/" "_" stem "${suite}")
    list(APPEND names "${suite}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==]"
      " [==[--gtest_output=xml:${XML_DIR}/${stem}.xml]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==])\n")
  endif()
endforeach()
string(APPEND script "set([==[${LIST_VARIABLE}]==] [==[${names}]==])\n")
file(WRITE "${CTEST_FILE}" "${script}")
