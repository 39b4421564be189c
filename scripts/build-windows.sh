#!/usr/bin/env bash
# Cross-builds the core libraries, quill-list.exe and the Windows tests with
# Debian's mingw-w64, statically linked: build-windows.sh DIR [cmake options...]
# Where Wine is installed, ctest in DIR runs the tests under it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release)
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if command -v wine >/dev/null; then
  options+=(-DCMAKE_CROSSCOMPILING_EMULATOR=wine)
fi
cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
