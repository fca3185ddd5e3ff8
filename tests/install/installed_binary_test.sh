#!/usr/bin/env bash
# Installs the built game into a temporary prefix, moves that prefix elsewhere, and starts the
# installed binary headless from there: it must find the installed assets beside itself (not
# the source tree's) and open the house. Argument: the build folder.
set -euo pipefail
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for file in bin/pocket-critter share/applications/pocket-critter.desktop \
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
echo "installed, moved and started: $want"
