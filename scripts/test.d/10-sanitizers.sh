#!/usr/bin/env bash
# Every test, built once, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
# -O1 without debug information keeps the build short; the reports still
# name the functions.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O1 -DCORVANE_SANITIZE=ON \
  -DCORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$(corvane_jobs)"
cd build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure -j "$(corvane_jobs)"
