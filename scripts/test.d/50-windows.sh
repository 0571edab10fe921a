#!/usr/bin/env bash
# The Windows leg: cross-builds Corvane for 64-bit Windows with mingw-w64 and
# the cached Qt and libcrypto, runs every test under Wine in a throw-away
# prefix, builds the setup program with stripped binaries, installs it through
# its pages and upgrades it while the program runs, checks the version
# records and that the build, given no certificate, signed nothing, that
# "corvane" typed in cmd waits for the command and returns its status, and that settings and projects go to the user's AppData\Local
# folder when the program's folder is unwritable, checks that the installed
# corvane.com writes the same companion files as the Linux build, byte for
# byte, starts the installed desktop program on an X server, updates it to a
# newer version through the signed update, with both versions signed by a
# code-signing certificate of a CA made for the run and every signature
# checked, and uninstalls it with the registered quiet command.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
build="build-win64"

source scripts/lib.sh
jobs=$(corvane_jobs)
source scripts/win64/deps.sh
source scripts/win64/setup.sh
source scripts/win64/signatures.sh

step() { echo "== Windows leg: $* ($((SECONDS - started)) s)"; }

install_missing g++-mingw-w64-x86-64-posix wine64 wine fonts-wine nsis librsvg2-bin xvfb openbox xdotool wmctrl imagemagick \
  openssl python3 e2fsprogs osslsigncode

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
  win64_configure "$build" -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/win64/wine_test.sh" -DCORVANE_TEST_DATA_DIR="Z:$PWD/tests" \
    -UCORVANE_VERSION -DCORVANE_UPDATE_KEYS= -DCORVANE_SIGNING_CERTIFICATE= -DCORVANE_TIMESTAMP_SERVER=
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
trap 'chattr -i "${installed_host:-/nonexistent}" 2>/dev/null; wineserver -k 2>/dev/null || true
      [ -z "${win64_timestamp_server_pid:-}" ] || kill "$win64_timestamp_server_pid" 2>/dev/null || true
      rm -rf "$WINEPREFIX" "$results" "$keys"' EXIT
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
win64_setup_program "$build" "$build/stage" "$setup_program"
while IFS= read -r -d '' binary; do
  ! win64_has_debug_info "$binary" || { echo "$binary is shipped with its debug information" >&2; exit 1; }
