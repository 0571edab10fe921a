#!/usr/bin/env bash
# Sets up a Debian 12 machine for Corvane, builds it, and then either starts
# the program ("run"), runs every test ("test"), or makes the Windows setup
# program ("setup") or the Debian package ("package"). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(ccache cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
          qt6-base-dev libgl-dev libxcb1-dev xvfb xauth xdotool imagemagick libssl-dev openssl python3 shellcheck)

source scripts/lib.sh

# Every build of this machine shares one compiler cache, whatever folder the
# clone is in: a second run compiles only what changed.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD

# The program, its tools and the benchmark programs; the tests build once,
# under the sanitizers (scripts/test.d/10-sanitizers.sh).
build_program() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF >/dev/null
  cmake --build build -j "$(corvane_jobs)"
}

# Qt and libcrypto for Windows, when the cache lacks them, build behind the
# Linux steps at a lower priority: they take what those steps leave of the
# cores (tests, the desktop under X, packaging), and the Windows leg waits
# for them. A finished cache starts nothing.
windows_dependencies=""
windows_dependencies_log=build/windows-dependencies.log
start_windows_dependencies() {
  source scripts/win64/deps.sh
  if [ -n "$(win64_cached_qt)" ] && [ -n "$(win64_cached_libcrypto)" ]; then return; fi
  win64_prepare
  mkdir -p build
  echo "== Qt and libcrypto for Windows: building behind the Linux steps (progress in $windows_dependencies_log)" >&2
  # A job of its own process group (set -m) to be ended whole, in this session:
  # the scheduler shares the cores between sessions first, so a session of
  # its own would take half of them whatever its priority.
  set -m
  nice -n 10 bash -c 'set -euo pipefail; source scripts/lib.sh; source scripts/win64/deps.sh
    win64_qt >/dev/null; win64_libcrypto >/dev/null' >"$windows_dependencies_log" 2>&1 &
  windows_dependencies=$!
  set +m
  trap 'if [ -n "$windows_dependencies" ]; then kill -- "-$windows_dependencies" 2>/dev/null || true; fi' EXIT
}

wait_for_windows_dependencies() {
  [ -n "$windows_dependencies" ] || return 0
  local status=0
  wait "$windows_dependencies" || status=$?
  windows_dependencies=""
  cat "$windows_dependencies_log" >&2
  return "$status"
}

# Runs one step of the test command and says how long it took.
timed_step() {
  local name=$1 started=$SECONDS; shift
  echo "== step: $name" >&2
  "$@"
  echo "== step: $name: $((SECONDS - started)) s" >&2
}

install_missing "${packages[@]}"

case "$mode" in
  run)
    build_program
    shift || true
    # The desktop program, with any of Qt's options given (-style fusion).
    exec ./build/src/corvane-desktop "$@"
    ;;
  test)
    # Linux first, so a failure shows within minutes; the Windows leg, whose
    # first run cross-builds Qt for Windows, comes last.
    started=$SECONDS
    timed_step "scripts and dependency lookups" bash scripts/check_scripts.sh
    start_windows_dependencies
    timed_step "program (Release)" build_program
    for script in scripts/test.d/*.sh; do
      if [ "$script" = scripts/test.d/50-windows.sh ]; then
        timed_step "Qt and libcrypto for Windows (what remained after the Linux steps)" wait_for_windows_dependencies
      fi
      timed_step "$(basename "$script" .sh)" bash "$script"
    done
    echo "== test command passed in $((SECONDS - started)) s" >&2
    ;;
  setup)
    # The setup program for 64-bit Windows: build-win64/Corvane-<version>-setup.exe.
    # Extra arguments go to CMake, for example -DCORVANE_UPDATE_KEYS=... and
    # -DCORVANE_SIGNING_CERTIFICATE=... for a release.
    shift
    source scripts/win64/deps.sh
    source scripts/win64/setup.sh
    win64_configure build-win64 "$@"
    cmake --build build-win64 -j "$(corvane_jobs)" --target corvane corvane-desktop
    win64_stage build-win64 build-win64/stage
    setup_program=build-win64/Corvane-$(win64_version build-win64)-setup.exe
    win64_setup_program build-win64 build-win64/stage "$setup_program"
    echo "$setup_program"
    ;;
  package)
    # The Debian package for Linux: build/corvane_<version>_amd64.deb.
    install_missing dpkg-dev
    source scripts/linux/deb.sh
    build_program
    deb_package build
    ;;
  *)
    echo "usage: $0 run|test|setup|package" >&2
    exit 2
    ;;
esac
