#!/usr/bin/env bash
# CPU time of the application showing meters on a real X display: a virtual X server (Xvfb), the
# Release benchmark build's bench_idle_link connected to the mixer emulator sending 50 meter
# frames a second whose levels move, on the main page, the level screen and the channel editor's
# compressor page in turn. The application runs pinned to one core, the emulator to another.
#
#   bash scripts/meters_on_display.sh            # 30 s per screen, every screen
#   SECONDS_PER_SCREEN=10 bash scripts/meters_on_display.sh level editor
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
build="${BENCH_DIR:-build/bench}"
seconds="${SECONDS_PER_SCREEN:-30}"
screens=("$@")
[ "${#screens[@]}" -gt 0 ] || screens=(main level editor)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKOR_BENCHMARKS=ON -DVELKOR_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target bench_idle_link mixer-emulator >/dev/null

# Two cores apart when there are two: the application's figures are its own.
app_core=0
emulator_core=$(( $(nproc) > 1 ? 1 : 0 ))

for screen in "${screens[@]}"; do
  port=$(( 20000 + RANDOM % 20000 ))
  taskset -c "$emulator_core" "$build/bench/mixer-emulator" --port "$port" --meters-ms 20 --moving-meters >/dev/null &
  emulator=$!
  sleep 0.5
  echo "== $screen, $seconds s, 50 meter frames a second"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    taskset -c "$app_core" "$build/bench/bench_idle_link" --port "$port" --seconds "$seconds" --screen "$screen" \
    2>/dev/null || echo "run failed"
  kill "$emulator" 2>/dev/null || true
  wait "$emulator" 2>/dev/null || true
done
