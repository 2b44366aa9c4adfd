# What a desktop needs to list the game in its menu and its software centre: an entry that starts it, the
# icon in the hicolor theme, and a description. All three are named by the application's id.

include(GNUInstallDirs)

set(HEXWICK_APP_ID "org.hexwick.hexwick" CACHE STRING "The reverse-DNS id by which a desktop knows the game")
# In pixels. The baker draws the icon at each size, beside a scalable copy.
set(HEXWICK_ICON_SIZES 48 64 128 256)

set(HEXWICK_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/metainfo.xml.in
    ${HEXWICK_DESKTOP_DIR}/${HEXWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${HEXWICK_DESKTOP_DIR}/${HEXWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The entry names the program by its whole path, which depends on the prefix chosen at install time. A menu
# finds the program even where that folder is not on the PATH, as ~/.local/bin may not be until the next login.
install(CODE "
    set(HEXWICK_APP_ID ${HEXWICK_APP_ID})
    set(bin ${CMAKE_INSTALL_BINDIR})
    cmake_path(ABSOLUTE_PATH bin BASE_DIRECTORY \${CMAKE_INSTALL_PREFIX})
    set(HEXWICK_PROGRAM \"\${bin}/$<TARGET_FILE_NAME:hexwick>\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/entry.desktop.in
        ${HEXWICK_DESKTOP_DIR}/${HEXWICK_APP_ID}.desktop @ONLY)")
install(FILES ${HEXWICK_DESKTOP_DIR}/${HEXWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(pixels ${HEXWICK_ICON_SIZES})
    install(FILES ${HEXWICK_RES_DIR}/icon/${pixels}.png
        DESTINATION ${icons}/${pixels}x${pixels}/apps RENAME ${HEXWICK_APP_ID}.png)
endforeach()
install(FILES ${HEXWICK_RES_DIR}/icon/scalable.svg DESTINATION ${icons}/scalable/apps RENAME ${HEXWICK_APP_ID}.svg)
