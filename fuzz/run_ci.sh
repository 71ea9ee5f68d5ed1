#!/usr/bin/env bash
# Runs the deck fuzzer (built in build-fuzz) for a bounded time from the seed
# decks of the repository (fuzz/corpus/, the example decks, the test decks
# with the fuzz reproducers, the benchmark deck), with the card dictionary.
# The fuzzer grows a copy of them, never the repository's files.  A finding (a fault of the
# whole-run check, a sanitizer report, a crash, a timeout, a leak) fails the
# run: the log shows the fault lines and the reproducer, base64-encoded
# (save it with `base64 -d > repro.dat`, then run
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
done < <(find fuzz/corpus examples tests/decks bench -name '*.dat' -type f -print0 | sort -z)
status=0
build-fuzz/bent_fuzz_deck -dict=fuzz/deck.dict -max_len=8500 -timeout=30 -rss_limit_mb=4096 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" || status=$?
found=0
for f in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-* "$work"/slow-unit-*; do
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