done < <(find "$build/stage" -type f \( -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' \) -print0)
[ -f "$build/stage-debug/corvane.exe.debug" ] || { echo "corvane.exe's debug information was not kept" >&2; exit 1; }

# Each executable's version record names it: the file's properties and Task
# Manager tell the desktop program from the command line. The product, maker
# and copyright notice are those the setup program states in its own record.
version_text() { strings -el -n 2 "$1" | grep -A1 -x "$2" | sed -n 2p; }
for record in "corvane.exe:Corvane" "corvane.com:Corvane command line"; do
  file=${record%%:*} description=${record#*:}
  if [ "$(version_text "$build/stage/$file" OriginalFilename)" != "$file" ] ||
     [ "$(version_text "$build/stage/$file" FileDescription)" != "$description" ]; then
    echo "$file's version record does not name it as $file, \"$description\"" >&2; exit 1
  fi
  for key in ProductName:PRODUCT CompanyName:COMPANY LegalCopyright:LEGAL_NOTICE; do
    stated=$(win64_product_text "$build" "${key#*:}")
    if [ -z "$stated" ] || [ "$(version_text "$build/stage/$file" "${key%%:*}")" != "$stated" ] ||
       [ "$(version_text "$setup_program" "${key%%:*}")" != "$stated" ]; then
      echo "${key%%:*} is '$(version_text "$build/stage/$file" "${key%%:*}")' in $file and" \
        "'$(version_text "$setup_program" "${key%%:*}")' in the setup program, not '$stated'" >&2; exit 1
    fi
  done
done
# A build given no certificate signs nothing; the uninstaller is checked once installed.
mapfile -t staged < <(win64_binaries "$build/stage")
win64_check_unsigned "$setup_program" "${staged[@]}"

step "setup program's pages"
installed_host=$WINEPREFIX/drive_c/Quillfen/Corvane
bash scripts/win64/setup_pages.sh "$setup_program" "$version" "$installed_host" "$build/setup-screens"
for file in corvane.exe corvane.com uninstall.exe Corvane_Release.pdf Qt6Core.dll platforms/qwindows.dll; do
  [ -f "$installed_host/$file" ] || { echo "the setup program did not install $file" >&2; exit 1; }
done
win64_check_unsigned "$installed_host/uninstall.exe"
wine reg query 'HKLM\Software\Quillfen\Corvane' /v InstalledPath | grep -q 'C:\\Quillfen\\Corvane' ||
  { echo "the setup program did not record InstalledPath" >&2; exit 1; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillfen Corvane'
# Apps & features' entry: its support links and version fields.
uninstall_value() { wine reg query "$uninstall_key" /v "$1" | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
for entry in "URLInfoAbout:https://" "URLUpdateInfo:https://" "HelpLink:mailto:" "DisplayVersion:$version" \
             "VersionMajor:$(printf '0x%x' "${version%%.*}")" "VersionMinor:$(printf '0x%x' "$((10#${version#*.}))")"; do
  [[ $(uninstall_value "${entry%%:*}") == "${entry#*:}"* ]] ||
    { echo "Apps & features: ${entry%%:*} is '$(uninstall_value "${entry%%:*}")'" >&2; exit 1; }
done
cli=$installed_host/corvane.com
reported=$(wine "$cli" --version | tr -d '\r')
[[ $reported == *"$version"* ]] || { echo "corvane --version says '$reported', not $version" >&2; exit 1; }

step "corvane typed in cmd"
# cmd runs corvane.com for "corvane", waits for it and has its status: the
# message comes before cmd's next line, which shows the status cmd saw. (A GUI
# program would leave cmd at once with 0.) Wine's cmd itself may end with 0 or
# with that status, so its own exit status says nothing.
typed=$(cd "$installed_host" && wine cmd /c 'corvane bogus & echo status %ERRORLEVEL%' 2>&1 | tr -d '\r') || true
if [[ $(head -n 1 <<<"$typed") != *'unknown command "bogus"; corvane --help lists the commands'* ]] ||
   [ "$(tail -n 1 <<<"$typed")" != "status 2" ]; then
  echo "corvane typed in cmd gave: $typed" >&2; exit 1
fi

step "a program folder the user may not write"
# Immutable, since the leg runs as root, whom no permission stops. Settings
# and projects go to the user's AppData\Local folder, which the command line
# says the first time; the settings saved in the program's folder before it
# was locked come along.
printf '[PROGRAM FOLDERS]\r\nTessaly=C:\\Carried\\Tessaly\r\n' >"$installed_host/corvane.ini"
chattr +i "$installed_host"
status=0
{ first=$(cd "$installed_host" && env -u CORVANE_HOME wine ./corvane.com set 'Name=Elsewhere' 2>&1 </dev/null) &&
  second=$(cd "$installed_host" && env -u CORVANE_HOME wine ./corvane.com set 'Name=Elsewhere' 2>&1 </dev/null); } ||
  status=$?
chattr -i "$installed_host"
elsewhere=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Quillfen/Corvane/Project/Elsewhere.prj')
if [ "$status" -ne 0 ] || [[ $first != *"It keeps your settings and projects in"*'AppData\Local\Quillfen\Corvane'* ]] ||
   [[ $second == *"It keeps"* ]] || [ -z "$elsewhere" ] || [ -e "$installed_host/Project/Elsewhere.prj" ]; then
  echo "with its folder unwritable, corvane gave status $status, said '$first', then '$second'," \
    "and saved the project in '$elsewhere'" >&2; exit 1
fi
carried=$(dirname "$(dirname "$elsewhere")")/corvane.ini
if ! grep -qF 'Tessaly=C:\Carried\Tessaly' "$carried" || ! grep -qF 'CurrentProject=' "$carried"; then
  echo "the settings of the locked program folder were not carried over to $carried:" >&2
  cat "$carried" >&2; exit 1
fi
rm "$installed_host/corvane.ini"

step "installed desktop program"
bash scripts/win64/main_window.sh "$installed_host" "$version" "$build/desktop/main-window.png"

step "installed corvane.com against the Linux build"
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
  echo "corvane.com did not take Tessaly's folder from the registry" >&2
  exit 1
fi
companion_files=$(cd "$results/windows" && find Quillfen "Survey Programs" -type f | wc -l)
if [ "$companion_files" -ne 6 ]; then
  echo "corvane.com wrote $companion_files companion files, not 6" >&2
  exit 1
fi
diff -r "$results/linux" "$results/windows"
echo "corvane.com wrote the same $companion_files companion files, project file and settings as the Linux build"

step "update to a newer version, both signed"
# A key made for this test, never kept: the installed version and the newer
# one trust it, as releases trust the maker's. Their own build folders, with
# the program alone, so that only the key and the version files compile.
"$sign_tool" make-key --private "$keys/maker.pem" --public "$keys/public.txt" >/dev/null
next_version=$(echo "$version" | awk -F. '{ printf "%d.%02d", $1, $2 + 1 }')
# Both are signed with a code-signing certificate of the maker from a CA made
# for the run, as a release is with the maker's; its password, a secret of
# the run, reaches the signing script as a maker's would, and no output or
# build file may show it. The next version's signatures are time-stamped by
# a time-stamp server of the same CA, the installed version's are not.
CORVANE_SIGNING_PASSWORD=$(openssl rand -hex 16)
export CORVANE_SIGNING_PASSWORD
win64_test_certificates "$keys" "$(win64_product_text "$build" COMPANY)"
win64_start_timestamp_server "$keys"
# Builds the program of version $2 that trusts the test key, and its setup
# program in folder $1, signed; further arguments go to CMake. They reuse the
# tested build: only the units that state the version and the keys compile again.
keyed_setup() {
  local dir=$1 version=$2; shift 2
  win64_configure "$build" -DCORVANE_VERSION="$version" -DCORVANE_UPDATE_KEYS="$keys/public.txt" \
    -DCORVANE_SIGNING_CERTIFICATE="$keys/signing.p12" "$@"
  cmake --build "$build" -j "$jobs" --target corvane corvane-desktop >/dev/null
  win64_stage "$build" "$dir/stage"
  win64_setup_program "$build" "$dir/stage" "$dir/Corvane-$version-setup.exe" zlib
}
keyed_setup "$build-keyed" "$version" -DCORVANE_TIMESTAMP_SERVER= 2>&1 | tee "$keys/build.log"
keyed_setup "$build-next" "$next_version" -DCORVANE_TIMESTAMP_SERVER="$(cat "$keys/timestamp-server.txt")" 2>&1 |
  tee -a "$keys/build.log"
if grep -qF "$CORVANE_SIGNING_PASSWORD" "$keys/build.log" "$build/CMakeCache.txt"; then
  echo "the signing password was written out by the build" >&2; exit 1
fi
unset CORVANE_SIGNING_PASSWORD
# The run's key is gone when it ends: the folder goes back to the plain build.
win64_plain_configure

# Every program of Corvane's own and each setup program carry a signature of
# the run's CA; the libraries of Qt and the C++ runtime are their makers' and
# stay as they came.
signed_stage() {
  local stage=$1 own=() others=(); shift
  mapfile -t own < <(win64_binaries "$stage" -iname 'corvane*')
  mapfile -t others < <(win64_binaries "$stage" ! -iname 'corvane*')
  [ ${#own[@]} -ge 2 ] || { echo "$stage holds no Corvane programs" >&2; exit 1; }
  win64_check_signed "$@" "$keys/ca.pem" "${own[@]}"
  win64_check_unsigned "${others[@]}"
}
signed_stage "$build-keyed/stage"
win64_check_signed "$keys/ca.pem" "$build-keyed/Corvane-$version-setup.exe"
signed_stage "$build-next/stage" --timestamped
win64_check_signed --timestamped "$keys/ca.pem" "$build-next/Corvane-$next_version-setup.exe"

# An upgrade sets the folder's permissions again. Wine's icacls changes
# nothing but reports each command it is given: they are checked as the
# setup program's script is by the Linux tests.
WINEDEBUG=-all,fixme+icacls wine "$build-keyed/Corvane-$version-setup.exe" /S 2>"$keys/icacls.log" ||
  { cat "$keys/icacls.log" >&2; echo "the signed setup program failed" >&2; exit 1; }
python3 tests/packaging/folder_permissions_test.py --wine-log "$keys/icacls.log"
# The uninstaller the setup program wrote is signed too.
win64_check_signed "$keys/ca.pem" "$installed_host/uninstall.exe"
bash scripts/win64/update_e2e.sh "$installed_host" "$version" "$build-next/Corvane-$next_version-setup.exe" \
  "$next_version" "$keys/maker.pem" "$sign_tool"
# The update installed the next version with its signatures.
win64_check_signed --timestamped "$keys/ca.pem" "$installed_host/corvane.exe" "$installed_host/corvane.com" \
  "$installed_host/uninstall.exe"

step "uninstall"
# What the user keeps in the installed folder: a project and the settings.
env -u CORVANE_HOME wine "$cli" set 'Name=Kept North' </dev/null >/dev/null
# The quiet uninstall as software management runs it: the registered
# command, done when it returns.
quiet=$(uninstall_value QuietUninstallString)
uninstaller=${quiet#\"}; uninstaller=${uninstaller%%\"*}
read -r -a uninstall_arguments <<<"${quiet#\"*\" }"
wine "$uninstaller" "${uninstall_arguments[@]}"
for file in corvane.exe corvane.com Corvane_Release.pdf Qt6Core.dll platforms/qwindows.dll; do
  [ ! -e "$installed_host/$file" ] || { echo "the quiet uninstall returned before removing $file" >&2; exit 1; }
done
# The uninstaller's own file goes when Windows restarts.
wine wineboot -r
[ ! -e "$installed_host/uninstall.exe" ] || { echo "uninstall.exe was left after a restart" >&2; exit 1; }
if [ ! -f "$installed_host/corvane.ini" ] || [ -z "$(ls "$installed_host/Project"/*.prj)" ]; then
  echo "the uninstaller removed the user's settings or projects" >&2; exit 1
fi
! wine reg query 'HKLM\Software\Quillfen\Corvane' >/dev/null 2>&1 ||
  { echo "the uninstaller left the installed path in the registry" >&2; exit 1; }

step "passed"
