# What `cmake --install build --prefix P` puts where, and the Debian package made from it:
#   P/bin/alifba, P/bin/alifba-window     the program, and its window (which alifba starts)
#   P/share/alifba/content, .../assets    the drawn content and the sound pack, found by the program
#                                         from where it stands (share/alifba beside its bin/)
#   P/share/applications, P/share/metainfo, P/share/icons/hicolor, P/share/man/man6
#                                         the menu entry, AppStream metainfo, icons and man page
set(GAME_DATA_DIR ${CMAKE_INSTALL_DATADIR}/alifba)
set(GAME_DIST_DIR ${PROJECT_BINARY_DIR}/dist)

install(TARGETS alifba RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET alifba-window)
  install(TARGETS alifba-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${GAME_DATA_DIR}/content)
if(GAME_BUILD_SOUNDS)
  # Only the sounds: not the maker's record of what it made.
  install(DIRECTORY ${GAME_ASSETS_DIR}/mp3s DESTINATION ${GAME_DATA_DIR}/assets)
endif()

configure_file(${PROJECT_SOURCE_DIR}/dist/alifba.desktop.in ${GAME_DIST_DIR}/${GAME_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/alifba.metainfo.xml.in ${GAME_DIST_DIR}/${GAME_APP_ID}.metainfo.xml @ONLY)
install(FILES ${GAME_DIST_DIR}/${GAME_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GAME_DIST_DIR}/${GAME_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG drawing itself, and PNG pictures of it at the hicolor theme's usual sizes.
find_program(GAME_RSVG_CONVERT rsvg-convert)
if(NOT GAME_RSVG_CONVERT)
  message(FATAL_ERROR "The icon's pictures need rsvg-convert (librsvg2-bin): run scripts/setup")
endif()
set(GAME_ICON_SOURCE ${PROJECT_SOURCE_DIR}/art/icon/alifba.svg)
set(GAME_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_pictures)
foreach(size ${GAME_ICON_SIZES})
  set(picture ${GAME_DIST_DIR}/icons/${size}x${size}/apps/${GAME_APP_ID}.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIST_DIR}/icons/${size}x${size}/apps
    COMMAND ${GAME_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${picture}
            ${GAME_ICON_SOURCE}
    DEPENDS ${GAME_ICON_SOURCE}
    VERBATIM)
  list(APPEND icon_pictures ${picture})
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pictures})
install(FILES ${GAME_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${GAME_APP_ID}.svg)
install(DIRECTORY ${GAME_DIST_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The man page, made from the program's own --help and --version with the sections of
# dist/alifba.h2m, and compressed as Debian keeps man pages.
find_program(GAME_HELP2MAN help2man)
if(NOT GAME_HELP2MAN)
  message(FATAL_ERROR "The man page needs help2man: run scripts/setup")
endif()
set(GAME_MAN_PAGE ${GAME_DIST_DIR}/alifba.6.gz)
add_custom_command(OUTPUT ${GAME_MAN_PAGE}
  COMMAND ${GAME_HELP2MAN} --no-info --section 6 --source "Alif Ba ${PROJECT_VERSION}" --manual "Games"
          --include ${PROJECT_SOURCE_DIR}/dist/alifba.h2m --output ${GAME_DIST_DIR}/alifba.6 $<TARGET_FILE:alifba>
  COMMAND gzip -9 --no-name --force ${GAME_DIST_DIR}/alifba.6
  DEPENDS alifba ${PROJECT_SOURCE_DIR}/dist/alifba.h2m
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${GAME_MAN_PAGE})
install(FILES ${GAME_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(TARGET alifba-window)
  # The window program takes the same options: its page is the program's.
  file(CREATE_LINK alifba.6.gz ${GAME_DIST_DIR}/alifba-window.6.gz SYMBOLIC)
  install(FILES ${GAME_DIST_DIR}/alifba-window.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
include(cmake/Package.cmake)
