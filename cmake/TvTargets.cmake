# One way to declare every library, platform interface and test of the tree.
#
#   tv_add_library(NAME Core [LINKS ...] [PRIVATE_LINKS ...] [SOURCES ...])
#     A shared library from the folder's src/*.cpp (or the given sources), its
#     public headers in include/. LINKS are the own libraries and platform
#     interfaces its callers see; PRIVATE_LINKS the ones only its sources use.
#     Every library carries its file version, read back by the version
#     functions ("Unknown" when a library has none).
#
#   tv_hide_symbols(CAD ...)
#     Builds the targets' code with hidden visibility, so that a library
#     exports only what its public headers mark with its export macro.
#
#   tv_add_tests(Core [LINKS ...])
#     The folder's tests/*.cpp as one GoogleTest program, a CTest test for each
#     of its suites (tv_add_test_program makes a program of any sources).

# tv_version_block(NAME "6.50 (Build 19)" "description" OUT_VAR)
#   A source giving the target its version block: the section ".tv_version"
#   of its file, read back from the file by the version-information calls.
#   The four version numbers are the text's first four numbers.
function(tv_version_block NAME TEXT DESCRIPTION OUT_VAR)
  string(REGEX MATCHALL "[0-9]+" numbers "${TEXT}")
  list(APPEND numbers 0 0 0 0)
  list(GET numbers 0 n1)
  list(GET numbers 1 n2)
  list(GET numbers 2 n3)
  list(GET numbers 3 n4)
  math(EXPR ms "(${n1} << 16) | ${n2}")
  math(EXPR ls "(${n3} << 16) | ${n4}")
  # Name and value pairs, each ending in a zero, as separate literals so that
  # a value's first digit never joins the zero's escape.
  set(texts "")
  foreach(pair IN ITEMS "CompanyName=Vellmora Software" "ProductName=Terravane" "FileDescription=${DESCRIPTION}"
                        "FileVersion=${TEXT}" "ProductVersion=${TEXT}")
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 key)
    list(GET parts 1 value)
    string(APPEND texts "\"${key}\" \"\\0\" \"${value}\" \"\\0\" ")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_version_block.cpp)
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT
"// The file's version block: fixed numbers, one translation and its texts.
namespace {
struct Block {
    char magic[4];
    unsigned size;
    unsigned fixed[13];
    unsigned translation;
    char texts[sizeof(@texts@)];
};
__attribute__((section(\".tv_version\"), used)) const Block tvVersionBlock = {
    {'T', 'V', 'V', 'B'}, sizeof(Block),
    {0xFEEF04BDu, 0x00010000u, @ms@u, @ls@u, @ms@u, @ls@u, 0x3Fu, 0u, 0x40004u, 2u, 0u, 0u, 0u},
    0x04B00409u,
    @texts@};
}  // namespace
")
  set(${OUT_VAR} ${out} PARENT_SCOPE)
endfunction()

function(tv_add_library)
  cmake_parse_arguments(TV "" "NAME" "LINKS;PRIVATE_LINKS;SOURCES" ${ARGN})
  if(NOT TV_SOURCES)
    file(GLOB TV_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  endif()
  set(version_source ${CMAKE_CURRENT_BINARY_DIR}/${TV_NAME}_file_version.cpp)
  file(CONFIGURE OUTPUT ${version_source} CONTENT
       "extern \"C\" __attribute__((visibility(\"default\"))) const char tv_file_version_${TV_NAME}[] = \"${PROJECT_VERSION}\";\n")
  tv_version_block(${TV_NAME} "${PROJECT_VERSION}" "Terravane ${TV_NAME} library" block_source)
  add_library(${TV_NAME} SHARED ${TV_SOURCES} ${version_source} ${block_source})
  target_include_directories(${TV_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                             PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${TV_NAME} PUBLIC ${TV_LINKS} PRIVATE ${TV_PRIVATE_LINKS})
  # A library's calls to its own functions bind to its own code, not through
  # the symbol table: the per-point and per-field calls of one library to
  # another of its functions are direct calls.
  target_link_options(${TV_NAME} PRIVATE -Wl,-Bsymbolic-functions)
  install(TARGETS ${TV_NAME} LIBRARY DESTINATION lib)
endfunction()

# tv_add_layered_library(NAME name LAYERS layer... LINKS lib...
#                        [TEST_INCLUDES dir...])
#   One shared library from layers, each <layer>/include/ and <layer>/src/;
#   a layer sees its own include/ and src/ and the include/ of the layers
#   before it, never one above. One test program per layer (<name>_<layer>_tests
#   from <layer>/tests/) sees the same and the tests/ of the layers before it.
function(tv_add_layered_library)
  cmake_parse_arguments(TV "" "NAME" "LAYERS;LINKS;TEST_INCLUDES" ${ARGN})
  set(objects)
  set(visible)
  foreach(layer IN LISTS TV_LAYERS)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${layer})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/src/*.cpp)
    list(APPEND visible ${dir}/include)
    set(includes_of_${layer} ${visible})
    if(NOT sources)
      continue()
    endif()
    add_library(${TV_NAME}_${layer} OBJECT ${sources})
    target_include_directories(${TV_NAME}_${layer} PRIVATE ${visible} ${dir}/src)
    target_link_libraries(${TV_NAME}_${layer} PRIVATE ${TV_LINKS})
    list(APPEND objects $<TARGET_OBJECTS:${TV_NAME}_${layer}>)
  endforeach()
  tv_add_library(NAME ${TV_NAME} LINKS ${TV_LINKS} SOURCES ${objects})
  target_include_directories(${TV_NAME} PUBLIC ${visible})

  set(fixtures)
  foreach(layer IN LISTS TV_LAYERS)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/tests)
    list(APPEND fixtures ${dir})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    tv_add_test_program(${TV_NAME}_${layer}_tests SOURCES ${sources}
                        INCLUDES ${includes_of_${layer}} ${fixtures} ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/src
                                 ${TV_TEST_INCLUDES}
                        LINKS $<LINK_ONLY:${TV_NAME}> ${TV_LINKS} DATA_DIR ${dir}/data)
  endforeach()
endfunction()

function(tv_hide_symbols)
  set_target_properties(${ARGN} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

function(tv_add_tests LIBRARY)
  cmake_parse_arguments(TV "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  tv_add_test_program(${LIBRARY}_tests SOURCES ${sources}
                      INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/tests
                      LINKS ${LIBRARY} ${TV_LINKS} DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
endfunction()

# Test code is most of the tree's compile time, and GoogleTest's macros cost
# far more to optimise than to parse: it is built without optimisation or
# debug tables (the libraries it tests keep theirs), several files to one
# compiler run, over one precompiled header of GoogleTest and the standard
# library that every test program shares.
# The sanitizer build keeps the tests' line tables for its reports.
if(TV_SANITIZE)
  set(tv_test_compile_options -O0 -fPIC)
else()
  set(tv_test_compile_options -O0 -g0 -fPIC)
endif()
if(TV_BUILD_TESTS)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tv_test_pch.cpp CONTENT "// The shared precompiled header's own source.\n")
  add_library(tv_test_pch OBJECT ${CMAKE_BINARY_DIR}/tv_test_pch.cpp)
  # Compiled as the test programs are, or the compiler finds the header unfit
  # and parses it again: position-independent code as for a library, which Qt
  # asks of the programs that use it.
  target_compile_options(tv_test_pch PRIVATE ${tv_test_compile_options})
  target_link_libraries(tv_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(tv_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
    <filesystem> <fstream> <functional> <map> <memory> <set> <sstream> <string> <vector>)
endif()

# tv_add_test_program(NAME SOURCES ... [INCLUDES ...] [LINKS ...] [DATA_DIR dir]
#                     [EMULATOR script] [DISCOVERY_PROPERTIES ...])
#   One GoogleTest program of the given sources, a CTest test for each suite;
#   EMULATOR runs it (for the listing too), DISCOVERY_PROPERTIES (name and
#   value pairs) go on every test.
function(tv_add_test_program NAME)
  if(NOT TV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(TV "" "DATA_DIR;EMULATOR" "SOURCES;INCLUDES;LINKS;DISCOVERY_PROPERTIES" ${ARGN})
  if(NOT TV_SOURCES)
    return()
  endif()
  add_executable(${NAME} ${TV_SOURCES})
  target_compile_options(${NAME} PRIVATE ${tv_test_compile_options})
  target_precompile_headers(${NAME} REUSE_FROM tv_test_pch)
  set_target_properties(${NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_include_directories(${NAME} PRIVATE ${TV_INCLUDES})
  target_link_libraries(${NAME} PRIVATE ${TV_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${NAME} PRIVATE TV_TEST_DATA_DIR="${TV_DATA_DIR}" TV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(TV_EMULATOR)
    # Runs the program for discovery and for every test.
    set_target_properties(${NAME} PROPERTIES CROSSCOMPILING_EMULATOR ${TV_EMULATOR})
  endif()
  tv_add_suite_tests(${NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${TV_DISCOVERY_PROPERTIES})
endfunction()

# tv_add_gl_test_program(NAME SOURCES ... [INCLUDES ...] [LINKS ...] [DATA_DIR dir])
#   As tv_add_test_program, for tests that draw with OpenGL: every test runs on
#   a virtual X screen of its own (scripts/gl_test_display.sh, 24 bits, GLX)
#   with Mesa's software rasteriser, and carries the label "gl". Listing the
#   tests needs no screen.
function(tv_add_gl_test_program NAME)
  tv_add_test_program(${NAME} ${ARGN} DISCOVERY_PROPERTIES LABELS gl
                      EMULATOR ${PROJECT_SOURCE_DIR}/scripts/gl_test_display.sh)
endfunction()

# tv_add_benchmark(core LINKS Core)
#   bench/<name>/*.cpp as one Google Benchmark program, <name>_bench.
function(tv_add_benchmark NAME)
  cmake_parse_arguments(TV "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # CMake links a target's batches in the reverse of their order among its
  # sources: handed over batch by batch from the last (the first batch holds
  # the remainder), the files link, and so register their benchmarks, in the
  # order of their names.
  set(ordered)
  list(LENGTH sources end)
  while(end GREATER 0)
    math(EXPR begin "${end} - 8")
    if(begin LESS 0)
      set(begin 0)
    endif()
    math(EXPR length "${end} - ${begin}")
    list(SUBLIST sources ${begin} ${length} batch)
    list(APPEND ordered ${batch})
    set(end ${begin})
  endwhile()
  add_executable(${NAME}_bench ${ordered})
  # Joined in batches, the files parse their common headers once.
  set_target_properties(${NAME}_bench PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_link_libraries(${NAME}_bench PRIVATE ${TV_LINKS} benchmark::benchmark_main)
endfunction()

# tv_precompile_standard_headers()
#   Gives every library of the tree (shared, static and object, called once
#   at the end of the top-level list) one precompiled header of the standard
#   library, shared by the libraries of the same symbol visibility: parsing
#   the standard headers was half of each file's compile time.
set(tv_standard_headers <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string> <unordered_map> <vector>)
function(tv_precompile_standard_headers)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tv_std_pch.cpp CONTENT "// The shared precompiled header's own source.\n")
  foreach(visibility IN ITEMS default hidden)
    add_library(tv_std_pch_${visibility} OBJECT ${CMAKE_BINARY_DIR}/tv_std_pch.cpp)
    target_precompile_headers(tv_std_pch_${visibility} PRIVATE ${tv_standard_headers})
  endforeach()
  tv_hide_symbols(tv_std_pch_hidden)
  tv_libraries_below(${PROJECT_SOURCE_DIR} libraries)
  foreach(library IN LISTS libraries)
    get_target_property(visibility ${library} CXX_VISIBILITY_PRESET)
    if(NOT visibility STREQUAL "hidden")
      set(visibility default)
    endif()
    target_precompile_headers(${library} REUSE_FROM tv_std_pch_${visibility})
  endforeach()
  if(TV_UNITY_LIBRARIES)
    tv_unity_build(${libraries})
  endif()
endfunction()

# tv_unity_build(library ...)
#   Compiles the libraries' own sources in the batches of cmake/unity_groups.cmake
#   (scripts/unity_groups.py writes it: files that reach none of each other's
#   internal names, macros or headers), a compiler run each; a file the table
#   does not list compiles alone.
function(tv_unity_build)
  include(${PROJECT_SOURCE_DIR}/cmake/unity_groups.cmake)
  set(libraries ${ARGN})
  math(EXPR last "${tv_unity_group_count} - 1")
  foreach(group RANGE ${last})
    set(files ${tv_unity_group_${group}})
    list(POP_FRONT files library)
    if(NOT library IN_LIST libraries)
      continue()
    endif()
    # Only the files still in the library: one moved away compiles as a new one.
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
    set(present)
    foreach(file IN LISTS files)
      if("${PROJECT_SOURCE_DIR}/${file}" IN_LIST sources)
        list(APPEND present ${PROJECT_SOURCE_DIR}/${file})
      endif()
    endforeach()
    list(LENGTH present count)
    if(count GREATER 1)
      set_source_files_properties(${present} TARGET_DIRECTORY ${library} PROPERTIES UNITY_GROUP batch${group})
      set_target_properties(${library} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
endfunction()

# The libraries with C++ sources of a folder and the folders below it.
function(tv_libraries_below DIR OUT_VAR)
  set(found)
  get_property(targets DIRECTORY ${DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(type MATCHES "^(SHARED|STATIC|OBJECT)_LIBRARY$" AND sources AND NOT target MATCHES "_pch(_|$)")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    tv_libraries_below(${folder} below)
    list(APPEND found ${below})
  endforeach()
  set(${OUT_VAR} ${found} PARENT_SCOPE)
endfunction()
