#!/usr/bin/env bash
# Fuzzes the level loader for N seconds (default 60) with libFuzzer.
#   scripts/fuzz-level.sh [seconds]
# Configures and builds the "fuzz" preset (clang, ASan + UBSan), runs
# LevelLoaderFuzzer on the seed corpus fuzz/corpus/level, the kept regression
# cases fuzz/regressions/level and its own growing corpus in build/fuzz.
# On a crash or a broken check it copies the input into fuzz/regressions/level
# (commit it: LevelTests replays that folder) and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
jobs="${JOBS:-6}"
flags=()
[ "${CI:-}" = "true" ] && flags+=(-DPELLORK_WERROR=ON)

bash scripts/install-deps.sh
cmake --preset fuzz "${flags[@]}" > /dev/null
cmake --build build/fuzz --target LevelLoaderFuzzer -j "$jobs"

work=build/fuzz/corpus-level
artifacts=build/fuzz/artifacts-level
mkdir -p "$work"
rm -rf "$artifacts"
mkdir -p "$artifacts"

log=build/fuzz/fuzz-level.log
echo "fuzz-level: fuzzing the level loader for ${seconds}s (log: $log)"
status=0
build/fuzz/bin/LevelLoaderFuzzer \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -dict=fuzz/level.dict -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$work" fuzz/corpus/level fuzz/regressions/level > "$log" 2>&1 || status=$?

found=0
for f in "$artifacts"/*; do
  [ -f "$f" ] || continue
  cp "$f" fuzz/regressions/level/
  echo "fuzz-level: kept $(basename "$f") in fuzz/regressions/level/ (commit it)" >&2
  found=1
done

if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  tail -n 80 "$log" >&2
  echo "fuzz-level: the level loader failed (libFuzzer status $status)" >&2
  exit 1
fi
grep '^stat::' "$log" || true
echo "fuzz-level: no failure in ${seconds}s"
