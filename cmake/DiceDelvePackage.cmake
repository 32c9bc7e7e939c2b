# What an installation adds for the desktop (menu entry, icons, software-centre metadata) and
# the Debian package made from it by `cpack -G DEB` in the build folder.

include(GNUInstallDirs)

# Where the screenshots and the home page live; the software centre links to them.
set(DD_HOMEPAGE_URL "https://dicedelve.example" CACHE STRING
  "Home page of the game; the AppStream screenshots are its docs/screens/ pictures")
set(DD_APP_ID example.dicedelve.DiceDelve)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/dice-delve.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/${DD_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${DD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${DD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The asset forge draws the icon with the rest of the pictures; the theme wants one name in
# a folder per size.
foreach(size 64 128 256)
  install(FILES ${DD_ASSET_DIR}/dice-delve-icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME dice-delve.png)
endforeach()

set(CPACK_PACKAGE_NAME dice-delve)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dice Delve developers")
set(CPACK_PACKAGE_CONTACT "The Dice Delve developers <dev@dicedelve.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dungeon crawler of dice, slot reels, loot and a shop")
set(CPACK_PACKAGE_DESCRIPTION "Throw the die to walk a dungeon of ten levels, stop three slot \
reels to fight its monsters, open chests, hire colleagues in the secret pub and spend your gold \
on gear, potions and level-ups between runs.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${DD_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links decide the dependencies, not a hand-kept list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
