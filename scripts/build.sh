#!/usr/bin/env bash
# Configures and builds one tree: build.sh DIR [cmake options...]
# Uses ccache when the machine has it, so rebuilds of several trees stay cheap.
set -euo pipefail
dir=$1; shift
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
