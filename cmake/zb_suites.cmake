# Run after a test program is linked (cmake -P): lists its GoogleTest suites and writes one CTest
# test per suite into CTEST_FILE, so that a suite's tests share one process and the set-up that
# is kept per process (the skin, a generated game) is paid once per suite, not once per test.
#
# Inputs (-D): TEST_EXECUTABLE, PROGRAM (the name tests are prefixed with), CTEST_FILE,
# WORKING_DIR, WEIGHT (tenths of a second a test of this program takes, roughly; it orders the
# processes so that the long ones start first when CTest has no times of an earlier run), COSTS
# (Suite=seconds entries separated by commas: the measured time of a suite whose few tests are
# slow, where the weight would place it last) and SPLIT (Suite=N entries: run that suite as N
# processes, each with a share of its tests).
#
# A CTest test is named PROGRAM:Suite (PROGRAM:Suite[i/N] when split), so `ctest -R Suite` picks a
# suite and `ctest -R PROGRAM:` a whole program. Parameterised suites are listed per
# instantiation (Prefix/Suite) and typed suites per type (Suite/0); each is a test of its own.

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# Suite lines start at the margin and end in "." (before an optional "  # TypeParam = ..."), test
# lines are indented. Anything else a program prints before its listing is passed over.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(suite AND line MATCHES "^  [A-Za-z_0-9/]")
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()

string(REPLACE "," ";" SPLIT "${SPLIT}")
foreach(entry IN LISTS SPLIT)
  if(entry MATCHES "^(.+)=([0-9]+)$")
    set(split_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
string(REPLACE "," ";" COSTS "${COSTS}")
foreach(entry IN LISTS COSTS)
  if(entry MATCHES "^(.+)=([0-9]+)$")
    set(seconds_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
if(NOT WEIGHT)
  set(WEIGHT 1)
endif()

set(out "# Written by cmake/zb_suites.cmake from ${TEST_EXECUTABLE} --gtest_list_tests.\n")
foreach(suite IN LISTS suites)
  set(parts 1)
  if(DEFINED split_${suite} AND split_${suite} GREATER 1)
    set(parts ${split_${suite}})
  endif()
  # Seconds, as CTest keeps the times it measures: a few tests of a slow program outrank many
  # quick ones.
  if(DEFINED seconds_${suite})
    math(EXPR tenths "(${seconds_${suite}} * 10 + ${parts} - 1) / ${parts}")
  else()
    math(EXPR tenths "(${count_${suite}} * ${WEIGHT} + ${parts} - 1) / ${parts}")
  endif()
  math(EXPR whole "${tenths} / 10")
  math(EXPR fraction "${tenths} % 10")
  set(cost "${whole}.${fraction}")
  set(filter "--gtest_filter=${suite}.*")
  if(parts EQUAL 1)
    string(APPEND out
      "add_test([==[${PROGRAM}:${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[${filter}]==])\n"
      "set_tests_properties([==[${PROGRAM}:${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
      " COST ${cost})\n")
  else()
    # GoogleTest's own sharding deals the suite's tests out by index, the same way every run.
    math(EXPR last "${parts} - 1")
    foreach(index RANGE ${last})
      math(EXPR shown "${index} + 1")
      set(name "${PROGRAM}:${suite}[${shown}/${parts}]")
      string(APPEND out
        "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
        " COST ${cost} ENVIRONMENT [==[GTEST_TOTAL_SHARDS=${parts};GTEST_SHARD_INDEX=${index}]==])\n")
    endforeach()
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${out}")
