#!/usr/bin/env bash
# Idle CPU of the game sitting in the living room in a real window under Xvfb: utime + stime of
# the whole process (every thread) over SECONDS seconds once the house has settled, as a share
# of one core. RENDERER picks SDL's renderer: "auto" (the game's own choice: software on a
# machine without a GPU), "software", or "opengl" (SDL's accelerated one, llvmpipe here).
# WINDOW "minimised" takes the window off the screen first (unmapped with xdotool: Xvfb has no
# window manager to minimise with, and SDL hears both as the window going out of sight).
#   bench/idle_cpu.sh [BINARY] [SIZE] [RENDERER] [SECONDS] [shown|minimised]
#   e.g. bench/idle_cpu.sh build/release/app/pocket-critter 1080x1920 opengl 30
#        bench/idle_cpu.sh build/release/app/pocket-critter 540x960 auto 30 minimised
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$here/build/release/app/pocket-critter}
size=${2:-540x960}
renderer=${3:-auto}
seconds=${4:-30}
window=${5:-shown}
display=:${IDLE_DISPLAY:-93}
data=$(mktemp -d)
Xvfb "$display" -screen 0 1200x2000x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
env=(DISPLAY="$display" SDL_AUDIODRIVER=dummy)
[ "$renderer" = auto ] || env+=(SDL_RENDER_DRIVER="$renderer")
env "${env[@]}" "$binary" --data-dir "$data" --window "$size" \
    --script "$here/docs/screenshots/scripts/living-room.txt" >/dev/null 2>&1 &
game=$!
sleep 6  # start, the start button, the house's first frames
if [ "$window" = minimised ]; then
  window_id=$(DISPLAY="$display" xdotool search --sync --onlyvisible --pid "$game" --name "Pocket Critter")
  DISPLAY="$display" xdotool windowunmap --sync "$window_id"
  sleep 1
fi
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v d=$((after - before)) -v hz="$hz" -v s="$seconds" -v size="$size" -v r="$renderer" \
    -v w="$window" 'BEGIN { printf "idle CPU %s %s %s: %.1f %% of one core over %d s\n", size, r, w, 100 * d / hz / s, s }'
