#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR and checks the installed game as a
# player's machine would see it: the binary runs from there and takes its data
# files from the installed tree, and the menu entry and the metainfo pass the
# desktop validators. Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
root="$tmp/root/usr"
for f in bin/candlewright share/applications/io.candlewright.Candlewright.desktop \
         share/metainfo/io.candlewright.Candlewright.metainfo.xml \
         share/icons/hicolor/scalable/apps/candlewright.svg \
         share/icons/hicolor/48x48/apps/candlewright.png \
         share/candlewright/assets/remote_config.json share/candlewright/screenshots/home.png; do
  [ -e "$root/$f" ] || { echo "check_install: $f was not installed" >&2; exit 1; }
done
desktop-file-validate "$root/share/applications/io.candlewright.Candlewright.desktop"
appstreamcli validate --no-net "$root/share/metainfo/io.candlewright.Candlewright.metainfo.xml" >/dev/null
# No asset folder from the environment: the installed binary must find its own.
unset CW_ASSET_DIR
log="$tmp/verbose.log"
"$root/bin/candlewright" --headless --frames 30 --verbose --data-dir "$tmp/data" 2>"$log" >/dev/null
grep -q "assets from $tmp/root/usr/share/candlewright/assets" "$log" || {
  echo "check_install: the installed binary did not use its installed assets:" >&2
  grep "assets from" "$log" >&2 || true
  exit 1
}
out=$("$root/bin/candlewright" --headless --autoplay --levels 1 --ads instant --data-dir "$tmp/data" 2>/dev/null)
echo "$out" | tail -n 1
echo "$out" | grep -q '"finished":1,.*"ok":true' || { echo "check_install: the installed game did not win its level" >&2; exit 1; }
