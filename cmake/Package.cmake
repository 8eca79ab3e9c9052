# The Debian package: `cpack -G DEB` in the build folder (or the `package` target) makes
# alifba_<version>_<arch>.deb from the install rules (cmake/Install.cmake), for /usr.
set(GAME_PACKAGE_MAINTAINER "The Alif Ba developers <alifba@example.org>" CACHE STRING
    "The Debian package's maintainer: a name and an e-mail address")

# The documents Debian asks of every package, beside what the install rules put in place.
set(GAME_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/alifba)
add_custom_command(OUTPUT ${GAME_DIST_DIR}/changelog.gz
  COMMAND gzip -9 --no-name --stdout ${PROJECT_SOURCE_DIR}/dist/debian/changelog > ${GAME_DIST_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/debian/changelog)
add_custom_target(package_changelog ALL DEPENDS ${GAME_DIST_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/dist/debian/copyright ${GAME_DIST_DIR}/changelog.gz DESTINATION ${GAME_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME alifba)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Alif Ba developers")
set(CPACK_PACKAGE_CONTACT ${GAME_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game that teaches young children the Arabic alphabet")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Two children, Velka and Tembor, and one animal for every letter lead a young
child through six activities for each of the 28 letters of the Arabic
alphabet: a lesson, tracing the letter by joining dots, picking the picture for
a short vowel, picking the object whose name has the letter, completing words
and painting. It opens full screen with sound, from the desktop's menu or as
alifba in a shell.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An educational game: Debian's games section would want the program in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries it links, found by dpkg-shlibdeps, and the fonts it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-hosny-amiri, fonts-comic-neue, fonts-noto-color-emoji")
# The terms-of-use page opens in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
