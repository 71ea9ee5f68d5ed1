#!/usr/bin/env bash
# Rewrites the expected report examples/NAME.rpt of every example deck
# examples/NAME.dat from the current program, with the run date and time of
# the banners replaced by DD-MMM-YY and HH:MM:SS (the end-to-end test masks
# them the same way).  Read every changed line (git diff examples/) against
# what the program is meant to print before committing a regenerated report.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target bentdesign >/dev/null
for deck in examples/*.dat; do
  report="examples/$(basename "$deck" .dat).rpt"
  rm -f "$report"
  ./build/bentdesign "$deck" "$report" </dev/null
  sed -E -i \
    -e 's/^[0-9]{2}-[A-Z]{3}-[0-9]{2}( {33}KELMORA DEPARTMENT OF TRANSPORTATION)/DD-MMM-YY\1/' \
    -e 's/^[0-9]{2}:[0-9]{2}:[0-9]{2}( {21}TARNWELL)/HH:MM:SS\1/' "$report"
  echo "wrote $report"
done
