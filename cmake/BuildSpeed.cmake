# What keeps a full build and test run short on a small machine: the LLVM linker, precompiled
# standard and test-framework headers under clang, the compiler cache told how to treat them,
# lighter optimisation and debug info under the sanitizers, SDL's headers without the compiler's
# intrinsics, the libraries' and the tests' sources compiled several to one object, and the tests'
# own code compiled lightly.

# NOTE: clang only. With the standard headers precompiled, g++ 12 reports false array-bounds
# warnings inside std::string wherever strings are joined, which stop the -Werror build.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(TARVON_PCH "Precompile the standard and test-framework headers of the larger targets" ${pch_default})
set(TARVON_LINKER "lld" CACHE STRING "Linker passed to -fuse-ld= (empty: the compiler's default)")

# lld links the test programs in a fraction of the default linker's time.
if(TARVON_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${TARVON_LINKER}" TARVON_HAS_LINKER)
  if(TARVON_HAS_LINKER)
    add_link_options(-fuse-ld=${TARVON_LINKER})
  else()
    message(STATUS "Linker ${TARVON_LINKER} not usable; using the compiler's default")
  endif()
endif()

# SDL's headers include every vector-intrinsics header of the compiler (a sixth of a small
# source's compile time) for a few inline functions that nothing here calls.
add_compile_definitions(SDL_DISABLE_IMMINTRIN_H)

# Under the sanitizers the suite needs their checks and line numbers in their reports, not the
# full optimiser and debug info: -O1 keeps the checks and the stack traces readable, and line
# tables alone are what the reports use. Later options win over the build type's -O2 -g.
if(TARVON_ANY_SANITIZER)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-O1 -gline-tables-only)
  else()
    add_compile_options(-O1 -g1)
  endif()
endif()

if(TARVON_PCH)
  # The compiler cache stores compilations that use a precompiled header only when told to
  # ignore what it cannot see through one (defines and time macros), and clang must leave the
  # header's time stamp out of the precompiled file so a cached one still matches.
  foreach(lang IN ITEMS C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache")
      find_program(TARVON_ENV_PROGRAM env REQUIRED)
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${TARVON_ENV_PROGRAM}
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# The standard headers most of the sources include.
set(TARVON_PCH_STD_HEADERS <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio>
  <cstdlib> <cstring> <functional> <map> <memory> <mutex> <set> <string> <string_view> <utility>
  <vector>)

# tarvon_precompile(<target> <headers...>): the target's C++ sources start from the precompiled
# standard headers and the given ones. A target of a few sources gains nothing from it.
function(tarvon_precompile target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(TARVON_PCH AND count GREATER 3)
    set(headers)
    foreach(header IN LISTS TARVON_PCH_STD_HEADERS ARGN)
      list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# tarvon_test_flags(<target>): the tests' own sources are compiled for the compiler's speed, not
# theirs: their time goes to the libraries under test, which keep their optimisation. g++ uses
# -Og with line tables alone (enough for backtraces and stepping by line), which compiles a test
# source in about half the time of -O2 with full debug info; under the sanitizers the tests' own
# code is not optimised at all (-O0 compiles a test source in a fifth of -O1's time, and loses
# no check), while the libraries keep -O1.
function(tarvon_test_flags target)
  if(TARVON_ANY_SANITIZER)
    target_compile_options(${target} PRIVATE -O0)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-Og -g1>)
  endif()
endfunction()

# Parsing the headers is most of a source's compile time, so the sources of the libraries and
# the test programs are compiled several to one object (a unity build), which parses the headers
# once for all of them.
option(TARVON_UNITY "Compile the libraries' sources several to one object" ON)
option(TARVON_TEST_UNITY "Compile the test sources several to one object" ON)

# tarvon_unity(<target> <groups>): the target's sources go into <groups> objects, each source to
# the one its path's hash picks, so adding a source changes only its own object's company.
# Sources with definitions of their own are compiled alone.
# NOTE: the sources of one object share one scope: two sources whose file-level helpers (in an
# anonymous namespace or static) have one name fail to compile together; rename one of them.
function(tarvon_unity target groups)
  get_target_property(sources ${target} SOURCES)
  set(used)
  foreach(source IN LISTS sources)
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
    if(NOT source MATCHES "\\.cpp$" OR definitions)
      continue()
    endif()
    string(MD5 hash "${path}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${groups}")
    string(APPEND content_${group} "#include \"${path}\"\n")
    list(APPEND used ${group})
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  list(REMOVE_DUPLICATES used)
  foreach(group IN LISTS used)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${group}.cpp)
    file(CONFIGURE OUTPUT ${file} @ONLY
      CONTENT "// Generated by the build: sources compiled as one object.\n${content_${group}}")
    target_sources(${target} PRIVATE ${file})
    # A fixture in an anonymous namespace is fine in its own source; g++ warns of it once the
    # source is included in another.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set_source_files_properties(${file} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
  endforeach()
endfunction()

# tarvon_test_unity(<target> <groups>): tarvon_unity for a test program.
function(tarvon_test_unity target groups)
  if(TARVON_TEST_UNITY)
    tarvon_unity(${target} ${groups})
  endif()
endfunction()
