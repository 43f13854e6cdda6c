# Shared by ./run, ./test and .ci/run, which source it. Progress goes to standard error, so that
# standard output is the program's alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "moonleaf: $*" >&2; }

fail() {
  say "$@"
  exit 1
}

missing_packages() {
  local wanted
  mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/packages.txt" | sort)
  comm -23 <(printf '%s\n' "${wanted[@]}") <(
    dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "this is not Debian, so what packages.txt lists must be installed by hand"
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0

  say "installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; install those packages as root"
    as_root=(sudo)
  fi
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q)
  "${apt[@]}" update >&2 || say "could not refresh the package lists; trying those at hand"
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 ||
    fail "could not install the packages"
}

# One compiler per core, as far as there is a gigabyte of memory for each.
build_jobs() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET FOLDER [TARGET...]
build() (
  local preset=$1 folder=$2
  shift 2
  cd "$root"
  if [[ ! -f $folder/build.ninja ]]; then
    say "configuring $folder/; the first build takes a few minutes"
    cmake --preset "$preset" >&2 || fail "could not configure the build"
  fi
  say "building and packing the content"
  cmake --build "$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" -- "$@" >&2 ||
    fail "the build failed"
)

# run_tests PRESET [ctest options]
run_tests() (
  cd "$root"
  unset DISPLAY WAYLAND_DISPLAY
  SDL_AUDIODRIVER=dummy ctest -j "$(nproc)" --no-tests=error --preset "$@"
)
