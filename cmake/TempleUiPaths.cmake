# temple_ui_paths(<target> TEMPLATES <file.json>... SOURCES <folder>...)
#
# Generates, at build time (tools/uipathgen), a header of typed path constants for every
# component class the interface TEMPLATES place, included as "ui_paths/<Class>.h"
# (ui_paths::UIBagPanel::Offset::BtnClose), made before <target> is compiled. Which type names
# are classes, and their C++ names, come from the `Register<Class>("Name")` calls in the
# .cpp files below the SOURCES folders. A template naming a type nothing registers fails
# the build naming the template and the node.
function(temple_ui_paths target)
  cmake_parse_arguments(ARG "" "" "TEMPLATES;SOURCES" ${ARGN})
  set(registrations "")
  set(engine_types "")
  foreach(folder ${ARG_SOURCES})
    file(GLOB_RECURSE candidates CONFIGURE_DEPENDS "${folder}/*.cpp")
    foreach(candidate ${candidates})
      file(READ "${candidate}" source)
      string(REGEX MATCHALL "Register<[^>]+>\\(\"[A-Za-z0-9_]+\"" calls "${source}")
      if(calls)
        list(APPEND registrations "${candidate}")
        if(candidate MATCHES "/engine/")
          foreach(call ${calls})
            string(REGEX REPLACE ".*\\(\"([A-Za-z0-9_]+)\"" "\\1" name "${call}")
            list(APPEND engine_types "${name}")
          endforeach()
        endif()
      endif()
    endforeach()
  endforeach()
  # One header per type a template places that is not the engine's.
  set(headers "")
  set(generated "${CMAKE_BINARY_DIR}/generated/${target}")
  foreach(template ${ARG_TEMPLATES})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${template}")
    file(READ "${template}" text)
    string(REGEX MATCHALL "\"type\": *\"[A-Za-z0-9_]+\"" types "${text}")
    foreach(entry ${types})
      string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\"$" "\\1" type "${entry}")
      if(NOT type IN_LIST engine_types)
        list(APPEND headers "${generated}/ui_paths/${type}.h")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  add_custom_command(
    OUTPUT ${headers}
    COMMAND uipathgen --out "${generated}" --registrations ${registrations} --templates ${ARG_TEMPLATES}
    DEPENDS uipathgen ${ARG_TEMPLATES} ${registrations}
    COMMENT "Generating the interface templates' typed paths"
    VERBATIM)
  # The target may come from another folder, where this folder's rules are not seen.
  add_custom_target(${target}_ui_paths DEPENDS ${headers})
  add_dependencies(${target} ${target}_ui_paths)
  target_include_directories(${target} PUBLIC "${generated}")
endfunction()
