# shellcheck shell=bash
# Corvane for 64-bit Windows: the cross-build with the cached Qt and libcrypto
# (deps.sh), the folder the setup program installs, and the setup program.
# Needs scripts/lib.sh and scripts/win64/deps.sh sourced first.
# shellcheck disable=SC2154 # win64_toolchain is deps.sh's

win64_objdump=x86_64-w64-mingw32-objdump

# Configures a Windows build folder: win64_configure DIR [cmake options...]
win64_configure() {
  local dir=$1; shift
  local qt crypto
  qt=$(win64_qt)
  crypto=$(win64_libcrypto)
  # libcrypto is named directly (LIB_EAY is the name CMake's OpenSSL module
  # gives it for mingw-w64): the cross toolchain would look for it under the
  # mingw-w64 root only.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$win64_toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DOPENSSL_USE_STATIC_LIBS=ON -DOPENSSL_INCLUDE_DIR="$crypto/include" \
    -DLIB_EAY="$crypto/lib/libcrypto.a" -DSSL_EAY="$crypto/lib/libssl.a" -DCORVANE_BENCHMARKS=OFF "$@" >/dev/null
}

# Where the DLLs that Corvane and Qt load come from: Qt's own, and the
# mingw-w64 C++ runtime that Qt's plugins load.
win64_dll_folders() {
  echo "$(win64_qt)/bin"
  dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
  echo /usr/x86_64-w64-mingw32/lib
}

# The DLLs a Windows program or library loads by name, one a line.
win64_imports() { "$win64_objdump" -p "$1" | awk '/DLL Name:/ { print $3 }'; }

# Puts the installed program and every DLL and Qt plugin it needs into STAGE.
# The DLLs are found by following the imports of the programs and plugins;
# the plugin kinds are those Corvane uses: the windows platform, the native
# widget style, TLS for the update check and the icon image formats.
win64_stage() {
  local build=$1 stage=$2 qt
  qt=$(win64_qt)
  rm -rf "$stage"
  cmake --install "$build" --prefix "$stage" >/dev/null
  local kind
  for kind in platforms styles tls imageformats; do
    mkdir -p "$stage/$kind"
    cp "$qt/plugins/$kind"/*.dll "$stage/$kind/"
  done
  local pending=() folders=() file dll folder
  mapfile -t folders < <(win64_dll_folders)
  mapfile -t pending < <(find "$stage" -iname '*.exe' -o -iname '*.dll')
  while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}; pending=("${pending[@]:1}")
    for dll in $(win64_imports "$file"); do
      [ -f "$stage/$dll" ] && continue
      for folder in "${folders[@]}"; do
        if [ -f "$folder/$dll" ]; then
          cp "$folder/$dll" "$stage/"
          pending+=("$stage/$dll")
          break
        fi
      done
    done
  done
}

# Builds the setup program of the staged folder: win64_setup_program STAGE VERSION OUTFILE [zlib]
# (zlib: a quicker, larger setup program, for tests).
win64_setup_program() {
  local stage version=$2 outfile=$3 compressor=()
  if [ -n "${4:-}" ]; then compressor=(-DCOMPRESSOR="$4"); fi
  stage=$(realpath "$1")
  install_missing nsis
  local list
  list=$(mktemp --suffix=.nsh)
  # The uninstaller removes exactly what was installed, deepest first.
  (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | awk '{ print "Delete \"$INSTDIR\\" $0 "\"" }'
   cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | awk '{ print "RMDir \"$INSTDIR\\" $0 "\"" }') >"$list"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$(realpath -m "$outfile")" \
    -DFILELIST="$list" "${compressor[@]}" packaging/windows/corvane.nsi >/dev/null
  rm -f "$list"
}

# The version a build folder stamps, from its cache.
win64_version() { sed -n 's/^CORVANE_VERSION:STRING=//p' "$1/CMakeCache.txt"; }
