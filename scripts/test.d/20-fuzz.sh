#!/usr/bin/env bash
# Each libFuzzer target runs for a bounded time; a crash or a broken property fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
flags="-O1 -fsanitize=fuzzer-no-link,address,undefined"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE= \
  -DCORVANE_DESKTOP=OFF -DCORVANE_TESTS=OFF -DCORVANE_BENCHMARKS=OFF -DCORVANE_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz -j "$(corvane_jobs)" --target ini_load_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
# One fuzzing process per core: two cores try in 30 seconds what one tried in 60.
./build-fuzz/tests/ini_load_fuzz -fork="$(corvane_jobs)" -max_total_time="${CORVANE_FUZZ_SECONDS:-30}" \
  -max_len=4096 "$corpus"
