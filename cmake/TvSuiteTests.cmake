# tv_add_suite_tests(TARGET [PROPERTIES name value ...])
#   One CTest test for each GoogleTest suite of TARGET, "<TARGET>.<Suite>",
#   found by listing the program once it is built. A suite runs in one process:
#   a process a test cost more than the tests themselves (the libraries' and
#   the platform's start, per test). PROPERTIES come in name and value pairs
#   and go on every test; the program's CROSSCOMPILING_EMULATOR runs it.
#   Until the program is built CTest shows one failing "<TARGET>_NOT_BUILT"
#   test for it, and the other programs' tests still run.
set(tv_suite_lister ${CMAKE_CURRENT_LIST_DIR}/tv_list_suites.cmake)

function(tv_add_suite_tests TARGET)
  cmake_parse_arguments(TV "" "" "PROPERTIES" ${ARGN})
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites.cmake)
  set(settings_file ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suite_settings.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites_include.cmake)
  # The properties as a list kept whole through the lister's command line.
  file(WRITE ${settings_file} "set(properties [==[${TV_PROPERTIES}]==])\n")
  get_property(emulator TARGET ${TARGET} PROPERTY CROSSCOMPILING_EMULATOR)
  add_custom_command(TARGET ${TARGET} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${TARGET}>" -D "EMULATOR=${emulator}"
                             -D "NAME=${TARGET}" -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
                             -D "SETTINGS=${settings_file}" -D "OUTPUT=${tests_file}" -P ${tv_suite_lister}
                     BYPRODUCTS ${tests_file} VERBATIM)
  # CTest stops reading every test at a missing include: the listing is read
  # only once it is there.
  file(WRITE ${include_file}
       "if(EXISTS [==[${tests_file}]==])\n"
       "  include([==[${tests_file}]==])\n"
       "else()\n"
       "  add_test([==[${TARGET}_NOT_BUILT]==] [==[${TARGET}_NOT_BUILT]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
