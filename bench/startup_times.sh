#!/usr/bin/env bash
# Process-level figures of the game on a Release build, through SDL's dummy drivers (the
# software renderer) on fresh data folders:
#   - from exec to the first drawn frame of the start scene: a run of one frame with
#     --screenshot, so the figure also holds the PNG's writing and the exit (an upper bound);
#   - peak memory of a minute in the house: the start button pressed, then 60 s of real play
#     ended by SIGINT as a closed window ends it, measured by /usr/bin/time -v.
# The in-process figures (frame cost, start button to the house's first frame) are in
# bench_startup.
#
#   bench/startup_times.sh build/release [runs]
set -euo pipefail

build=${1:?usage: startup_times.sh BUILD_DIR [runs]}
runs=${2:-7}
game="$build/app/pocket-critter"
[ -x "$game" ] || { echo "no $game: build the app first" >&2; exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$game" --data-dir "$work/first-$i" --screenshot "$work/first.png" --frames 1 >/dev/null 2>&1
  echo $((($(date +%s%N) - start) / 1000000))
done | median | xargs printf 'exec to the first start-scene frame (median of %s): %s ms\n' "$runs"

echo "click ButtonClick" >"$work/enter.txt"
/usr/bin/time -v -o "$work/time.txt" timeout -s INT 60 "$game" --data-dir "$work/minute" --script "$work/enter.txt" \
  >/dev/null 2>&1 || true
awk -F': ' '/Maximum resident set size/ { printf "peak memory of a minute in the house: %.1f MB\n", $2 / 1024 }' \
  "$work/time.txt"
