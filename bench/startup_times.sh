#!/usr/bin/env bash
# Process-level figures of the game on a Release build, on fresh data folders, through SDL's
# dummy drivers (the software renderer) unless SDL_VIDEODRIVER says otherwise (x11 with a
# DISPLAY for a real window):
#   - from exec to the first start-scene frame on the screen, with nothing from an earlier run
#     (a first start: no saved game, no cache) and with what an earlier run left (every later
#     start: its saved game, its pictures and the pet's parsed controller); min / median / max. The game logs the moment
#     its first frame was shown on the realtime clock; the run is then stopped, so neither
#     writing a screenshot nor the exit is counted;
#   - peak memory of a minute in the house: the start button pressed, then 60 s of real play
#     ended by SIGINT as a closed window ends it, measured by /usr/bin/time -v.
# The in-process figures (frame cost, start button to the house's first frame) are in
# bench_startup.
#
#   bench/startup_times.sh build/release [runs]
#   SDL_VIDEODRIVER=x11 DISPLAY=:53 bench/startup_times.sh build/release
#   SKIP_MINUTE=1 bench/startup_times.sh build/release     (the start figures only)
#   COMPARE=/tmp/old-build SKIP_MINUTE=1 bench/startup_times.sh build/release 21
#     (the start figures of both builds, played in turns so a changing load hits both alike)
set -euo pipefail

build=${1:?usage: startup_times.sh BUILD_DIR [runs]}
runs=${2:-9}
game="$build/app/pocket-critter"
games=("$game")
[ -n "${COMPARE:-}" ] && games=("$COMPARE/app/pocket-critter" "$game")
for each in "${games[@]}"; do [ -x "$each" ] || { echo "no $each: build the app first" >&2; exit 1; }; done
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

spread() { sort -n | awk '{ v[NR] = $1 } END { print v[1] " / " v[int((NR + 1) / 2)] " / " v[NR] }'; }

# Milliseconds from exec to the logged first frame of game $1, with its cache folder in $2 and
# its saved game in $3.
first_frame_ms() {
  local game=$1 cache=$2 data=$3 log="$work/log.txt" start pid shown
  : >"$log"
  start=$(date +%s%N)
  XDG_CACHE_HOME=$cache "$game" --verbose --data-dir "$data" >/dev/null 2>"$log" &
  pid=$!
  for ((wait = 0; wait < 1000; wait++)); do
    shown=$(sed -n 's/.*First frame shown at \([0-9]*\)\.\([0-9]*\) s.*/\1\2/p' "$log")
    [ -n "$shown" ] && break
    sleep 0.01
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$shown" ] || { echo "no first frame logged" >&2; cat "$log" >&2; exit 1; }
  echo $(((shown - start) / 1000000))
}

# Each game keeps its saved game and cache folder of its own; a run of each, in turns, per round.
for g in "${!games[@]}"; do first_frame_ms "${games[g]}" "$work/warm-$g" "$work/saved-$g" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for g in "${!games[@]}"; do
    echo "$g cold $(first_frame_ms "${games[g]}" "$work/cold-$g-$i" "$work/new-$g-$i")"
    echo "$g kept $(first_frame_ms "${games[g]}" "$work/warm-$g" "$work/saved-$g")"
  done
done >"$work/times.txt"
for g in "${!games[@]}"; do
  [ ${#games[@]} -gt 1 ] && echo "${games[g]}:"
  printf 'exec to the first start-scene frame, a first start (min / median / max of %s): %s ms\n' "$runs" \
    "$(awk -v g="$g" '$1 == g && $2 == "cold" { print $3 }' "$work/times.txt" | spread)"
  printf 'exec to the first start-scene frame, a later start (min / median / max of %s): %s ms\n' "$runs" \
    "$(awk -v g="$g" '$1 == g && $2 == "kept" { print $3 }' "$work/times.txt" | spread)"
done

[ "${SKIP_MINUTE:-}" = 1 ] && exit 0
echo "click ButtonClick" >"$work/enter.txt"
/usr/bin/time -v -o "$work/time.txt" timeout -s INT 60 "$game" --data-dir "$work/minute" --script "$work/enter.txt" \
  >/dev/null 2>&1 || true
awk -F': ' '/Maximum resident set size/ { printf "peak memory of a minute in the house: %.1f MB\n", $2 / 1024 }' \
  "$work/time.txt"
