# `cmake --install`: the game with its data beside it, a command, and an entry for the desktop's menu.
install(TARGETS marvoni DESTINATION lib/marvoni)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data DESTINATION lib/marvoni)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ../lib/marvoni/marvoni ${CMAKE_BINARY_DIR}/packaging/marvoni SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/marvoni DESTINATION bin)

# The entry names the prefix, which is known for certain only while installing.
install(CODE "get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/marvoni.desktop.in\" \"${CMAKE_BINARY_DIR}/packaging/marvoni.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/packaging/marvoni.desktop DESTINATION share/applications)
install(FILES content/common/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME marvoni.svg)
