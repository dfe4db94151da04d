#!/usr/bin/env bash
# The installed game and server, and their Debian packages. Usage: check-packaging.sh STEP BUILD_DIR WORK_DIR
#   install         cmake --install into WORK_DIR/prefix (the other steps read it)
#   game            the installed game renders the same frame as the build's, without --content
#   server          the installed server reads its configuration file and its installed records
#   desktop-files   desktop-file-validate and appstreamcli on the installed entry and metadata
#   systemd-unit    systemd-analyze verify on the installed unit
#   debs            cpack builds both packages; their contents, fields and lintian (root, as in CI)
# Exit code 77: skipped (a tool is missing, or not root for the packages).
set -euo pipefail
step="$1" build="$2" work="$3"
prefix="$work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
need() { for tool in "$@"; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done; }

case "$step" in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log"
  [ -x "$prefix/bin/quillane" ] && [ -x "$prefix/bin/quillane-server" ] || fail "binaries missing in $prefix/bin"
  for font in "$prefix"/share/quillane/fonts/*.ttf; do
    [ -L "$font" ] && [ -f "$font" ] || fail "$font is not a link to an installed font"
  done
  leaked=$(find "$prefix/share" -name CMakeFiles -o -name '*.cmake' -o -name '*.done')
  [ -z "$leaked" ] || fail "build files installed: $leaked"
  ;;
game)
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  for run in installed:"$prefix/bin/quillane" build:"$build/src/quillane"; do
    "${run#*:}" --headless --scene Home --frames 30 --data "$work/data-${run%%:*}" \
      --screenshot "$work/home-${run%%:*}.png" >"$work/game-${run%%:*}.log" 2>&1 ||
      fail "the ${run%%:*} game failed: $(tail -5 "$work/game-${run%%:*}.log")"
  done
  cmp -s "$work/home-installed.png" "$work/home-build.png" ||
    fail "the installed game draws Home differently from the build's: see $work/home-*.png"
  ;;
server)
  config="$prefix/etc/quillane-server/quillane-server.conf"
  rm -f "$work/server.sqlite"
  # The database option overrides the file's; everything else comes from the file.
  "$prefix/bin/quillane-server" --config "$config" --db "$work/server.sqlite" admin routes \
    >"$work/routes.txt" 2>"$work/server.log" || fail "the server refused its configuration: $(cat "$work/server.log")"
  grep -Eq "content: [1-9][0-9]* phoneme groups read from $prefix/share/quillane-server" "$work/server.log" ||
    fail "the installed records were not read: $(cat "$work/server.log")"
  grep -q "^/api/login.php$" "$work/routes.txt" || fail "no routes listed"
  # The installed books import into the library.
  "$prefix/bin/quillane-server" --config "$config" --db "$work/server.sqlite" --library "$work/library" \
    admin add-book "$prefix"/share/quillane-server/books/* >"$work/add-book.log" 2>&1 ||
    fail "the installed books did not import: $(cat "$work/add-book.log")"
  ;;
desktop-files)
  need desktop-file-validate appstreamcli
  desktop-file-validate "$prefix/share/applications/fr.quillane.Quillane.desktop"
  appstreamcli validate --no-net "$prefix/share/metainfo/fr.quillane.Quillane.metainfo.xml"
  for size in 16 24 32 48 64 128 256 512; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/fr.quillane.Quillane.png" ] || fail "no ${size}x${size} icon"
  done
  ;;
systemd-unit)
  need systemd-analyze
  systemd-analyze verify --man=no "$prefix/lib/systemd/system/quillane-server.service"
  ;;
debs)
  [ "$(id -u)" -eq 0 ] || skip "the packages are built and checked as root (CI)"
  need cpack dpkg-deb dpkg-shlibdeps lintian
  debs="$work/debs"
  rm -rf "$debs"
  (cd "$build" && cpack -B "$debs" >"$work/cpack.log") || fail "cpack: $(tail -20 "$work/cpack.log")"
  game=$(echo "$debs"/quillane_*.deb) server=$(echo "$debs"/quillane-server_*.deb)
  [ -f "$game" ] && [ -f "$server" ] || fail "cpack made $(ls "$debs")"
  expect() { # expect DEB PATH...: each path is in the package
    local listing; listing=$(dpkg-deb --contents "$1" | awk '{print $6}')
    shift
    for path in "$@"; do grep -qx "./$path" <<<"$listing" || fail "$path is not in the package"; done
  }
  expect "$game" usr/bin/quillane usr/share/quillane/GameData/PhonemesGroupsList.json \
    usr/share/quillane/Video/splash.mp4 usr/share/quillane/fonts/Andika-Regular.ttf \
    usr/share/applications/fr.quillane.Quillane.desktop usr/share/metainfo/fr.quillane.Quillane.metainfo.xml \
    usr/share/icons/hicolor/128x128/apps/fr.quillane.Quillane.png \
    usr/share/icons/hicolor/scalable/apps/fr.quillane.Quillane.svg usr/share/doc/quillane/copyright
  expect "$server" usr/bin/quillane-server lib/systemd/system/quillane-server.service \
    usr/lib/sysusers.d/quillane-server.conf etc/quillane-server/quillane-server.conf \
    usr/share/quillane-server/GameData/PhonemesGroupsList.json usr/share/doc/quillane-server/copyright
  if dpkg-deb --contents "$game" | awk '{print $6}' | grep -q quillane-server; then fail "the game carries the server"; fi
  if dpkg-deb --contents "$server" | awk '{print $6}' | grep -q "^./usr/bin/quillane$"; then fail "the server carries the game"; fi
  # The packages name what apt must bring.
  for dependency in libsdl2-2.0-0 fonts-sil-andika fonts-ecolier-court fonts-noto-color-emoji; do
    dpkg-deb --field "$game" Depends | grep -q "$dependency" || fail "quillane does not depend on $dependency"
  done
  for dependency in libsqlite3-0 libsodium23 systemd; do
    dpkg-deb --field "$server" Depends | grep -q "$dependency" || fail "quillane-server does not depend on $dependency"
  done
  dpkg-deb --info "$server" conffiles | grep -qx /etc/quillane-server/quillane-server.conf ||
    fail "the configuration is not a conffile"
  lintian --fail-on error,warning "$game" "$server"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
