#!/usr/bin/env bash
# The first, fast step of the test command: shellcheck over every script (the
# tests' too), and each cached-dependency lookup of the Windows leg run
# against the cache states a first run meets (no cache folder, an empty one, a
# build that stopped half-way) and a finished build, without building anything.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_missing shellcheck qt6-base-dev

mapfile -t scripts < <(find scripts tests .ci -type f \( -name '*.sh' -o -path .ci/run \) | sort)
shellcheck -x -P SCRIPTDIR -P scripts -P scripts/win64 "${scripts[@]}"

failures=0
fail() { echo "scripts: $*" >&2; failures=$((failures + 1)); }

# Runs one dependency function in a fresh shell, as the test command does,
# against the cache folder $2. Anything it would build stops at the first
# build step with status 42, so "42" means "the lookup found nothing and went
# on to build", which is right for every state but a finished build.
# The source versions libcrypto is keyed by are what apt lists, which a first
# run knows only after its lookup: the checks use two fixed ones.
lookup() {
  CORVANE_CACHE=$2 bash -c 'set -euo pipefail; source scripts/lib.sh; source scripts/win64/deps.sh
    win64_libcrypto_versions() { printf "%s\n" 3.0.1-1 3.0.0-1; }
    install_missing() { :; }
    win64_enable_sources() { exit 42; }
    "$1"' lookup "$1"
}

# Makes the folder that a build of $1 installs into, finished or not; prints it.
fake_build() {
  local prefix
  prefix=$(CORVANE_CACHE=$2 bash -c 'set -euo pipefail; source scripts/lib.sh; source scripts/win64/deps.sh
    win64_libcrypto_versions() { printf "%s\n" 3.0.1-1 3.0.0-1; }
    case $1 in
      win64_qt) win64_qt_prefix ;;
      win64_libcrypto) win64_libcrypto_prefix 3.0.1-1 ;;
    esac' fake_build "$1")
  mkdir -p "$prefix"
  if [ "$3" = finished ]; then touch "$prefix/.complete"; fi
  # Beside a finished libcrypto, one of an older listed version: the lookup
  # must take the newer.
  if [ "$1" = win64_libcrypto ] && [ "$3" = finished ]; then
    mkdir -p "${prefix/3.0.1-1/3.0.0-1}"
    touch "${prefix/3.0.1-1/3.0.0-1}/.complete"
  fi
  echo "$prefix"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for function in win64_qt win64_libcrypto; do
  for state in missing empty half-built finished; do
    cache=$scratch/$function-$state
    expected=""
    case $state in
      missing) ;;
      empty) mkdir -p "$cache" ;;
      half-built) fake_build "$function" "$cache" half >/dev/null ;;
      finished) expected=$(fake_build "$function" "$cache" finished) ;;
    esac
    status=0
    printed=$(lookup "$function" "$cache" 2>"$scratch/stderr") || status=$?
    if [ -n "$expected" ]; then
      if [ "$status" -ne 0 ] || [ "$printed" != "$expected" ]; then
        fail "$function with the cache $state gave status $status and '$printed', not $expected"
      fi
    elif [ "$status" -ne 42 ]; then
      fail "$function with the cache $state stopped with status $status before building: $(cat "$scratch/stderr")"
    fi
    # A lookup is quiet: an error line from it would send a user hunting.
    if [ -s "$scratch/stderr" ]; then
      fail "$function with the cache $state printed: $(cat "$scratch/stderr")"
    fi
  done
done

# The test emulator of the Windows leg, on a fake wine whose first run fails
# with $1 on its error stream: the client error of Wine alone earns a second run.
emulate() {
  local fake=$scratch/fake-wine
  mkdir -p "$fake"
  rm -f "$fake/runs"
  cat >"$fake/wine" <<FAKE
#!/usr/bin/env bash
echo run >>"$fake/runs"
[ "\$(wc -l <"$fake/runs")" -gt 1 ] && exit 0
echo "\$1" >&2
exit 3
FAKE
  chmod +x "$fake/wine"
  local status=0
  PATH=$fake:$PATH bash scripts/win64/wine_test.sh "$1" >/dev/null 2>&1 || status=$?
  echo "$status $(wc -l <"$fake/runs")"
}
[ "$(emulate 'wine client error:4f4: write: Bad file descriptor')" = "0 2" ] ||
  fail "the Windows test emulator did not run the test again after Wine lost its server"
[ "$(emulate 'Expected equality of these values')" = "3 1" ] ||
  fail "the Windows test emulator hid a test's own failure"

[ "$failures" -eq 0 ] || exit 1
echo "scripts: shellcheck clean; the Windows dependency lookups work on a missing, empty, half-built and finished cache; the Windows test emulator repeats only a run Wine broke"
