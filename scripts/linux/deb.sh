# shellcheck shell=bash
# The Debian package of a Linux build, made with dpkg-deb from a staged
# `cmake --install`: deb_package BUILD writes BUILD/corvane_<version>_amd64.deb
# and prints its path. The binaries are stripped; the dependencies are what
# dpkg-shlibdeps finds the binaries need, plus Qt's platform plugins, which
# the desktop program loads at run time and so no binary names.

# A maker's address as the program names it (src/utils/product_links.h).
deb_product_link() { sed -n "s/.*$1 = \"\(.*\)\";/\1/p" src/utils/product_links.h; }

deb_version() { sed -n 's/^CORVANE_VERSION:[A-Z]*=//p' "$1/CMakeCache.txt"; }

# The licence of packaging/windows/license.txt as a machine-readable copyright file.
deb_copyright() {
  local licence
  licence=$(sed 's/^$/./; s/^/ /' packaging/windows/license.txt)
  sed -e "s|@SUPPORT_EMAIL@|$(deb_product_link SupportEmailAddress)|" -e "s|@WEBSITE@|$(deb_product_link MakerWebAddress)|" \
    packaging/linux/copyright | awk -v licence="$licence" '$0 == "@LICENSE@" { print licence; next } { print }'
}

# A native package's change log: one entry for the version, dated by the last commit.
deb_changelog() {
  local version=$1 date
  date=$(date -R -u -d "@${SOURCE_DATE_EPOCH}")
  printf 'corvane (%s) unstable; urgency=medium\n\n  * Corvane %s: see /usr/share/doc/corvane/Corvane_Release.pdf.\n\n -- Quillfen <%s>  %s\n' \
    "$version" "$version" "$(deb_product_link SupportEmailAddress)" "$date"
}

# "shlibs:Depends=..." of the staged binaries, from dpkg-shlibdeps, which
# wants a debian/control to stand in.
deb_library_dependencies() {
  local stage scratch binaries=()
  stage=$(realpath "$1")
  scratch=$(mktemp -d)
  mkdir "$scratch/debian"
  printf 'Source: corvane\n\nPackage: corvane\nArchitecture: amd64\n' >"$scratch/debian/control"
  mapfile -t binaries < <(find "$stage/usr" -type f \( -perm -u+x -o -name '*.so' \))
  # It would rather find them under debian/<package>, which says nothing about what they need.
  (cd "$scratch" && dpkg-shlibdeps -O "${binaries[@]/#/-e}" 2> >(grep -v 'should already be installed' >&2)) |
    sed -n 's/^shlibs:Depends=//p'
  rm -rf "$scratch"
}

deb_package() {
  local build=$1 version stage package depends
  version=$(deb_version "$build")
  stage=$build/deb-stage
  package=$build/corvane_${version}_amd64.deb
  # The last commit dates the change log and the package's files, so that a
  # second build of the same sources gives the same package.
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
  export SOURCE_DATE_EPOCH
  rm -rf "$stage"
  (umask 022 && DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null)
  gzip -9n "$stage/usr/share/man/man1/corvane.1"
  (umask 022 && deb_copyright >"$stage/usr/share/doc/corvane/copyright" &&
    deb_changelog "$version" | gzip -9n >"$stage/usr/share/doc/corvane/changelog.gz")
  depends=$(deb_library_dependencies "$stage")
  [ -n "$depends" ] || { echo "deb: dpkg-shlibdeps found no dependency" >&2; return 1; }
  mkdir -m 755 "$stage/DEBIAN"
  (cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
  cat >"$stage/DEBIAN/control" <<CONTROL
Package: corvane
Version: $version
Architecture: amd64
Maintainer: Quillfen <$(deb_product_link SupportEmailAddress)>
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends, qt6-qpa-plugins
Recommends: xdg-utils
Suggests: wine, pkexec
Section: science
Priority: optional
Homepage: $(deb_product_link MakerWebAddress)
Description: survey project set-up for the Quillfen companion programs
 Corvane lets a survey crew describe a seismic or marine-survey project once
 (its name, acquisition system, project folder and the folders and numbers
 each program needs) and then writes the project file of every ticked
 companion program with that program's defaults, creates the project's data
 folders and starts the companion programs, which run under Wine.
 .
 The package holds the desktop program and the corvane command line.
CONTROL
  chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
  find "$stage" -newermt "@$SOURCE_DATE_EPOCH" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null
  echo "$package"
}
