#!/usr/bin/env bash
# Sets up a Debian 12 machine for Corvane, builds it, and then either starts
# the program ("run") or runs every test ("test"). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
jobs=$(nproc)

packages=(ccache cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev
          qt6-base-dev libgl-dev libxcb1-dev xvfb xauth libssl-dev openssl python3)

source scripts/lib.sh

# Every build of this machine shares one compiler cache, whatever folder the
# clone is in: a second run compiles only what changed.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD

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
    # The one slow step first, with its progress, while nothing else is built:
    # Qt and libcrypto for Windows, once per machine (scripts/win64/deps.sh).
    source scripts/win64/deps.sh
    win64_qt >/dev/null
    win64_libcrypto >/dev/null
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    run_tests build
    for script in scripts/test.d/*.sh; do
      [ -e "$script" ] && bash "$script"
    done
    ;;
  setup)
    # The setup program for 64-bit Windows: build-win64/Corvane-<version>-setup.exe.
    # Extra arguments go to CMake, for example -DCORVANE_UPDATE_KEYS=... for a release.
    shift
    source scripts/win64/deps.sh
    source scripts/win64/setup.sh
    win64_configure build-win64 "$@"
    cmake --build build-win64 -j "$jobs" --target corvane corvane-cli
    win64_stage build-win64 build-win64/stage
    setup_program=build-win64/Corvane-$(win64_version build-win64)-setup.exe
    win64_setup_program build-win64/stage "$(win64_version build-win64)" "$setup_program"
    echo "$setup_program"
    ;;
  *)
    echo "usage: $0 run|test|setup" >&2
    exit 2
    ;;
esac
