#!/usr/bin/env bash
# Fuzzes level files for N seconds in all (default 60) with libFuzzer: the
# loader (two thirds of the time), then placing levels in a world.
#   scripts/fuzz-level.sh [seconds]
# Configures and builds the "fuzz" preset (clang, ASan + UBSan), runs
# LevelLoaderFuzzer and LevelSpawnFuzzer on the seed corpus fuzz/corpus/level,
# their kept regression cases fuzz/regressions/{level,spawn} and their own
# growing corpora in build/fuzz. On a crash or a broken check it copies the
# input into the fuzzer's regressions folder (commit it: LevelTests and
# LevelSpawnTests replay those folders) and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
jobs="${JOBS:-6}"
flags=()
[ "${CI:-}" = "true" ] && flags+=(-DPELLORK_WERROR=ON)

bash scripts/install-deps.sh
cmake --preset fuzz "${flags[@]}" > /dev/null
cmake --build build/fuzz --target LevelLoaderFuzzer LevelSpawnFuzzer -j "$jobs"

# fuzz NAME FUZZER SECONDS: runs one fuzzer on its corpus; 1 on a failure.
fuzz() {
  local name="$1" fuzzer="$2" secs="$3"
  local work=build/fuzz/corpus-$name artifacts=build/fuzz/artifacts-$name log=build/fuzz/fuzz-$name.log
  mkdir -p "$work" "fuzz/regressions/$name"
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  echo "fuzz-level: running $fuzzer for ${secs}s (log: $log)"
  local status=0
  "build/fuzz/bin/$fuzzer" \
    -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict=fuzz/level.dict -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$work" fuzz/corpus/level "fuzz/regressions/$name" > "$log" 2>&1 || status=$?
  local found=0
  for f in "$artifacts"/*; do
    [ -f "$f" ] || continue
    cp "$f" "fuzz/regressions/$name/"
    echo "fuzz-level: kept $(basename "$f") in fuzz/regressions/$name/ (commit it)" >&2
    found=1
  done
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    tail -n 80 "$log" >&2
    echo "fuzz-level: $fuzzer failed (libFuzzer status $status)" >&2
    return 1
  fi
  grep '^stat::' "$log" || true
  return 0
}

# The loader gets most of the time; placing (class lookup, properties, the
# world) the rest.
loader_seconds=$(( seconds * 2 / 3 ))
spawn_seconds=$(( seconds - loader_seconds ))
failed=0
fuzz level LevelLoaderFuzzer "$loader_seconds" || failed=1
fuzz spawn LevelSpawnFuzzer "$spawn_seconds" || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "fuzz-level: no failure in ${seconds}s"
