#!/usr/bin/env bash
# Every test, built once, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
# Unoptimised and without debug information: the instrumented build is most
# of this step's time, -O0 compiles it in about half the time of -O1, and the
# reports still name the functions.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O0 -DCORVANE_SANITIZE=ON \
  -DCORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$(corvane_jobs)"
cd build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure -j "$(corvane_jobs)"
