#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack -G DEB` make of a build folder (default build/):
#   - the installed tree: program, content, sounds, menu entry, metainfo, icons and man page, each
#     validated; the program, moved with its prefix to another place, runs headless from another
#     folder with its content and sounds found;
#   - the Debian package: it holds exactly the installed tree below /usr, depends on the libraries
#     it links and the fonts it draws with, apt can resolve it here, and lintian finds no error.
# Nothing is installed on the machine: everything goes to a temporary folder.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() { # check WHAT COMMAND...: runs the command, reports and counts a failure
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

# The installed tree.
cmake --install "$build" --prefix "$tmp/installed" >/dev/null
(cd "$tmp/installed" && find . \( -type f -o -type l \) -printf '%P\n' | sort) >"$tmp/installed.list"
share=$tmp/installed/share
app_id=$(basename "$(ls "$share"/applications/*.desktop)" .desktop)

check "the program is in bin/" test -x "$tmp/installed/bin/alifba"
check "its window program is beside it" test -x "$tmp/installed/bin/alifba-window"
check "the content is in share/alifba/content" test -f "$share/alifba/content/shell/MainMC.json"
made=$(find "$build/app/assets/mp3s" -name '*.mp3' | wc -l)
installed=$(find "$share/alifba/assets/mp3s" -name '*.mp3' | wc -l)
check "every sound the build made is installed ($installed of $made)" test "$made" -gt 0 -a "$installed" -eq "$made"
check "the sound pack's record stays in the build" test ! -e "$share/alifba/assets/.sound-pack.json"
check "the desktop entry is valid" desktop-file-validate "$share/applications/$app_id.desktop"
check "the desktop entry starts alifba" grep -qx "Exec=alifba" "$share/applications/$app_id.desktop"
check "the desktop entry names the icon" grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop"
check "the metainfo is valid" appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
check "the scalable icon is the SVG source" cmp -s "$share/icons/hicolor/scalable/apps/$app_id.svg" \
  "$(dirname "$0")/../../art/icon/alifba.svg"
check "each icon picture has its size" python3 - "$share/icons/hicolor" "$app_id" <<'EOF'
import pathlib, struct, sys
root, app_id = pathlib.Path(sys.argv[1]), sys.argv[2]
sizes = [16, 22, 24, 32, 48, 64, 128, 256, 512]
for size in sizes:
    data = (root / f'{size}x{size}' / 'apps' / f'{app_id}.png').read_bytes()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', size
    width, height = struct.unpack('>II', data[16:24])
    assert (width, height) == (size, size), (size, width, height)
EOF
check "the man page is made from --help" sh -c \
  "gzip -dc '$share/man/man6/alifba.6.gz' | grep -q -e '^\\.SH SYNOPSIS' && gzip -dc '$share/man/man6/alifba.6.gz' | grep -q -e 'fullscreen'"

# Any prefix works: the tree moved elsewhere, the program started from another folder, with no
# setting or variable pointing it at its data.
mv "$tmp/installed" "$tmp/moved"
mkdir "$tmp/elsewhere"
(cd "$tmp/elsewhere" && env -u ALIFBA_CONTENT_DIR -u ALIFBA_ASSETS_DIR ALIFBA_SETTINGS="$tmp/no-settings.json" \
  XDG_DATA_HOME="$tmp/data" "$tmp/moved/bin/alifba" --headless --trace --dev-start intro:1 --frames 300 \
  >"$tmp/run.txt" 2>&1) || true
check "the moved program runs its lesson" grep -q "^root: frame [0-9]* label intro$" "$tmp/run.txt"
check "it plays sounds" grep -q "sound play mp3s/" "$tmp/run.txt"
check "every sound it plays is found" sh -c "! grep -q 'Sound file not found' '$tmp/run.txt'"
if [ "$failures" -gt 0 ]; then tail -20 "$tmp/run.txt" >&2; fi

# The package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.txt" 2>&1 || cat "$tmp/cpack.txt" >&2
deb=$(ls "$tmp"/package/alifba_*.deb)
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/||p' | grep -v -e '/$' -e '^$' | sort >"$tmp/package.list"
check "the package holds the installed tree below /usr" diff "$tmp/installed.list" "$tmp/package.list"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-hosny-amiri fonts-comic-neue libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2 libpango-1.0-0 libcurl4; do
  check "the package depends on $needed" grep -q -e "\\b$needed\\b" <<<"$depends"
done
mkdir "$tmp/unpacked"
dpkg-deb -x "$deb" "$tmp/unpacked"
check "the packaged programs are stripped" sh -c "file '$tmp/unpacked/usr/bin/alifba' '$tmp/unpacked/usr/bin/alifba-window' | grep -c ', stripped' | grep -qx 2"
check "apt can install the package here" sh -c "apt-get install --simulate '$deb' 2>&1 | grep -q '^Inst alifba'"
if command -v lintian >/dev/null; then
  check "lintian finds no error" lintian --fail-on error "$deb"
fi

echo "install checks: $failures failed"
[ "$failures" -eq 0 ]
