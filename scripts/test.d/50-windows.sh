#!/usr/bin/env bash
# The Windows leg: cross-builds Corvane for 64-bit Windows with mingw-w64 and
# the cached Qt and libcrypto, runs every test under Wine in a throw-away
# prefix, builds the setup program, installs it silently, checks that the
# installed corvane-cli.exe writes the same companion files as the Linux build,
# byte for byte, starts the installed desktop program on an X server, updates
# it to a newer version through the signed update, and uninstalls it.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
build="build-win64"

source scripts/lib.sh
jobs=$(corvane_jobs)
source scripts/win64/deps.sh
source scripts/win64/setup.sh

step() { echo "== Windows leg: $* ($((SECONDS - started)) s)"; }

install_missing g++-mingw-w64-x86-64-posix wine64 wine fonts-wine nsis xvfb openbox xdotool wmctrl imagemagick openssl python3

step "Qt and libcrypto for Windows"
win64_qt >/dev/null
win64_libcrypto >/dev/null

# The Linux program to compare with and the maker's signing tool: the ones
# the test command built, else a command-line build of their own.
linux_build=build
if [ ! -x "$linux_build/src/corvane" ] || [ ! -x "$linux_build/tools/corvane-sign-update" ]; then
  linux_build="build-wine-linux"
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_DESKTOP=OFF -DCORVANE_TESTS=OFF \
    -DCORVANE_BENCHMARKS=OFF >/dev/null
  cmake --build "$linux_build" -j "$jobs" --target corvane corvane-sign-update
fi
linux_corvane=$linux_build/src/corvane
sign_tool=$linux_build/tools/corvane-sign-update

step "cross-build"
# The tests read their golden files through Wine's drive Z:, which is the host's "/".
# The update steps below build other versions in the same folder; a run that
# stopped before it was set back starts from the plain build again.
win64_plain_configure() {
  win64_configure "$build" -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCORVANE_TEST_DATA_DIR="Z:$PWD/tests" \
    -UCORVANE_VERSION -DCORVANE_UPDATE_KEYS=
}
win64_plain_configure
cmake --build "$build" -j "$jobs"

step "Wine prefix"
WINEPREFIX=$(mktemp -d /tmp/corvane-wine.XXXXXX)
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a browser engine.
export WINEDLLOVERRIDES="mscoree=;mshtml="
unset DISPLAY
results=$(mktemp -d /tmp/corvane-compare.XXXXXX)
keys=$(mktemp -d /tmp/corvane-keys.XXXXXX)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$results" "$keys"' EXIT
wine wineboot -i >/dev/null 2>&1

step "tests under Wine"
# Wine takes the code page from the locale: 1252 for C.UTF-8, whose UTF-8
# also lets file names hold any character. The code-page test runs again
# under a Cyrillic and a Japanese code page. The Qt tests find Qt's DLLs, and
# the C++ runtime of Qt's plugins, through WINEPATH.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
wine_path=$(win64_dll_folders | sed 's|^|Z:|; s|/|\\|g' | paste -sd';')
# The Qt tests run on Qt's offscreen platform, which on Windows reads its
# fonts from one folder; Wine keeps its own outside the prefix. Wine hands a
# Unix variable WINEQT_X to the program as QT_X (it keeps QT_X for the host).
(cd "$build" && WINEPATH="$wine_path" WINEQT_QPA_FONTDIR='Z:\usr\share\wine\fonts' \
   ctest --output-on-failure -j "$jobs")
for locale in ru_RU.UTF-8 ja_JP.UTF-8; do
  LANG=$locale LC_ALL=$locale wine "$build/tests/platform_win32_code_page_test.exe"
done

step "setup program"
version=$(win64_version "$build")
win64_stage "$build" "$build/stage"
setup_program=$build/Corvane-$version-setup.exe
win64_setup_program "$build/stage" "$version" "$setup_program"

step "silent install"
installed='C:\Quillfen\Corvane'
installed_host=$WINEPREFIX/drive_c/Quillfen/Corvane
wine "$setup_program" /S
for file in corvane.exe corvane-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll; do
  [ -f "$installed_host/$file" ] || { echo "the setup program did not install $file" >&2; exit 1; }
done
wine reg query 'HKLM\Software\Quillfen\Corvane' /v InstalledPath | grep -q 'C:\\Quillfen\\Corvane' ||
  { echo "the setup program did not record InstalledPath" >&2; exit 1; }
cli=$installed_host/corvane-cli.exe
reported=$(wine "$cli" --version | tr -d '\r')
[[ $reported == *"$version"* ]] || { echo "corvane-cli --version says '$reported', not $version" >&2; exit 1; }

step "installed desktop program"
bash scripts/win64/main_window.sh "$installed_host" "$version" "$build/desktop/main-window.png"

