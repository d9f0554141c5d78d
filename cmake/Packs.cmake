# Packs the content into build/data: builtin.zip, and the bundles in high and low quality.
add_executable(packer tools/packer/main.cpp)
add_library(packing STATIC tools/packer/Packer.cpp)
target_include_directories(packing PUBLIC tools)
target_link_libraries(packing PUBLIC platform)
target_link_libraries(packer PRIVATE packing)

# Drawings cost the same at any quality, so the low one differs in its music: mono, at half the rate.
set(tunes ${sound_sources})
list(FILTER tunes INCLUDE REGEX "/tune\\.abc$")
list(TRANSFORM tunes REPLACE "\\.abc$" ".ogg")
set(small_tunes)
foreach(tune ${tunes})
  get_filename_component(folder generated-low/${tune} DIRECTORY)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/generated-low/${tune}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sox -R -V1 generated/${tune} -C 0 -c 1 -r 22050 generated-low/${tune}
    DEPENDS ${CMAKE_BINARY_DIR}/generated/${tune}
    VERBATIM)
  list(APPEND small_tunes ${CMAKE_BINARY_DIR}/generated-low/${tune})
endforeach()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS content/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/data/builtin.zip
  COMMAND packer data generated-low ${CMAKE_SOURCE_DIR}/content generated
  DEPENDS levels ${CMAKE_BINARY_DIR}/levels.stamp packer sounds ${content_files} ${rendered_sounds} ${small_tunes}
  COMMENT "Packing the content"
  VERBATIM)
add_custom_target(packs ALL DEPENDS ${CMAKE_BINARY_DIR}/data/builtin.zip)
