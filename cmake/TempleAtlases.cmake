# temple_atlas(<Name> MANIFEST <atlas.json> [FOLDER <resource folder>])
#
# Rasterises the drawings an atlas list names (tools/atlasgen) into the built resource
# root, TEMPLE_BUILT_ASSETS_DIR, as UI/Atlas/<Name>.json and UI/Atlas/<Name>/<sprite>.png.
# The engine searches that root after the source assets, so the game finds the atlas
# under its usual resource path. A fault in the list or a drawing fails the build. With
# FOLDER the images go to <FOLDER>/<sprite>.png instead, where the game loads them as
# loose sprites by that path (the crops as "Sprite/<name>").
set(TEMPLE_BUILT_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets" CACHE INTERNAL "What the build makes from the source assets")

find_program(TEMPLE_RSVG_CONVERT rsvg-convert)
if(NOT TEMPLE_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: apt-get install librsvg2-bin (scripts/setup installs it)")
endif()

add_custom_target(temple_atlases ALL)

function(temple_atlas name)
  cmake_parse_arguments(ARG "" "MANIFEST;FOLDER" "" ${ARGN})
  if(NOT ARG_MANIFEST OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "temple_atlas(<Name> MANIFEST <atlas.json>)")
  endif()
  get_filename_component(manifest "${ARG_MANIFEST}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(folder "${manifest}" DIRECTORY)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS "${folder}/*.svg")
  set(folder_name "UI/Atlas/${name}")
  if(ARG_FOLDER)
    set(folder_name "${ARG_FOLDER}")
  endif()
  set(json "${TEMPLE_BUILT_ASSETS_DIR}/${folder_name}.json")
  add_custom_command(
    OUTPUT "${json}"
    COMMAND atlasgen --manifest "${manifest}" --resource-folder "${folder_name}"
            --out-root "${TEMPLE_BUILT_ASSETS_DIR}" --rsvg "${TEMPLE_RSVG_CONVERT}"
    DEPENDS atlasgen "${manifest}" ${drawings}
    COMMENT "Rasterising the ${name} atlas"
    VERBATIM)
  add_custom_target(temple_atlas_${name} DEPENDS "${json}")
  add_dependencies(temple_atlases temple_atlas_${name})
endfunction()
