#!/usr/bin/env bash
# Peak memory of the game sitting in the living room in a real window under Xvfb: samples the
# process's resident set every STEP seconds for SECONDS seconds and prints each sample, the
# peak (VmHWM: the most the process ever held resident) and how flat it stays: the growth of
# the peak from the first sample after the house settled (at SETTLE seconds) to the end.
# Each sample also shows where the resident memory is: anonymous (the heap), files mapped in
# (the program and its libraries) and shared memory (the X window's pixels).
#   bench/peak_memory.sh [BINARY] [SIZE] [SECONDS] [STEP] [SCRIPT]
#   e.g. bench/peak_memory.sh build/release/app/pocket-critter 1080x1920 300 10
# SCRIPT (default: the living room) is an input script the game plays first; any other
# script gives the peak of another walk through the house.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$here/build/release/app/pocket-critter}
size=${2:-1080x1920}
seconds=${3:-300}
step=${4:-10}
script=${5:-$here/docs/screenshots/scripts/living-room.txt}
settle=${PEAK_SETTLE:-20}
display=:${PEAK_DISPLAY:-94}
data=$(mktemp -d)
Xvfb "$display" -screen 0 1200x2000x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game "$xvfb" 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$binary" --data-dir "$data" --window "$size" \
    --script "$script" >/dev/null 2>&1 &
game=$!
# Field of /proc/PID/status in MB.
field() { awk -v f="$1:" '$1 == f { printf "%.1f", $2 / 1024 }' "/proc/$game/status"; }
printf '%6s %8s %8s %8s %8s %8s\n' seconds VmRSS VmHWM anon file shmem
# The kernel brings VmHWM up to date lazily (it can read a little lower later), so the peak is
# the most any sample showed of it or of VmRSS.
settled=
peak=0
for ((t = step; t <= seconds; t += step)); do
  sleep "$step"
  kill -0 "$game" 2>/dev/null || { echo "the game ended after ${t} s" >&2; exit 1; }
  hwm=$(field VmHWM)
  rss=$(field VmRSS)
  printf '%6d %8s %8s %8s %8s %8s\n' "$t" "$rss" "$hwm" "$(field RssAnon)" "$(field RssFile)" "$(field RssShmem)"
  peak=$(awk -v a="$peak" -v b="$hwm" -v c="$rss" 'BEGIN { m = a; if (b > m) m = b; if (c > m) m = c; print m }')
  if [ -z "$settled" ] && ((t >= settle)); then settled=$peak; fi
done
awk -v p="$peak" -v s="${settled:-$peak}" -v size="$size" -v n="$seconds" -v at="$settle" 'BEGIN {
  printf "peak memory %s over %d s: %.1f MB; growth after %d s: %+.1f MB (%+.1f %%)\n",
         size, n, p, at, p - s, (s > 0 ? 100 * (p - s) / s : 0) }'
