# shellcheck shell=bash
# Corvane for 64-bit Windows: the cross-build with the cached Qt and libcrypto
# (deps.sh), the folder the setup program installs, and the setup program.
# Needs scripts/lib.sh and scripts/win64/deps.sh sourced first.
# shellcheck disable=SC2154 # win64_toolchain is deps.sh's

win64_objdump=x86_64-w64-mingw32-objdump
win64_objcopy=x86_64-w64-mingw32-objcopy

# Configures a Windows build folder: win64_configure DIR [cmake options...]
win64_configure() {
  local dir=$1; shift
  local qt crypto
  qt=$(win64_qt)
  crypto=$(win64_libcrypto)
  # CMake remembers where it found each Qt package: a folder configured
  # against another Qt (built with other options) would go on linking that one.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qF "Qt6_DIR:PATH=$qt/" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  # libcrypto is named directly (LIB_EAY is the name CMake's OpenSSL module
  # gives it for mingw-w64): the cross toolchain would look for it under the
  # mingw-w64 root only.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$win64_toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DOPENSSL_USE_STATIC_LIBS=ON -DOPENSSL_INCLUDE_DIR="$crypto/include" \
    -DLIB_EAY="$crypto/lib/libcrypto.a" -DCORVANE_BENCHMARKS=OFF \
    -DCORVANE_RELEASE_NOTES_TOOL="$(win64_release_notes_tool)" "$@" >/dev/null
}

