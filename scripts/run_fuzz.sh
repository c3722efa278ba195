#!/usr/bin/env bash
# Builds the link's libFuzzer target with clang and sanitizers (build/fuzz), replays every crash
# kept in fuzz/regressions/, then fuzzes from the committed corpus for FUZZ_SECONDS (60).
# A new crash fails the run and is written to fuzz/regressions/ to be committed with its fix.
#
#   run_fuzz.sh         build, replay and fuzz
#   run_fuzz.sh build   build only
#   run_fuzz.sh run     replay and fuzz only (after a build)
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-2}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
DIR=build/fuzz
STEP=${1:-all}

if [ "$STEP" = all ] || [ "$STEP" = build ]; then
  # The fuzzer links only the state library: built in batches (unity), it costs a fraction.
  CC=clang CXX=clang++ cmake -S . -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELKOR_SANITIZE=ON -DVELKOR_FUZZ=ON -DVELKOR_TESTS=OFF -DVELKOR_UNITY=ON \
    -DVELKOR_LINE_DEBUG=ON >/dev/null
  cmake --build "$DIR" -j "$JOBS" --target fuzz_link
fi
if [ "$STEP" = build ]; then
  exit 0
fi

BIN="$DIR/fuzz/fuzz_link"
# Qt's process-wide singletons live until exit: leak reports would only be noise.
OPTS=(-detect_leaks=0 -max_len=20000 -dict=fuzz/link.dict -rss_limit_mb=4096 -timeout=60)
export QT_QPA_PLATFORM=offscreen

shopt -s nullglob
regressions=(fuzz/regressions/*)
if ((${#regressions[@]})); then
  echo "fuzz: replaying ${#regressions[@]} kept crash(es)"
  "$BIN" "${OPTS[@]}" "${regressions[@]}"
fi

work="$DIR/corpus-work"
mkdir -p "$work"
echo "fuzz: ${FUZZ_SECONDS}s from fuzz/corpus"
"$BIN" "${OPTS[@]}" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
  -artifact_prefix=fuzz/regressions/ "$work" fuzz/corpus
