#!/usr/bin/env bash
# Installs the built game into a temporary prefix, moves that prefix elsewhere, and starts the
# installed binary headless from there: it must find the installed assets beside itself (not
# the source tree's) and open the house; in a window it draws with the picture module installed
# beside it, not the build tree's. Argument: the build folder.
set -euo pipefail
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
module=$(cd "$tmp/prefix" && ls lib*/pocket-critter/libengine_pictures.so 2>/dev/null | head -n 1)
[ -n "$module" ] || { echo "not installed: the picture module"; exit 1; }
for file in bin/pocket-critter "$module" share/applications/pocket-critter.desktop \
            share/icons/hicolor/scalable/apps/pocket-critter.svg share/pocket-critter/assets/Items.json; do
  [ -e "$tmp/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx 'Exec=pocket-critter' "$tmp/prefix/share/applications/pocket-critter.desktop"
grep -qx 'Icon=pocket-critter' "$tmp/prefix/share/applications/pocket-critter.desktop"

mv "$tmp/prefix" "$tmp/moved"
out=$("$tmp/moved/bin/pocket-critter" --headless --verbose --data-dir "$tmp/data" 2>&1) || {
  echo "$out"; echo "the installed binary failed"; exit 1; }
want="Assets from $(realpath "$tmp/moved")/share/pocket-critter/assets"
grep -qF "$want" <<<"$out" || { echo "$out"; echo "expected: $want"; exit 1; }
if grep -q "The house did not open" <<<"$out"; then echo "$out"; exit 1; fi

# A cache of its own: every picture is drawn, and the screenshot written, by the moved module
# (the dynamic loader names every file it loads).
out=$(XDG_CACHE_HOME="$tmp/cache" SDL_VIDEODRIVER=dummy LD_DEBUG=files "$tmp/moved/bin/pocket-critter" \
      --data-dir "$tmp/data" --screenshot "$tmp/start.png" --frames 2 --window 270x480 2>&1) || {
  echo "$out" | grep -v "^ *[0-9]*:"; echo "the window run failed"; exit 1; }
want_module="file=$(realpath "$tmp/moved")/$module "
grep -qF "$want_module" <<<"$out" || { echo "$out" | grep "file="; echo "expected: $want_module"; exit 1; }
[ -s "$tmp/start.png" ] || { echo "$out"; echo "no screenshot written"; exit 1; }
echo "installed, moved and started: $want; $want_module"
