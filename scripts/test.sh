#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#  1. the core libraries and their tests under AddressSanitizer and UBSan;
#  2. the reader/writer fuzzer for about a minute; the CSV round trip, the
#     link, the simulator and the transponder table fuzzers for half a
#     minute each; the CSV record reader for 20 seconds;
#  3. the whole project with warnings as errors, all tests (widgets on Qt's
#     offscreen platform, one smoke run on Xvfb);
#  4. the Windows build of the core and quill-list.exe, its tests under Wine,
#     those on a real line through COM6 and COM7, and an upload through COM5
#     timed beside the native one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/deps.sh

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
bash scripts/build.sh build/asan -DQUILL_CORE_ONLY=ON -DQUILL_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san"
(cd build/asan && ctest --output-on-failure --timeout 600 -j2 -L core)

echo "== fuzzing the list reader and writer, the CSV round trip and the CSV record reader"
CC=clang CXX=clang++ bash scripts/build.sh build/fuzz -DQUILL_CORE_ONLY=ON -DQUILL_FUZZ=ON
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/fuzz_list_roundtrip -max_total_time=60 -max_len=4096 -print_final_stats=1 \
  build/fuzz/corpus tests/table/fixtures 2>build/fuzz/fuzz.log || { tail -50 build/fuzz/fuzz.log; exit 1; }
tail -3 build/fuzz/fuzz.log
mkdir -p build/fuzz/csv-corpus
build/fuzz/fuzz/fuzz_csv_roundtrip -max_total_time=30 -max_len=4096 -print_final_stats=1 \
  build/fuzz/csv-corpus tests/table/fixtures 2>build/fuzz/csv.log || { tail -50 build/fuzz/csv.log; exit 1; }
tail -3 build/fuzz/csv.log
mkdir -p build/fuzz/csv-records-corpus
build/fuzz/fuzz/fuzz_csv_records -max_total_time=20 -max_len=4096 -print_final_stats=1 \
  build/fuzz/csv-records-corpus tests/table/fixtures 2>build/fuzz/csv-records.log || { tail -50 build/fuzz/csv-records.log; exit 1; }
tail -3 build/fuzz/csv-records.log

echo "== fuzzing the transponder table readers (dvbv5, legacy, satellites.xml)"
mkdir -p build/fuzz/corpus-fuzz_transponder_sources
build/fuzz/fuzz/fuzz_transponder_sources -max_total_time=30 -max_len=4096 -print_final_stats=1 \
  build/fuzz/corpus-fuzz_transponder_sources tests/transponders/fixtures tests/transponders/fixtures/tables \
  2>build/fuzz/transponders.log || { tail -50 build/fuzz/transponders.log; exit 1; }
tail -3 build/fuzz/transponders.log

echo "== fuzzing the link's operations and the simulator's parsers"
# Longer runs outside CI: scripts/fuzz.sh MINUTES, on the same corpora.
for target in fuzz_link_operations fuzz_sim_parsers; do
  mkdir -p "build/fuzz/corpus-$target"
  "build/fuzz/fuzz/$target" -max_total_time=30 -max_len=4096 -print_final_stats=1 \
    "build/fuzz/corpus-$target" 2>"build/fuzz/$target.log" || { tail -50 "build/fuzz/$target.log"; exit 1; }
  tail -3 "build/fuzz/$target.log"
done

echo "== build and test everything"
bash scripts/build.sh build/release
(cd build/release && ctest --output-on-failure --timeout 600 -j2)

echo "== Debian package: build it, unpack it into a temporary folder, check it"
bash scripts/check-package.sh build/release

echo "== Windows: the core and quill-list.exe cross-built, tested under Wine"
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null; then
  echo "SKIPPED the Windows step: it needs the mingw-w64 cross compiler" \
    "(g++-mingw-w64-x86-64-posix) and Wine (wine, wine64)."
else
  bash scripts/build-windows.sh build/windows
  # A throwaway Wine prefix, gone with its server afterwards.
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX WINEDEBUG=-all
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  wineboot -i >/dev/null 2>&1
  (cd build/windows && ctest --output-on-failure --timeout 300 -L windows)
  bash tests/win32/com_pair.sh build/windows
  bash tests/win32/com5_upload.sh build/windows build/release
fi
