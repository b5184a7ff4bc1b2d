# Compiler launcher, warnings and sanitizers for every target of the tree.

find_program(TV_CCACHE ccache)
if(TV_CCACHE)
  # The base directory makes cached objects independent of where the tree was
  # cloned, so a fresh clone reuses the cache.
  # The sloppiness lets it cache what is compiled over a precompiled header.
  set(tv_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${TV_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${tv_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${tv_launcher})
endif()

add_compile_options(-Wall -Wextra)
# A unity batch includes its sources, so GCC takes each source's unnamed
# namespace for one of an included file and warns about every class of the
# source that uses it (each gtest fixture's tests); compiled alone the same
# source warns of nothing.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()
# Warnings fail the build, so that none comes back unseen. Code brought in
# from outside is exempted on its own target, not here. The tree is kept free
# of GCC's warnings; clang (the fuzz build) warns of kinds of its own, which
# it shows without failing.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(tv_warnings_as_errors ON)
else()
  set(tv_warnings_as_errors OFF)
endif()
option(TV_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ${tv_warnings_as_errors})
if(TV_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
# Line tables and function names only: backtraces and a debugger's stepping
# keep working, and an optimised build's locals are mostly gone anyway, at a
# quarter less compile time.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

if(TV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
