# Helpers the install rules call at install time (cmake --install, cpack), when the prefix being
# installed to is known: a package installs to /usr, a local install to /usr/local or elsewhere.

# Where the system's own files go: /etc, /lib/systemd/system and /usr/lib/sysusers.d for a /usr
# prefix (a package), folders under the prefix otherwise (a local install never writes outside it).
function(quillane_system_folder var kind)
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(etc "/etc")
    set(units "/lib/systemd/system")
    set(sysusers "/usr/lib/sysusers.d")
  else()
    set(etc "${CMAKE_INSTALL_PREFIX}/etc")
    set(units "${CMAKE_INSTALL_PREFIX}/lib/systemd/system")
    set(sysusers "${CMAKE_INSTALL_PREFIX}/lib/sysusers.d")
  endif()
  set(${var} "${${kind}}" PARENT_SCOPE)
endfunction()

# A symbolic link at <prefix>/LINK to the absolute TARGET; relative when TARGET is inside the prefix,
# so the link stays right wherever the tree is unpacked (a package's staging folder, a chroot).
function(quillane_install_link target link)
  set(at "${CMAKE_INSTALL_PREFIX}/${link}")
  get_filename_component(folder "${at}" DIRECTORY)
  string(FIND "${target}" "${CMAKE_INSTALL_PREFIX}/" inside)
  if(inside EQUAL 0)
    file(RELATIVE_PATH target "${folder}" "${target}")
  endif()
  message(STATUS "Installing: $ENV{DESTDIR}${at} -> ${target}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
  file(CREATE_LINK "${target}" "$ENV{DESTDIR}${at}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${at}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# Installs the template SOURCE as PATH (a file name, or "folder/name") in the system folder KIND (see
# quillane_system_folder), with @BINDIR@, @DATADIR@ and @SYSCONFDIR@ filled for this prefix; further
# arguments (PERMISSIONS ...) go to file(INSTALL).
function(quillane_install_configured source kind path)
  quillane_system_folder(folder ${kind})
  quillane_system_folder(SYSCONFDIR etc)
  set(BINDIR "${CMAKE_INSTALL_PREFIX}/${QUILLANE_INSTALL_BINDIR}")
  set(DATADIR "${CMAKE_INSTALL_PREFIX}/${QUILLANE_INSTALL_DATADIR}")
  # One staging folder per destination: a package and a local install may run at once.
  string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(staged "${QUILLANE_INSTALL_STAGING}/${destination}/${kind}/${path}")
  configure_file("${source}" "${staged}" @ONLY)
  get_filename_component(destination "${folder}/${path}" DIRECTORY)
  # file(INSTALL) puts DESTDIR in front itself, and lists the file in the install manifest.
  file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${staged}" ${ARGN})
endfunction()
