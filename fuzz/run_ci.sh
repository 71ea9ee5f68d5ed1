#!/usr/bin/env bash
# Runs the deck fuzzer (built in build-fuzz) for a bounded time from the seed
# decks of the repository (fuzz/corpus/, the example decks, the test decks
# with the fuzz reproducers, the largest-bent benchmark deck), with the card
# dictionary.  The benchmark's pathological column deck is left out: under the
# sanitizers and the coverage instrumentation one run of it takes 10 to 20 s,
# which would spend the bounded time on one deck (fuzz/corpus/column_limit.dat
# reaches the same column search limit in a small deck).
# The fuzzer grows a copy of them, never the repository's files.  A finding (a
# fault of the whole-run check, a sanitizer report, a crash, a leak, a deck
# that runs past the 60 s hang guard) fails the run; a deck that is merely
# slow is not a fault here (the benchmark measures speed).  The log shows the
# fault lines and the reproducer, base64-encoded (save it with `base64 -d > repro.dat`, then run
# `build-fuzz/bent_fuzz_deck repro.dat` or `bentdesign repro.dat out.rpt`).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-90}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
n=0
while IFS= read -r -d '' deck; do
  n=$((n + 1))
  cp "$deck" "$work/corpus/seed$n-$(basename "$deck")"
done < <(find fuzz/corpus examples tests/decks bench -name '*.dat' -type f \
  ! -path bench/pathological_columns.dat -print0 | sort -z)
status=0
build-fuzz/bent_fuzz_deck -dict=fuzz/deck.dict -max_len=8500 -timeout=60 -report_slow_units=60 -rss_limit_mb=4096 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" || status=$?
found=0
for f in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*; do
  [ -e "$f" ] || continue
  found=1
  echo "fuzz reproducer $(basename "$f") ($(wc -c <"$f") bytes), base64:"
  base64 "$f"
done
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  echo "deck fuzzer: finding (exit status $status)"
  exit 1
fi
echo "deck fuzzer: no finding in ${seconds} s"