step "installed corvane-cli.exe against the Linux build"
# The installer's entry of a companion program, written for real; Linux reads
# the same prefix's system.reg, so both builds take Tessaly's folder from it.
wine reg add 'HKLM\Software\Quillfen\Tessaly' /v InstalledPath /d 'C:\Survey Programs\Tessaly' /f >/dev/null
wineserver -w  # the registry reaches system.reg when the server ends

unset CORVANE_DRIVES CORVANE_CODEPAGE  # the real drives of the prefix, for both builds
drive_c=$WINEPREFIX/drive_c
written=("Quillfen/Tessaly" "Quillfen/Orvello" "Quillfen/Kestrin" "Quillfen/Lumbra" "Quillfen/Draymor"
         "Quillfen/Wenlow" "Survey Programs" Surveys Corvane)
# Runs the same two commands with one build on a drive C: without earlier
# results and keeps everything they wrote under $results/NAME.
run_corvane() {
  local name=$1; shift
  (cd "$drive_c" && rm -rf "${written[@]}")
  if ! { CORVANE_HOME='C:\Corvane' "$@" set 'Name=Nordsjø 7' Type='GATOR OBS RECEIVER' \
           'Folder=C:\Surveys\Nordsjø 7' Tessaly.Use=1 Orvello.Use=1 Kestrin.Use=1 Lumbra.Use=1 \
           Draymor.Use=1 Wenlow.Use=1 &&
         CORVANE_HOME='C:\Corvane' "$@" create --overwrite yes; } </dev/null >"$results/$name.log" 2>&1; then
    cat "$results/$name.log" >&2
    echo "corvane ($name) failed" >&2
    exit 1
  fi
  mkdir -p "$results/$name"
  (cd "$drive_c" && for folder in "${written[@]}"; do
     [ -e "$folder" ] && cp -a --parents "$folder" "$results/$name/"; done; true)
}
run_corvane linux "./$linux_corvane"
run_corvane windows wine "$cli"

if [ ! -f "$results/windows/Survey Programs/Tessaly/Project/Nordsjø 7.knproj" ]; then
  echo "corvane-cli.exe did not take Tessaly's folder from the registry" >&2
  exit 1
fi
companion_files=$(cd "$results/windows" && find Quillfen "Survey Programs" -type f | wc -l)
if [ "$companion_files" -ne 6 ]; then
  echo "corvane-cli.exe wrote $companion_files companion files, not 6" >&2
  exit 1
fi
diff -r "$results/linux" "$results/windows"
echo "corvane-cli.exe wrote the same $companion_files companion files, project file and settings as the Linux build"

step "update to a newer version"
# A key made for this test, never kept: the installed version and the newer
# one trust it, as releases trust the maker's. Their own build folders, with
# the program alone, so that only the key and the version files compile.
"$sign_tool" make-key --private "$keys/maker.pem" --public "$keys/public.txt" >/dev/null
next_version=$(echo "$version" | awk -F. '{ printf "%d.%02d", $1, $2 + 1 }')
# Builds the program of version $2 that trusts the test key, and its setup
# program in folder $1. They reuse the tested build: only the units that state
# the version and the keys compile again.
keyed_setup() {
  local dir=$1 version=$2
  win64_configure "$build" -DCORVANE_VERSION="$version" -DCORVANE_UPDATE_KEYS="$keys/public.txt"
  cmake --build "$build" -j "$jobs" --target corvane corvane-cli >/dev/null
  win64_stage "$build" "$dir/stage"
  win64_setup_program "$dir/stage" "$version" "$dir/Corvane-$version-setup.exe" zlib
}
keyed_setup "$build-keyed" "$version"
keyed_setup "$build-next" "$next_version"
# The run's key is gone when it ends: the folder goes back to the plain build.
win64_plain_configure
wine "$build-keyed/Corvane-$version-setup.exe" /S
bash scripts/win64/update_e2e.sh "$installed_host" "$version" "$build-next/Corvane-$next_version-setup.exe" \
  "$next_version" "$keys/maker.pem" "$sign_tool"

step "uninstall"
# What the user keeps in the installed folder: a project and the settings.
env -u CORVANE_HOME wine "$cli" set 'Name=Kept North' </dev/null >/dev/null
# _?= keeps the uninstaller in place and makes the call wait for it.
wine "$installed_host/uninstall.exe" /S "_?=$installed"
if [ -e "$installed_host/corvane.exe" ] || [ -e "$installed_host/Qt6Core.dll" ]; then
  echo "the uninstaller left the program's files" >&2; exit 1
fi
if [ ! -f "$installed_host/corvane.ini" ] || [ -z "$(ls "$installed_host/Project"/*.prj)" ]; then
  echo "the uninstaller removed the user's settings or projects" >&2; exit 1
fi
! wine reg query 'HKLM\Software\Quillfen\Corvane' >/dev/null 2>&1 ||
  { echo "the uninstaller left the installed path in the registry" >&2; exit 1; }

step "passed"
