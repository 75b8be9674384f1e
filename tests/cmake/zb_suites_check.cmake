# Checks cmake/zb_suites.cmake (cmake -P, with SOURCE_DIR and WORK_DIR) on a stand-in listing:
# every kind of suite GoogleTest lists becomes one test with the filter that picks it, a measured
# cost outranks the weight, a split suite becomes shards, and a program whose listing fails
# leaves no tests behind.
set(script ${SOURCE_DIR}/cmake/zb_suites.cmake)
set(listing ${SOURCE_DIR}/tests/fixtures/gtest_listing.sh)
set(out ${WORK_DIR}/zb_suites_check_tests.cmake)

execute_process(
  COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=${listing} -D PROGRAM=test_x -D CTEST_FILE=${out}
          -D WORKING_DIR=${WORK_DIR} -D WEIGHT=5 -D COSTS=Slow=30 -D SPLIT=Big=2 -P ${script}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the listing was refused (${result})")
endif()
file(READ ${out} written)

set(expected
    "add_test([==[test_x:Plain]==] [==[${listing}]==] [==[--gtest_filter=Plain.*]==])"
    "[==[test_x:Plain]==] PROPERTIES WORKING_DIRECTORY [==[${WORK_DIR}]==] COST 1.0)"
    "add_test([==[test_x:Colours/Picker]==] [==[${listing}]==] [==[--gtest_filter=Colours/Picker.*]==])"
    "add_test([==[test_x:Store/0]==] [==[${listing}]==] [==[--gtest_filter=Store/0.*]==])"
    "add_test([==[test_x:Store/1]==] [==[${listing}]==] [==[--gtest_filter=Store/1.*]==])"
    "[==[test_x:Slow]==] PROPERTIES WORKING_DIRECTORY [==[${WORK_DIR}]==] COST 30.0)"
    "add_test([==[test_x:Big[1/2]]==] [==[${listing}]==] [==[--gtest_filter=Big.*]==])"
    "COST 1.0 ENVIRONMENT [==[GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=0]==])"
    "COST 1.0 ENVIRONMENT [==[GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1]==])")
foreach(line IN LISTS expected)
  string(FIND "${written}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: ${line}\nwritten:\n${written}")
  endif()
endforeach()
string(REGEX MATCHALL "add_test\\(" tests "${written}")
list(LENGTH tests count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "${count} tests instead of 7:\n${written}")
endif()

set(ENV{FAIL} 1)
execute_process(
  COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=${listing} -D PROGRAM=test_x -D CTEST_FILE=${out}
          -D WORKING_DIR=${WORK_DIR} -P ${script}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0 OR EXISTS ${out})
  message(FATAL_ERROR "a failed listing must fail the build and leave no tests")
endif()
