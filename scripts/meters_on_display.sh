#!/usr/bin/env bash
# CPU time of the application showing meters on a real X display: a virtual X server (Xvfb), the
# Release benchmark build's bench_idle_link connected to the mixer emulator sending 50 meter
# frames a second whose levels move, on the main page, the level screen and the channel editor's
# compressor page in turn. The application runs pinned to one core, the emulator to another:
# CORES=app,emulator chooses them (0,1 unless told; 0,0 on a one-core machine). It runs
# scripts/setup.sh first, which installs missing packages with apt-get, then builds what it runs
# in build/bench, JOBS compile steps at a time (3 unless told).
#
# Each screen is measured RUNS times (3 unless told); the share of one core is printed for each
# run, then the least, the median and the most of them: on a shared machine the other tenants
# add to the kernel's share at random, and the least run is the application's own cost.
#
#   bash scripts/meters_on_display.sh            # 30 s per screen, every screen
#   SECONDS_PER_SCREEN=10 RUNS=5 bash scripts/meters_on_display.sh level editor
#   STILL=1 bash scripts/meters_on_display.sh   # levels that stand still: the link alone, nothing to paint
#   CORES=2,3 bash scripts/meters_on_display.sh  # the application on core 2, the emulator on core 3
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# Two cores apart when there are two: the application's figures are its own.
if [ -n "${CORES:-}" ]; then
  if ! [[ "$CORES" =~ ^([0-9]+),([0-9]+)$ ]]; then
    echo "CORES must be two core numbers, the application's and the emulator's, e.g. CORES=2,3" >&2
    exit 2
  fi
  app_core="${BASH_REMATCH[1]}"
  emulator_core="${BASH_REMATCH[2]}"
else
  app_core=0
  emulator_core=$(( $(nproc) > 1 ? 1 : 0 ))
fi
for core in "$app_core" "$emulator_core"; do
  if ! taskset -c "$core" true 2>/dev/null; then
    echo "core $core is not available to this shell (CORES=${CORES:-})" >&2
    exit 2
  fi
done

bash scripts/setup.sh
build="${BENCH_DIR:-build/bench}"
seconds="${SECONDS_PER_SCREEN:-30}"
runs="${RUNS:-3}"
moving=--moving-meters
levels="moving"
if [ -n "${STILL:-}" ]; then moving=""; levels="still"; fi
screens=("$@")
[ "${#screens[@]}" -gt 0 ] || screens=(main level editor)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKOR_BENCHMARKS=ON -DVELKOR_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target bench_idle_link mixer-emulator >/dev/null

for screen in "${screens[@]}"; do
  echo "== $screen, $seconds s, 50 meter frames a second, levels $levels, $runs runs," \
    "application on core $app_core, emulator on core $emulator_core"
  shares=()
  for ((run = 1; run <= runs; ++run)); do
    port=$(( 20000 + RANDOM % 20000 ))
    taskset -c "$emulator_core" "$build/bench/mixer-emulator" --port "$port" --meters-ms 20 $moving >/dev/null &
    emulator=$!
    sleep 0.5
    out=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
      taskset -c "$app_core" "$build/bench/bench_idle_link" --port "$port" --seconds "$seconds" --screen "$screen" \
      2>/dev/null) || out="run failed"
    kill "$emulator" 2>/dev/null || true
    wait "$emulator" 2>/dev/null || true
    echo "$out"
    share=$(sed -n 's/^idle .* ms CPU (\([0-9.]*\) % of one core.*/\1/p' <<<"$out")
    [ -n "$share" ] && shares+=("$share")
  done
  if [ "${#shares[@]}" -gt 0 ]; then
    printf '%s\n' "${shares[@]}" | sort -g | awk -v s="$screen" '{v[NR] = $1}
      END {printf "%s: %% of one core, least %.2f, median %.2f, most %.2f\n", s, v[1], v[int((NR + 1) / 2)], v[NR]}'
  fi
done
