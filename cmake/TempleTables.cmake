# temple_table(<target> CLASS <Name> DATA <file.tsv>)
#
# Generates the table class <Name> from a designers' TSV file at build time (tools/tablegen)
# and adds it to <target>, a library declared in the calling CMakeLists.txt. The header is
# included as "<folder of the calling CMakeLists.txt>/<snake_case of Name>.h", for example
# temple_table(temple_tables CLASS RoomTemplate DATA data/room_template.tsv) called from
# tables/ gives #include "tables/room_template.h". A malformed data file fails the build
# with file:line:column.
function(temple_table target)
  cmake_parse_arguments(ARG "" "CLASS;DATA" "" ${ARGN})
  if(NOT ARG_CLASS OR NOT ARG_DATA OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "temple_table(${target} CLASS <Name> DATA <file.tsv>)")
  endif()
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" snake "${ARG_CLASS}")
  string(TOLOWER "${snake}" snake)
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(data "${ARG_DATA}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  # Each target has a generated root of its own, so its tables are seen where it is.
  set(generated "${CMAKE_BINARY_DIR}/generated/${target}")
  set(out "${generated}/${folder}")
  add_custom_command(
    OUTPUT "${out}/${snake}.h" "${out}/${snake}.cpp"
    COMMAND tablegen --class "${ARG_CLASS}" --data "${data}" --include "${folder}/${snake}.h"
            --header "${out}/${snake}.h" --source "${out}/${snake}.cpp"
    DEPENDS tablegen "${data}"
    COMMENT "Generating ${ARG_CLASS} from ${ARG_DATA}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}/${snake}.h" "${out}/${snake}.cpp")
  get_target_property(roots ${target} INCLUDE_DIRECTORIES)
  if(NOT "${generated}" IN_LIST roots)
    target_include_directories(${target} PUBLIC "${generated}")
  endif()
endfunction()
