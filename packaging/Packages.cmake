# Two Debian packages, built by `cpack` in the build tree: quillane (the game, its content, desktop
# entry and icons) and quillane-server (the server, its unit, system user and configuration).
# Installed with `apt install ./quillane_*.deb`: apt brings what they depend on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillane)
set(CPACK_PACKAGE_VENDOR Quillane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillane <paquets@quillane.fr>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillane.fr")
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
set(CPACK_COMPONENTS_ALL game server)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE quillane)
# The libraries the binaries link, found by dpkg-shlibdeps; below, what they use without linking it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quillane)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION education)
list(JOIN QUILLANE_FONT_PACKAGES ", " _fonts)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${_fonts}")
# SDL opens web and mail links with xdg-open.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_COMPONENT_GAME_DESCRIPTION "learn to read in French with Fenouil the fox
Quillane teaches French-speaking children of three to seven to read. Fenouil,
a young fox, guides the child through short activities: sounds and letters,
word dictation, tracing, reading alone and stories read aloud. A family
account, kept by a Quillane server, holds each child's progress.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quillane-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
# The system user is made by systemd-sysusers.
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "systemd | systemd-standalone-sysusers")
set(CPACK_DEBIAN_SERVER_PACKAGE_SUGGESTS "nginx, postgresql")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
  "${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst;${CMAKE_CURRENT_SOURCE_DIR}/debian/prerm;${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm;${CMAKE_CURRENT_SOURCE_DIR}/debian/conffiles")
set(CPACK_COMPONENT_SERVER_DESCRIPTION "backend server of the Quillane reading game
quillane-server keeps the family accounts, profiles, progress and rewards of
the Quillane game, in a SQLite file or a PostgreSQL database, and serves them
as JSON over HTTP behind a reverse proxy. The package runs it as a hardened
systemd service with its own system user, configured in
/etc/quillane-server/quillane-server.conf.")

include(CPack)
