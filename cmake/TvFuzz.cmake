# Fuzzing the readers of outside files (fuzz/).
#
# TV_FUZZ=ON (clang only; scripts/fuzz.sh configures it) builds the whole tree
# with libFuzzer's coverage and the address and undefined-behaviour
# sanitizers, and each fuzz target as a libFuzzer program. Without it each
# target is linked with a small driver that runs its saved inputs once, and
# CTest runs it as a test.

option(TV_FUZZ "Build the tree for fuzzing with libFuzzer (clang)" OFF)

if(TV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TV_FUZZ needs clang: CC=clang CXX=clang++ (scripts/fuzz.sh does so)")
  endif()
  if(TV_SANITIZE)
    message(FATAL_ERROR "TV_FUZZ brings its own sanitizers; leave TV_SANITIZE off")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# tv_add_fuzz_target(drg_fresh SOURCE cad/drg_fresh_fuzz.cpp LINKS CAD ...)
#   The program <name>_fuzz. Under TV_FUZZ a libFuzzer program; otherwise, with
#   the tests, the corpus driver, and the test fuzz.<name> that runs it over
#   fuzz/corpus/<name>/ and fuzz/regressions/<name>/.
function(tv_add_fuzz_target NAME)
  cmake_parse_arguments(TV "" "SOURCE" "LINKS;INCLUDES" ${ARGN})
  set(target ${NAME}_fuzz)
  if(TV_FUZZ)
    add_executable(${target} ${TV_SOURCE})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  elseif(TV_BUILD_TESTS)
    if(NOT TARGET tv_corpus_driver)
      # One driver object for every target.
      add_library(tv_corpus_driver OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/run_corpus_main.cpp)
    endif()
    add_executable(${target} ${TV_SOURCE} $<TARGET_OBJECTS:tv_corpus_driver>)
    add_test(NAME fuzz.${NAME}
             COMMAND ${target} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${NAME}
                     ${CMAKE_CURRENT_SOURCE_DIR}/regressions/${NAME})
    set_tests_properties(fuzz.${NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300
                                                 LABELS fuzz)
  else()
    return()
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${TV_INCLUDES})
  target_link_libraries(${target} PRIVATE ${TV_LINKS})
endfunction()
