#!/usr/bin/env bash
# Set-up, build and run in one step.
#   ./build.sh run    install what is missing, build, run fxhost on its sample drawing
#   ./build.sh test   the same build, then every test, also under the sanitizers
#   ./build.sh build  build only
#   ./build.sh fuzz [seconds]  the libFuzzer target (clang) over tests/fuzz/corpus,
#                     300 seconds unless told; new inputs it finds go to the corpus
#   ./build.sh fuzz-dxf [seconds]  the same for the DXF reader, over tests/fuzz/dxf_corpus
# BUILD_DIR and ASAN_BUILD_DIR choose the build folders (build, build-asan).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config qtbase5-dev qtbase5-dev-tools qttools5-dev-tools
          libgtest-dev libgmock-dev libbenchmark-dev libpolyclipping-dev libdxflib-dev)
# For the tests only: the independent DXF reader the oracle test holds fxhost against.
TEST_PACKAGES=(python3-ezdxf)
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

configure() {  # dir, extra cmake args...
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -G Ninja -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
}

build() {  # dir, extra cmake args...
  local dir=$1; shift
  configure "$dir" "$@"
  cmake --build "$dir" -j "$JOBS"
}

run_tests() {  # dir
  ctest --test-dir "$1" --output-on-failure -j "$JOBS" --timeout 300
}

cmd=${1:-run}
shift || true
case "$cmd" in
  build)
    install_packages
    build "$BUILD_DIR"
    ;;
  run)
    install_packages
    build "$BUILD_DIR"
    "$BUILD_DIR/bin/fxhost" "$@"
    ;;
  test)
    install_packages "${TEST_PACKAGES[@]}"
    build "$BUILD_DIR"
    run_tests "$BUILD_DIR"
    build "$ASAN_BUILD_DIR" -DKESTRELON_SANITIZE=ON -DKESTRELON_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      run_tests "$ASAN_BUILD_DIR"
    ;;
  fuzz|fuzz-dxf)
    install_packages clang libclang-rt-14-dev
    FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
    CC=clang CXX=clang++ build "$FUZZ_BUILD_DIR" -DKESTRELON_FUZZ=ON -DKESTRELON_BENCH=OFF \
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
