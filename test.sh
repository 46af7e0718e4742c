#!/usr/bin/env bash
# Builds everything and runs every test headless. With --sanitize, does the same in a second
# tree built with AddressSanitizer and UndefinedBehaviorSanitizer; with --sanitize=thread, in a
# third built with ThreadSanitizer, where any race it reports fails the test that met it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
install_missing_packages

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=Release)
run=()
case "${1:-}" in
"") ;;
--sanitize)
    build_dir=build-sanitize
    cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENOR_SANITIZE=ON)
    ;;
--sanitize=thread)
    build_dir=build-thread-sanitize
    cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENOR_SANITIZE_THREAD=ON)
    export TSAN_OPTIONS="suppressions=$PWD/tests/thread_sanitizer.supp halt_on_error=1"
    # GCC 12's ThreadSanitizer dies at start ("unexpected memory mapping") when the kernel
    # randomises mappings by more than 28 bits, so there the build and the tests (the test
    # discovery runs them too) go without randomisation, which every child inherits.
    # Where the setting cannot be read, the worst is assumed.
    if [ "$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 32)" -gt 28 ]; then
        run=(setarch "$(uname -m)" --addr-no-randomize)
    fi
    ;;
*)
    echo "usage: $0 [--sanitize | --sanitize=thread]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
"${run[@]}" cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
"${run[@]}" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
