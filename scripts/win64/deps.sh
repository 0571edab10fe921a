# shellcheck shell=bash
# Qt and libcrypto for 64-bit Windows, cross-built from Debian's own source
# packages, for the Windows leg and the setup program. Debian packages neither
# for mingw-w64. Each result is installed once into a cache folder outside the
# clone, named by the source version and a hash of the build options, so later
# runs on the same machine reuse it.
#   source scripts/win64/deps.sh; qt_prefix=$(win64_qt); crypto_prefix=$(win64_libcrypto)
# Progress goes to standard error, the prefix to standard output.

win64_cache=${CORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}
win64_toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

win64_log() { echo "== Windows dependencies: $*" >&2; }

# Adds Debian's source archive to apt's sources once, for apt-get source.
win64_enable_sources() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then return; fi
  as_root tee /etc/apt/sources.list.d/corvane-debian-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# Unpacks (with Debian's patches) the newest version of a source package whose
# files the archive still serves into $2; prints that version.
win64_fetch_source() {
  local package=$1 into=$2 version
  mkdir -p "$win64_cache/src"
  for version in $(apt-cache showsrc "$package" | awk '/^Version:/ { print $2 }' | sort -rV); do
    if (cd "$win64_cache/src" && apt-get source -qq --download-only "$package=$version" >/dev/null 2>&1); then
      rm -rf "$into"
      dpkg-source -x "$win64_cache/src/${package}_${version#*:}.dsc" "$into" >/dev/null
      echo "$version"
      return
    fi
  done
  echo "no source of $package could be fetched" >&2
  return 1
}

win64_key() { printf '%s' "$*" | sha256sum | cut -c1-12; }

# Ninja's step counter, one line in fifty, so a long build shows it is alive.
win64_progress() { awk -v what="$1" '/^\[[0-9]+\/[0-9]+\]/ { n++; if (n % 50 == 1) print "   " what " " $1 > "/dev/stderr"; fflush() } /FAILED:|error:/ { print > "/dev/stderr" }'; }

win64_qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Only what Corvane uses.
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
  # The icons are PNG (built in) and ICO; no JPEG or GIF is ever read. No
  # TUIO touch input over the network.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_tuiotouch=OFF
  # TLS through Windows' own Schannel; libcrypto is linked by Corvane directly.
  -DFEATURE_openssl=OFF -DFEATURE_schannel=ON
  # Qt's own copies of its third-party libraries: Debian has none for mingw.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  # The C and C++ runtimes inside each DLL, as in corvane.exe: no mingw DLLs to ship.
  "-DCMAKE_SHARED_LINKER_FLAGS=-static" "-DCMAKE_EXE_LINKER_FLAGS=-static"
)

# Debian's source leaves out the tablet headers the windows platform plugin
# includes. Wine's copies describe the same interface; they use Wine's names
# for the calling convention and the A/W selection, given their Windows
# meaning here (Qt builds for Unicode). Keeping the tablet feature keeps pen
# input working for users with a tablet.
win64_wintab_shim() {
  local dir=$1 wine=/usr/include/wine/wine/windows
  mkdir -p "$dir"
  cp "$wine/pktdef.h" "$dir/pktdef.h"
  cp "$wine/wintab.h" "$dir/wine_wintab.h"
  cat >"$dir/wintab.h" <<'SHIM'
#pragma once
#include <windows.h>
#ifndef API
#define API WINAPI
#endif
#define WINELIB_NAME_AW(name) name##W
#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#include "wine_wintab.h"
SHIM
}

# The cache folder of Qt for Windows built with today's options for the host's
# Qt version, complete or not.
win64_qt_prefix() {
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  echo "$win64_cache/qt-$version-$(win64_key "${win64_qt_options[*]}" "$(cat "$win64_toolchain")")"
}

# The lookups print a finished build's folder, or nothing, and succeed either
# way: an empty, missing or half-built cache is the normal first run.
win64_cached_qt() {
  local prefix
  prefix=$(win64_qt_prefix)
  if [ -f "$prefix/.complete" ]; then echo "$prefix"; fi
}

win64_qt() {
  install_missing g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools \
    libwine-dev dpkg-dev perl ninja-build cmake
  local cached
  cached=$(win64_cached_qt)
  if [ -n "$cached" ]; then echo "$cached"; return; fi
  local version prefix
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  prefix=$(win64_qt_prefix)
  win64_enable_sources
  local work=$win64_cache/build-qt
  win64_log "Qt $version: fetching Debian's source"
  rm -rf "$work"; mkdir -p "$work"
  local fetched
  fetched=$(win64_fetch_source qt6-base "$work/qtbase")
  if [ "$fetched" != "$version" ]; then
    echo "Qt for Windows must match the host Qt $version; Debian's archive serves $fetched" >&2
    return 1
  fi
  win64_wintab_shim "$work/wintab"
  win64_log "Qt $version: configuring (about 2 minutes)"
  cmake -S "$work/qtbase" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$win64_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "-DCMAKE_CXX_FLAGS=-I$work/wintab" "${win64_qt_options[@]}" \
    >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log" >&2; return 1; }
  win64_log "Qt $version: building (about 45 minutes on two cores, done once per machine)"
  cmake --build "$work/build" -j "$(corvane_jobs)" 2>&1 | win64_progress Qt
  [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
  cmake --install "$work/build" >/dev/null
  touch "$prefix/.complete"
  rm -rf "$work"
  win64_log "Qt $version: installed in $prefix"
  echo "$prefix"
}

win64_crypto_options="mingw64 no-shared no-tests no-module no-engine no-dso --cross-compile-prefix=x86_64-w64-mingw32-"

# The newest finished libcrypto built with today's options (its version is
# whatever Debian's archive served when it was built).
win64_cached_libcrypto() {
  local found=() candidate
  mapfile -t found < <({ compgen -G "$win64_cache/openssl-*-$(win64_key "$win64_crypto_options")" || true; } | sort -rV)
  for candidate in "${found[@]}"; do
    if [ -f "$candidate/.complete" ]; then echo "$candidate"; return; fi
  done
}

win64_libcrypto() {
  install_missing g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev perl make
  local cached
  cached=$(win64_cached_libcrypto)
  if [ -n "$cached" ]; then echo "$cached"; return; fi
  local version work=$win64_cache/build-openssl
  win64_enable_sources
  win64_log "libcrypto: fetching Debian's source"
  rm -rf "$work"; mkdir -p "$work"
  version=$(win64_fetch_source openssl "$work/openssl")
  local prefix
  prefix=$win64_cache/openssl-$version-$(win64_key "$win64_crypto_options")
  win64_log "libcrypto $version: building (a few minutes)"
  # shellcheck disable=SC2086 # the options are words
  (cd "$work/openssl" && ./Configure $win64_crypto_options --prefix="$prefix" --libdir=lib >"$work/configure.log" 2>&1 &&
     make -j "$(corvane_jobs)" build_libs >"$work/build.log" 2>&1 &&
     make install_dev >/dev/null 2>&1) || { tail -40 "$work"/*.log >&2; return 1; }
  touch "$prefix/.complete"
  rm -rf "$work"
  win64_log "libcrypto $version: installed in $prefix"
  echo "$prefix"
}
