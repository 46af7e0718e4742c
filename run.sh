#!/usr/bin/env bash
# Installs what is missing, builds the calculator and opens it.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the calculator cannot open its window." >&2
    exit 1
fi
source scripts/dependencies.sh
install_missing_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target talvenor
exec build/main_window/talvenor
