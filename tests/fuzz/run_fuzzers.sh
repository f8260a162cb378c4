#!/usr/bin/env bash
# Runs every libFuzzer program for FUZZ_SECONDS (default 60) each, seeded with
# the example diagrams and the kept cases. Crash reproducers land in
# BUILD/artifacts/TARGET/; copy them into tests/fuzzcases/TARGET/ once fixed.
# Usage: run_fuzzers.sh [BUILD] [TARGET...]
set -euo pipefail
build=${1:-build-fuzz}
shift || true
only=" $* "
seconds=${FUZZ_SECONDS:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
for program in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  target=$(basename "$program"); target=${target#fuzz_}
  if [ "$only" != "  " ] && [[ "$only" != *" $target "* ]]; then continue; fi
  corpus="$build/corpus/$target"; artifacts="$build/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  cp -n "$root"/examples/*.tubx "$corpus"/ 2>/dev/null || true
  cp -n "$root"/tests/fuzzcases/"$target"/* "$corpus"/ 2>/dev/null || true
  if [ "$target" = object_line ]; then
    cat "$root"/examples/*.tubx | tr -d '\r' | grep -a 'OBJECT BEGIN' | head -200 | split -l 1 - "$corpus/line-" || true
  fi
  if [ "$target" = panel_round_trip ]; then
    # Two zero bytes: the line's own panel, no edits.
    n=0
    cat "$root"/examples/*.tubx | tr -d '\r' | grep -a 'OBJECT BEGIN' | head -200 | while IFS= read -r line; do
      n=$((n + 1)); printf '\0\0%s' "$line" > "$corpus/line-$n"
    done || true
  fi
  echo "== $target: $seconds s"
  "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
    -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" 2>&1 | grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss|==.*ERROR|SUMMARY)|cov:' | tail -4
done
