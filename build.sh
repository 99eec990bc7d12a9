#!/usr/bin/env bash
# Set-up, build and run in one step.
#   ./build.sh run    install what is missing, build, run fxhost on its sample drawing
#   ./build.sh test   the same build, then every test, also under the sanitizers
#   ./build.sh build  build only
#   ./build.sh fuzz [seconds]  the libFuzzer target (clang) over tests/fuzz/corpus,
#                     300 seconds unless told; new inputs it finds go to the corpus
#   ./build.sh fuzz-dxf [seconds]  the same for the DXF reader, over tests/fuzz/dxf_corpus
# BUILD_DIR and ASAN_BUILD_DIR choose the build folders (build, build-asan).
# run and test end with a table of the time each phase took. Builds compile
# through ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ ccache pkg-config qtbase5-dev qtbase5-dev-tools qttools5-dev-tools libqt5svg5-dev
          libgtest-dev libgmock-dev libbenchmark-dev libpolyclipping-dev libdxflib-dev)
# For the tests only: the independent DXF reader the oracle test holds fxhost
# against; dpkg-shlibdeps and file, with which cpack finds the Debian
# packages' dependencies.
TEST_PACKAGES=(python3-ezdxf dpkg-dev file)
BUILD_DIR=${BUILD_DIR:-build}
ASAN_BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }
}

# Each phase's name and seconds, printed as a table on standard error when
# the script ends (also when a phase fails: the table then stops at it).
PHASES=()
SECONDS_TAKEN=()
phase() {  # name, command... (each command of a phase returns its status)
  local name=$1; shift
  local start=$EPOCHREALTIME status=0
  "$@" || status=$?
  [ $status -eq 0 ] || name="$name (failed)"
  PHASES+=("$name")
  SECONDS_TAKEN+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')")
  return $status
}
print_phases() {
  [ ${#PHASES[@]} -eq 0 ] && return
  local total=0 i
  exec >&2
  echo
  printf '%-28s %9s\n' phase seconds
  for i in "${!PHASES[@]}"; do
    printf '%-28s %9s\n' "${PHASES[$i]}" "${SECONDS_TAKEN[$i]}"
    total=$(awk -v a="$total" -v b="${SECONDS_TAKEN[$i]}" 'BEGIN { printf "%.1f", a + b }')
  done
  printf '%-28s %9s\n' total "$total"
}

# ccache, once the packages are in: it keys files by their path below
# CCACHE_BASEDIR, so with the checkout's root there clones and worktrees of
# the project share their hits. The build folder is no part of the key
# (debug information then names the folder of the build that filled it).
LAUNCHER=()
use_ccache() {
  command -v ccache >/dev/null 2>&1 || return 0
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  # Precompiled headers are cached only when their macros and the time
  # macros are left out of the key.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

configure() {  # dir, extra cmake args...
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -G Ninja -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" "$@"
  fi
}

build() {  # label, dir, [--target names...], extra cmake args...
  local label=$1 dir=$2; shift 2
  local targets=()
  if [ "${1:-}" = --target ]; then
    shift
    while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do targets+=("$1"); shift; done
  fi
  use_ccache
  phase "$label configure" configure "$dir" "$@"
  phase "$label build" cmake --build "$dir" -j "$JOBS" ${targets[@]+--target "${targets[@]}"}
}

run_tests() {  # dir
  ctest --test-dir "$1" --output-on-failure -j "$JOBS" --timeout 300
}

cmd=${1:-run}
shift || true
case "$cmd" in
  build)
    install_packages
    build release "$BUILD_DIR"
    ;;
  run)
    trap print_phases EXIT
    phase packages install_packages
    # What fxhost runs: the host, the module and its catalogues (test builds the rest).
    build release "$BUILD_DIR" --target fxhost translations
    "$BUILD_DIR/bin/fxhost" "$@"
    ;;
  test)
    trap print_phases EXIT
    phase packages install_packages "${TEST_PACKAGES[@]}"
    build release "$BUILD_DIR"
    phase "release tests" run_tests "$BUILD_DIR"
    build sanitizer "$ASAN_BUILD_DIR" -DKESTRELON_SANITIZE=ON -DKESTRELON_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      phase "sanitizer tests" run_tests "$ASAN_BUILD_DIR"
    ;;
  fuzz|fuzz-dxf)
    install_packages clang libclang-rt-14-dev
    FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
    CC=clang CXX=clang++ build fuzz "$FUZZ_BUILD_DIR" -DKESTRELON_FUZZ=ON -DKESTRELON_BENCH=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
    seconds=${1:-300}
    # The DXF target starts from whole drawings, longer than libFuzzer's default limit.
    if [ "$cmd" = fuzz ]; then set -- fuzz_setters tests/fuzz/corpus; else set -- fuzz_dxf tests/fuzz/dxf_corpus -max_len=100000; fi
    ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$FUZZ_BUILD_DIR/bin/$1" -max_total_time="$seconds" -timeout=20 "${@:3}" "$2"
    ;;
  *)
    echo "usage: $0 run|test|build|fuzz|fuzz-dxf [seconds]" >&2
    exit 2
    ;;
esac
