# `cpack -G DEB` in a build directory makes a Debian package of what `cmake --install` installs:
# the viewer, the tools, the data, the help, the manual pages and the licences. Its library
# dependencies are worked out from the binaries by dpkg-shlibdeps; the fonts the drawing reads
# are named here, and the Wayland platform is recommended for Wayland desktops. Before the
# package is built, packaging/DebianPolish.cmake gives the staged tree what Debian's policy asks
# of a package's documentation (a copyright file, a compressed changelog and manual pages).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orovia)
set(CPACK_PACKAGE_VENDOR "The Orovia developers")
set(CPACK_PACKAGE_CONTACT "The Orovia developers <orovia-developers@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "terrain viewer for the western United States")
set(CPACK_PACKAGE_DESCRIPTION
  "Orovia shows real elevation data of the western United States three ways at\n\
once: a colour map of a ten by five degree sheet, a perspective view of a\n\
focus area in three dimensions, and a locator map of the country. It can be\n\
roamed by click, city, coordinates or drift, recoloured, and copied.\n\
\n\
Tools beside the viewer import GDAL elevation models into its map files,\n\
export them as GeoTIFF for GIS programs, convert colour tables and draw any\n\
view into a PNG file without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/orovia/orovia")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(OROVIA_PACKAGE_STAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/DebianPolish.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${OROVIA_PACKAGE_STAGE_SCRIPT})
set(OROVIA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(OROVIA_PACKAGE_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
# Variables the stage script reads: cpack passes on every CPACK_ one.
set(CPACK_OROVIA_PACKAGING_DIR ${OROVIA_PACKAGING_DIR})
set(CPACK_OROVIA_PACKAGE_VERSION ${OROVIA_PACKAGE_VERSION})
include(CPack)
