# shellcheck shell=bash
# Shared by the set-up and test scripts: a report of the step that failed,
# and Debian packages installed on demand.

# Under set -e a failing command ends the script without a word; this names
# the script, line and command instead. errtrace carries the report into
# functions and subshells, so a failure deep in a helper says where it was.
set -o errtrace
corvane_report_failure() {
  local status=$1 command=$2 file=$3 line=$4
  echo "error: ${file}:${line}: '${command}' failed with status ${status}" >&2
}
trap 'corvane_report_failure $? "$BASH_COMMAND" "${BASH_SOURCE[0]:-?}" "$LINENO"' ERR

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs each named package that is not installed yet. Another apt run
# (an unattended upgrade on a machine just booted, say) may hold the lock for
# a while; waiting for it beats failing the whole command.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}" >/dev/null
  fi
}

# How many compile jobs to run: CORVANE_JOBS, else every core.
corvane_jobs() { echo "${CORVANE_JOBS:-$(nproc)}"; }
