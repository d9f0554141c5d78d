# Renders every score and effect recipe under content/ to an Ogg file at the same path under build/generated/.
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(PYTHON3 python3 REQUIRED)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content content/*.abc content/*.sox)
set(rendered_sounds)
foreach(source ${sound_sources})
  string(REGEX REPLACE "\\.[a-z]+$" ".ogg" rendered ${CMAKE_BINARY_DIR}/generated/${source})
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND ${PYTHON3} tools/render-sound.py content/${source} ${rendered}
    DEPENDS tools/render-sound.py content/${source}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Rendering ${source}"
    VERBATIM)
  list(APPEND rendered_sounds ${rendered})
endforeach()
add_custom_target(sounds ALL DEPENDS ${rendered_sounds})