# The release notes document is made by a tool that runs on this machine: a
# host build of it, in a folder of its own.
win64_release_notes_tool() {
  cmake -S . -B build-host-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF \
    -DCORVANE_BENCHMARKS=OFF >/dev/null
  cmake --build build-host-tools --target corvane-release-notes >/dev/null
  echo "$PWD/build-host-tools/tools/corvane-release-notes"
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
# widget style, TLS for the update check and the icon image formats. Corvane's
# own programs are signed once stripped when the build names a certificate.
win64_stage() {
  local build=$1 stage=$2 qt
  qt=$(win64_qt)
  rm -rf "$stage"
  cmake --install "$build" --prefix "$stage" >/dev/null
  local own=()
  mapfile -t own < <(win64_binaries "$stage")
  local kind
  for kind in platforms styles tls imageformats; do
    mkdir -p "$stage/$kind"
    cp "$qt/plugins/$kind"/*.dll "$stage/$kind/"
  done
  local pending=() folders=() file dll folder
  mapfile -t folders < <(win64_dll_folders)
  mapfile -t pending < <(win64_binaries "$stage")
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
  local before
  before=$(du -sb "$stage" | cut -f1)
  win64_strip "$stage" "$stage-debug"
  win64_sign "$build" "${own[@]}"
  echo "installed size: $(win64_megabytes "$before") MB before stripping," \
    "$(win64_megabytes "$(du -sb "$stage" | cut -f1)") MB stripped (debug information in $stage-debug)" >&2
}

# The programs and libraries in a folder and its sub-folders, one a line
# (further arguments go to find, -print0 for example).
win64_binaries() { find "$1" -type f \( -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' \) "${@:2}"; }

win64_megabytes() { awk -v bytes="$1" 'BEGIN { printf "%.1f", bytes / 1048576 }'; }

# Whether a Windows program or library carries debug information.
win64_has_debug_info() { "$win64_objdump" -h "$1" | grep -q ' \.debug_'; }

# Strips the debug information and unneeded symbols from every program and
# library in STAGE. What a crash report needs is kept in DEBUG, one
# FILE.debug for each, which the stripped file names (a debug link) so that
# a debugger finds it once it is put beside the file.
win64_strip() {
  local stage=$1 debug=$2 file name
  rm -rf "$debug"
  while IFS= read -r -d '' file; do
    name=${file#"$stage"/}
    if win64_has_debug_info "$file"; then
      mkdir -p "$(dirname "$debug/$name")"
      "$win64_objcopy" --only-keep-debug "$file" "$debug/$name.debug"
      "$win64_objcopy" --strip-unneeded --add-gnu-debuglink="$debug/$name.debug" "$file"
    else
      "$win64_objcopy" --strip-unneeded "$file"
    fi
  done < <(win64_binaries "$stage" -print0)
}

# The welcome and finish pages' picture, made from the product's icon: BMP
# in the size the setup program's pages show (164 by 314 pixels).
win64_wizard_bitmap() {
  local icon
  icon=$(mktemp --suffix=.png)
  rsvg-convert -w 112 -h 112 packaging/corvane.svg -o "$icon"
  convert -size 164x314 xc:'#0b2545' "$icon" -gravity north -geometry +0+72 -composite -type TrueColor "BMP3:$1"
  rm -f "$icon"
}

# One of the maker's addresses as the program names it (src/utils/product_links.h).
win64_product_link() { sed -n "s/.*$1 = \"\(.*\)\";/\1/p" src/utils/product_links.h; }

# Builds the setup program of a build folder's staged folder, signed with its
# uninstaller when the build names a certificate:
#   win64_setup_program BUILD STAGE OUTFILE [zlib]
# (zlib: a quicker, larger setup program, for tests).
win64_setup_program() {
  local build=$1 stage version outfile=$3 compressor=() signing=()
  if [ -n "${4:-}" ]; then compressor=(-DCOMPRESSOR="$4"); fi
  stage=$(realpath "$2")
  version=$(win64_version "$build")
  install_missing nsis librsvg2-bin imagemagick
  if win64_signs "$build"; then
    install_missing osslsigncode
    signing=(-DSIGN_SCRIPT="$PWD/scripts/win64/sign.sh")
  fi
  local list bitmap
  list=$(mktemp --suffix=.nsh)
  bitmap=$(mktemp --suffix=.bmp)
  win64_wizard_bitmap "$bitmap"
  # The uninstaller removes exactly what was installed, deepest first.
  (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | awk '{ print "Delete \"$INSTDIR\\" $0 "\"" }'
   cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | awk '{ print "RMDir \"$INSTDIR\\" $0 "\"" }') >"$list"
  win64_with_signing "$build" makensis -V2 -DVERSION="$version" -DVERSION_MAJOR="${version%%.*}" -DVERSION_MINOR="$((10#${version#*.}))" \
    -DSTAGE="$stage" -DOUTFILE="$(realpath -m "$outfile")" -DFILELIST="$list" -DWIZARD_BITMAP="$bitmap" \
    -DWEBSITE="$(win64_product_link MakerWebAddress)" -DDOWNLOADS="$(win64_product_link ProductDownloadPage)" \
    -DSUPPORT_EMAIL="$(win64_product_link SupportEmailAddress)" -DPRODUCT_INFO="$(realpath "$build/packaging/product.nsh")" \
    "${compressor[@]}" "${signing[@]}" packaging/windows/corvane.nsi >/dev/null
  rm -f "$list" "$bitmap"
}

# A setting of a build folder, from its cache: win64_setting BUILD NAME
win64_setting() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

# The version a build folder stamps.
win64_version() { win64_setting "$1" CORVANE_VERSION; }

# One of the product's texts that a build folder's programs state: PRODUCT, COMPANY or LEGAL_NOTICE.
win64_product_text() { sed -n "s/^!define $2 \"\(.*\)\"\$/\1/p" "$1/packaging/product.nsh"; }

# Whether a build folder names a code-signing certificate.
win64_signs() { [ -n "$(win64_setting "$1" CORVANE_SIGNING_CERTIFICATE)" ]; }

# Runs a command with the build folder's signing settings in the environment,
# as scripts/win64/sign.sh reads them (its password is the caller's
# CORVANE_SIGNING_PASSWORD): win64_with_signing BUILD COMMAND...
win64_with_signing() {
  local build=$1; shift
  CORVANE_SIGNING_CERTIFICATE=$(win64_setting "$build" CORVANE_SIGNING_CERTIFICATE) \
    CORVANE_TIMESTAMP_SERVER=$(win64_setting "$build" CORVANE_TIMESTAMP_SERVER) "$@"
}

# Signs the files with the certificate the build folder names; a build that
# names none signs nothing: win64_sign BUILD FILE...
win64_sign() {
  local build=$1; shift
  win64_signs "$build" || return 0
  install_missing osslsigncode
  win64_with_signing "$build" bash scripts/win64/sign.sh "$(win64_product_text "$build" PRODUCT)" \
    "$(win64_product_link MakerWebAddress)" "$@"
}
