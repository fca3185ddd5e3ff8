#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while on a copy of its
# seed corpus. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, all)
# A crash leaves its input in build/fuzz/findings/<target>/; copy it into tests/fuzz/corpus/<target>/
# so every later build replays it, then mend the fault.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh fuzz
seconds=${1:-60}
shift || true
cmake --preset fuzz >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build --preset fuzz --target "${targets[@]}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
for target in "${targets[@]}"; do
  work=build/fuzz/work/$target findings=build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  while read -r seed; do
    [ -n "$seed" ] || continue
    if [ -d "$seed" ]; then cp -r "$seed"/. "$work"/; else cp "$seed" "$work"/; fi
  done < "build/fuzz/tests/fuzz/$target.seeds"
  echo "== $target: ${seconds}s"
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work" 2>&1 | grep -E "^(stat::|==|SUMMARY|#[0-9]+ +DONE)" || true
done
