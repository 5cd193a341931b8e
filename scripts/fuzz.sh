#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while on its seed corpus in fuzz/corpus/<target>,
# plus the shipped files of data/ that fuzz/corpus/<target>.data names, one a line, and fails on
# any finding (a crash, undefined behaviour, a leak, a time-out or running out of
# memory) and on a target without a corpus. Inputs the run finds go to a scratch folder, never
# into the repository.
#   scripts/fuzz.sh [build folder, default build-fuzz] [seconds per target]
# Without a time, as CI runs it, each target runs for 30 seconds, and the targets that try the
# fewest inputs a second for longer, so that each tries some 100,000 inputs. With a time, every
# target runs for that long.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-fuzz}"
fixed_seconds="${2:-}"
default_seconds=30
# Inputs a second of processor time, measured on the sanitized build over runs of one to three
# minutes: code table about 820, card file about 380, solver about 7,400 (which reaches 100,000
# in the default time).
declare -A slow_seconds=([fuzz_code_table]=120 [fuzz_card_file]=240)
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

targets=()
for binary in "$build"/fuzz/fuzz_*; do
  [ -x "$binary" ] && targets+=("$(basename "$binary")")
done
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

failed=()
for target in "${targets[@]}"; do
  seeds=("$scratch/$target-shipped")
  mkdir -p "$scratch/$target" "$scratch/findings/$target" "${seeds[0]}"
  if [ -f "fuzz/corpus/$target.data" ]; then
    while IFS= read -r name; do
      [ -n "$name" ] && cp "data/$name" "${seeds[0]}/"
    done <"fuzz/corpus/$target.data"
  fi
  corpus="fuzz/corpus/$target"
  [ -d "$corpus" ] && seeds+=("$corpus")
  if [ -z "$(find "${seeds[@]}" -type f -print -quit)" ]; then
    echo "$target: no seed corpus in $corpus" >&2
    failed+=("$target")
    continue
  fi
  seconds="${fixed_seconds:-${slow_seconds[$target]:-$default_seconds}}"
  log="$scratch/$target.log"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$build/fuzz/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
       -print_final_stats=1 -artifact_prefix="$scratch/findings/$target/" \
       "$scratch/$target" "${seeds[@]}" >"$log" 2>&1; then
    runs="$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}' || true)"
    echo "$target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "$target: FINDING" >&2
    tail -n 60 "$log" >&2
    failed+=("$target")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
