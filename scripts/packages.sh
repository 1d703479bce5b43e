# Sourced by the other scripts: the Debian 12 packages that each job needs, and how to get the missing ones.
# shellcheck shell=bash disable=SC2034

BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  nlohmann-json3-dev libsqlitecpp-dev libsqlite3-dev libssl-dev ca-certificates
  fonts-inter fonts-material-design-icons-iconfont
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy xvfb xdotool nginx openssl)
STRESS_PACKAGES=(clang libclang-rt-14-dev)
# scripts/bench-server: the load, the trace of the server's syncs, and reading its database and its seed.
BENCH_SERVER_PACKAGES=(wrk linux-perf sqlite3 curl)

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: make sure that the equivalents of these are installed: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
