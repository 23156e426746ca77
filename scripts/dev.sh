#!/usr/bin/env bash
# Development entry points:
#   scripts/dev.sh run [ARGS...]   install dependencies, build, start the app
#   scripts/dev.sh test            install dependencies, build, run every test
#   scripts/dev.sh build           build only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUILLORA_BUILD_DIR:-$root/build}"
jobs=$(nproc 2>/dev/null || echo 2)

step() { printf '\n== %s\n' "$*"; }

configure_and_build() {
  step "Checking Debian packages"
  "$root/scripts/install-deps.sh"
  step "Configuring ($build)"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  step "Building with $jobs jobs"
  cmake --build "$build" -j "$jobs"
}

cmd="${1:-run}"
shift || true
case "$cmd" in
  run)
    configure_and_build
    step "Starting Quillora"
    exec "$build/src/quillora" "$@"
    ;;
  build)
    configure_and_build
    ;;
  test)
    configure_and_build
    step "Running the tests"
    cd "$build"
    ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: scripts/dev.sh run|test|build" >&2
    exit 2
    ;;
esac
