#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHIORIGO_TESTS=OFF -DSHIORIGO_BENCH=OFF >/dev/null
cmake --build build/release
if [ -x build/release/program/shiorigo ]; then
  exec build/release/program/shiorigo "$@"
fi
# Until the window exists: print next year's day list.
exec build/release/tools/export/shiorigo-export days "$@"
