# Shared helpers for declaring the project's targets with one set of warnings.

set(TEMPLE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC 12 reports overlapping copies inside libstdc++'s own string code at -O3 (its bug
# 105651); those are not ours to fix.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TEMPLE_WARNINGS -Wno-restrict)
endif()

function(temple_warnings target)
  target_compile_options(${target} PRIVATE ${TEMPLE_WARNINGS})
  if(TEMPLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# temple_include_root(TARGET FOLDERS folder...): the target's include root, a folder of
# links in the build tree that holds only the named source folders (paths from the
# project root). Includes are written from the project root ("engine/scene.h"), and a
# library sees only its own root and those of the libraries it links, so an include of
# a higher library's header does not compile.
function(temple_include_root target)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include_roots/${target}")
  foreach(folder ${ARG_FOLDERS})
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# temple_library(NAME SOURCES ... DEPS ... [FOLDERS ...]): a static library whose include
# root holds its source folders, by default the folder of the calling CMakeLists.txt. Its
# DEPS are the libraries below it.
function(temple_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;FOLDERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    file(RELATIVE_PATH ARG_FOLDERS "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  temple_include_root(${name} FOLDERS ${ARG_FOLDERS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  temple_warnings(${name})
endfunction()

# Most of a test file's compile time goes on the headers it shares with the others of its
# program (GoogleTest, JSON, the game's own), so each test program compiles its sources in
# batches, several files to one unit, parsing those headers once a batch. Helpers local
# to a test file therefore need names of their own within its program. 0 compiles each
# file on its own, which rebuilds less after an edit of one file.
set(TEMPLE_TEST_UNITY_BATCH 8 CACHE STRING "Test sources compiled together as one unit (0: one unit a file)")

# temple_test(NAME SOURCES ... DEPS ... [TIMEOUT SECONDS] [COST N] [HOST_TIME_LIMIT SECONDS]):
# a GoogleTest binary registered with ctest. TIMEOUT gives each of its cases a limit of
# its own, for suites where a fault shows as a hang rather than a failure, or that run
# long. COST says how long its cases take against the others' (1 by default): ctest starts
# the costliest first, so that on a fresh clone, before it has measured anything, the
# long ones do not start last. With HOST_TIME_LIMIT the headless host the cases run is
# stopped (SIGTERM) after that many seconds, and says which script line it was running;
# give TIMEOUT above it, so that the case fails with that line rather than being killed.
function(temple_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;COST;HOST_TIME_LIMIT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # A test sees the test folders and the libraries it links.
  temple_include_root(${name} FOLDERS tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  if(TEMPLE_TEST_UNITY_BATCH GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TEMPLE_TEST_UNITY_BATCH})
    # A fixture in a file's anonymous namespace is that file's own; GCC, seeing the file
    # included into the batch, takes it for a header's and warns.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  set(headless "${TEMPLE_BIN_DIR}/temple-headless")
  if(ARG_HOST_TIME_LIMIT)
    set(headless "timeout -s TERM -k 10 ${ARG_HOST_TIME_LIMIT} ${headless}")
  endif()
  target_compile_definitions(${name} PRIVATE
    TEMPLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TEMPLE_HEADLESS_BIN="${headless}")
  temple_warnings(${name})
  set(properties)
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_COST)
    list(APPEND properties COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties} ENVIRONMENT
    "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endfunction()
