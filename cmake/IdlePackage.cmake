# The Debian package (idle-asteroids_<version>_<arch>.deb) of what the install rules install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${IDLE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "incremental tapping game: break asteroids, earn coins, upgrade turrets")
set(CPACK_PACKAGE_DESCRIPTION
    "One asteroid at a time floats on the field: tap it to break it while up to 25 turrets deal\n"
    "damage of their own. Every kill pays coins and grols that buy turret upgrades, catalysts and\n"
    "modules, and every hundredth level holds a boss. The game also runs without a window, on a\n"
    "virtual clock, for scripted play.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Idle Asteroids developers" CACHE STRING "Maintainer field of the package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (SDL2 and its image, ttf and mixer libraries, OpenSSL, the C++
# runtime) come from dpkg-shlibdeps; the font the interface draws with is read as a file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_CHECKSUM SHA256)
include(CPack)
