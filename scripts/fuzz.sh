#!/usr/bin/env bash
# Fuzzing for longer than CI does: fuzz.sh MINUTES [TARGET...]
# Runs every fuzz target (or the ones named) for MINUTES each, one after the
# other, on the corpora under build/fuzz that CI's short runs use too, so
# each run goes on from what the last one found. Prints per target the runs,
# the speed and any crash; a crashing input is kept under build/fuzz/crashes.
# The exit status is 1 when any target crashed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
minutes=${1:-}
if [[ ! $minutes =~ ^[0-9]+$ ]] || ((minutes < 1)); then
  echo "usage: scripts/fuzz.sh MINUTES [TARGET...]" >&2
  exit 64
fi
shift
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_list_roundtrip fuzz_csv_roundtrip fuzz_csv_records fuzz_link_operations
           fuzz_sim_parsers fuzz_transponder_sources)
fi

if [[ ! -f build/fuzz/build.ninja ]]; then
  CC=clang CXX=clang++ bash scripts/build.sh build/fuzz -DQUILL_CORE_ONLY=ON -DQUILL_FUZZ=ON
else
  cmake --build build/fuzz --target "${targets[@]}"
fi

# The corpus folder of each target (CI's names) and its seeds.
corpus_of() {
  case $1 in
    fuzz_list_roundtrip) echo build/fuzz/corpus ;;
    fuzz_csv_roundtrip) echo build/fuzz/csv-corpus ;;
    fuzz_csv_records) echo build/fuzz/csv-records-corpus ;;
    *) echo "build/fuzz/corpus-$1" ;;
  esac
}
seeds_of() {
  case $1 in
    fuzz_list_roundtrip | fuzz_csv_roundtrip | fuzz_csv_records) echo tests/table/fixtures ;;
    fuzz_transponder_sources) echo tests/transponders/fixtures tests/transponders/fixtures/tables ;;
  esac
}

mkdir -p build/fuzz/crashes
crashed=0
for target in "${targets[@]}"; do
  corpus=$(corpus_of "$target")
  mkdir -p "$corpus"
  log="build/fuzz/$target-long.log"
  before=$(find "$corpus" -type f | wc -l)
  echo "== $target for $minutes min (corpus $corpus: $before inputs)"
  status=0
  # shellcheck disable=SC2046 # no seeds: no argument
  "build/fuzz/fuzz/$target" -max_total_time=$((minutes * 60)) -max_len=4096 -timeout=60 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$target-" \
    "$corpus" $(seeds_of "$target") 2>"$log" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  after=$(find "$corpus" -type f | wc -l)
  echo "   ${runs:-?} runs, ${speed:-?} runs/s, corpus $before -> $after inputs"
  if ((status != 0)); then
    crashed=1
    echo "   CRASH (exit $status); input and reason:"
    grep -E "^(==[0-9]+==ERROR|invariant broken|SUMMARY|artifact_prefix=|Test unit written to)" "$log" | sed 's/^/   /' || true
    echo "   the whole log: $log"
  fi
done
exit $crashed
