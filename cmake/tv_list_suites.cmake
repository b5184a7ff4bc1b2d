# Run after a GoogleTest program is built (see TvSuiteTests.cmake): lists its
# suites and writes OUTPUT, the CTest file adding a test for each.
# In: PROGRAM, EMULATOR (may be empty), NAME, WORKING_DIRECTORY, SETTINGS.
include(${SETTINGS})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_list_tests
                WORKING_DIRECTORY ${WORKING_DIRECTORY} TIMEOUT 60
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${PROGRAM} failed (${result}):\n${listing}\n${errors}")
endif()

set(runner "")
if(EMULATOR)
  set(runner "[==[${EMULATOR}]==] ")
endif()

# Property values quoted as CTest reads them.
set(property_words "")
list(LENGTH properties count)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR value_index "${index} + 1")
    list(GET properties ${index} property)
    list(GET properties ${value_index} value)
    string(APPEND property_words " ${property} [==[${value}]==]")
  endforeach()
endif()

# A suite's line is its name and a dot, maybe followed by a comment of its
# type parameter; the tests below it are indented. A line that is neither is
# the program's own output.
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(found FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    set(test "${NAME}.${suite}")
    string(APPEND script "add_test([==[${test}]==] ${runner}[==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
                         "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
                         "${property_words})\n")
    set(found TRUE)
  endif()
endforeach()
if(NOT found)
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()
file(WRITE ${OUTPUT} "${script}")
