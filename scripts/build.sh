#!/usr/bin/env bash
# Sets up a Debian 12 machine for Corvane, builds it, and then either starts
# the program ("run") or runs every test ("test"). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
jobs=$(nproc)

packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev
          qt6-base-dev libgl-dev xvfb xauth libssl-dev openssl python3)

source scripts/lib.sh

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() {
  local dir=$1
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

install_missing "${packages[@]}"

case "$mode" in
  run)
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    shift || true
    exec ./build/src/corvane "$@"
    ;;
  test)
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    run_tests build
    for script in scripts/test.d/*.sh; do
      [ -e "$script" ] && bash "$script"
    done
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
