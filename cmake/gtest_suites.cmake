# Run after a GoogleTest program is linked (cmake -P): lists its tests and writes the
# CTest file that registers one test per test suite (per part of a long suite), each
# running the program filtered to its tests.
#   -D TEST_EXECUTABLE=<program> -D TEST_NAME=<name> -D CTEST_FILE=<file to write>
#   -D PROGRAM_DIR=<program directory> -D TEST_COST=<cost of one test>
# A suite, not a single test, is the unit CTest starts: every start of a sanitized
# program with its libraries costs about half a CPU-second, so one start per test was a
# third of the whole test command's processor time. Suites keep the run parallel, and a
# failing suite's output still names each failing test.
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# Each suite's tests, as a list of "Suite.Test" names separated by ":" (the filter).
set(suites)
set(filters)
set(suite "")
set(filter "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    if(NOT filter STREQUAL "")
      list(APPEND suites "${suite}")
      list(APPEND filters "${filter}")
    endif()
    set(suite "${CMAKE_MATCH_1}")
    set(filter "")
  elseif(line MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    if(test MATCHES "^DISABLED_")
      continue()
    elseif(filter STREQUAL "")
      set(filter "${suite}.${test}")
    else()
      string(APPEND filter ":${suite}.${test}")
    endif()
  endif()
endforeach()
if(NOT filter STREQUAL "")
  list(APPEND suites "${suite}")
  list(APPEND filters "${filter}")
endif()

# A long suite is run in parts of at most six tests, so that no single entry keeps one
# core busy for minutes while the others have nothing left to do.
set(per_part 6)
set(out "")
list(LENGTH suites n)
if(n GREATER 0)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    list(GET suites ${i} s)
    list(GET filters ${i} f)
    string(REPLACE ":" ";" tests "${f}")
    list(LENGTH tests count)
    math(EXPR parts "(${count} + ${per_part} - 1) / ${per_part}")
    foreach(part RANGE 1 ${parts})
      if(parts EQUAL 1)
        set(test_name "${TEST_NAME}:${s}")
        set(part_filter "${s}.*")
        set(part_count ${count})
      else()
        set(test_name "${TEST_NAME}:${s}:${part}")
        math(EXPR from "(${part} - 1) * ${per_part}")
        list(SUBLIST tests ${from} ${per_part} part_tests)
        list(LENGTH part_tests part_count)
        string(JOIN ":" part_filter ${part_tests})
      endif()
      # The costlier entries start first on a fresh clone, which has no times of a run.
      math(EXPR cost "${part_count} * ${TEST_COST}")
      string(APPEND out
        "add_test([=[${test_name}]=] [==[${TEST_EXECUTABLE}]==] [=[--gtest_filter=${part_filter}]=])\n"
        "set_tests_properties([=[${test_name}]=] PROPERTIES COST ${cost} "
        "ENVIRONMENT [=[QT_QPA_PLATFORM=offscreen;ZUB_PROGRAM_DIR=${PROGRAM_DIR}]=])\n")
    endforeach()
  endforeach()
endif()
file(WRITE "${CTEST_FILE}" "${out}")
