# Installing Latchkey and packaging it for Debian.
#
#   cmake --install build [--prefix DIR]   the game, the driver, the content,
#                                          the desktop entry, icons, metainfo
#   cpack --config build/CPackConfig.cmake -G DEB   a .deb of the same files
#
# The game and the driver find the content installed beside them (relative
# to the program, so the tree may be moved as a whole) before the source tree
# they were built from.
include(GNUInstallDirs)

# The desktop's name for the game: menu entry, icons and metainfo, in the
# reverse-domain form of the publisher's address.
set(LATCHKEY_APP_ID "example.latchkey_games.latchkey")
set(LATCHKEY_CONTENT_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/latchkey/content")
file(RELATIVE_PATH LATCHKEY_CONTENT_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${LATCHKEY_CONTENT_INSTALL_DIR}")

foreach(program latchkey latchkey-driver)
  target_compile_definitions(${program} PRIVATE LATCHKEY_VERSION="${PROJECT_VERSION}"
                             LATCHKEY_CONTENT_FROM_BIN="${LATCHKEY_CONTENT_FROM_BIN}")
endforeach()
# The driver asks SDL where it runs from, nothing else.
target_link_libraries(latchkey-driver PRIVATE PkgConfig::SDL2)

# The icons, drawn from the content by the game's own renderer.
add_executable(latchkey-icon src/app/icon_main.cpp)
target_link_libraries(latchkey-icon PRIVATE lk_content lk_platform_core)
set(LATCHKEY_ICON_SIZES 16 24 32 48 64 128 256 512)
set(LATCHKEY_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(icon_files "")
foreach(size ${LATCHKEY_ICON_SIZES})
  list(APPEND icon_files "${LATCHKEY_ICON_DIR}/${size}x${size}/apps/${LATCHKEY_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND latchkey-icon "${CMAKE_SOURCE_DIR}/content" "${LATCHKEY_APP_ID}" "${LATCHKEY_ICON_DIR}"
                           ${LATCHKEY_ICON_SIZES}
                   DEPENDS latchkey-icon "${CMAKE_SOURCE_DIR}/content/library/app_icon.json"
                   COMMENT "Drawing the icons")
add_custom_target(latchkey-icons ALL DEPENDS ${icon_files})

configure_file(dist/latchkey.desktop.in "${CMAKE_BINARY_DIR}/dist/${LATCHKEY_APP_ID}.desktop" @ONLY)
configure_file(dist/latchkey.metainfo.xml.in "${CMAKE_BINARY_DIR}/dist/${LATCHKEY_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS latchkey latchkey-driver RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY content/ DESTINATION "${LATCHKEY_CONTENT_INSTALL_DIR}")
install(FILES "${CMAKE_BINARY_DIR}/dist/${LATCHKEY_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/dist/${LATCHKEY_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${LATCHKEY_ICON_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
# Named after the package, as Debian has it.
install(FILES LICENSE THIRD-PARTY-NOTICES.md DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/latchkey")

# The Debian package.
set(CPACK_PACKAGE_NAME "latchkey")
set(CPACK_PACKAGE_VENDOR "The Latchkey developers")
set(CPACK_PACKAGE_CONTACT "The Latchkey developers <games@latchkey-games.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "escape-the-room game of 100 rooms\n Open the locked door of each room by picking things up, using them\n where they belong, cracking dial codes and solving small puzzles.")
# The libraries come from what the programs link (dpkg-shlibdeps); the font
# is looked up by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
