#!/usr/bin/env bash
# Rewrites the expected report examples/NAME.rpt of every example deck
# examples/NAME.dat, and its --strict report examples/NAME.strict.rpt, from
# the current program, with the run date and time of
# the banners replaced by DD-MMM-YY and HH:MM:SS (the end-to-end test masks
# them the same way), and the screenshot examples/NAME.png of its results
# page (headless Chromium, when installed).  Read every changed line (git diff
# examples/) against what the program is meant to print, and look at the
# screenshots, before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target bentdesign >/dev/null
for deck in examples/*.dat; do
  report="examples/$(basename "$deck" .dat).rpt"
  rm -f "$report"
  page=$(mktemp --suffix=.html)
  ./build/bentdesign "$deck" "$report" --html "$page" </dev/null
  strict="examples/$(basename "$deck" .dat).strict.rpt"
  rm -f "$strict"
  ./build/bentdesign "$deck" "$strict" --strict </dev/null
  sed -E -i \
    -e 's/^[0-9]{2}-[A-Z]{3}-[0-9]{2}( {33}KELMORA DEPARTMENT OF TRANSPORTATION)/DD-MMM-YY\1/' \
    -e 's/^[0-9]{2}:[0-9]{2}:[0-9]{2}( {21}TARNWELL)/HH:MM:SS\1/' "$report" "$strict"
  echo "wrote $report and $strict"
  if command -v chromium >/dev/null 2>&1; then
    # Tall enough for every problem's drawings and tables.
    height=$(( 400 + 200 * $(grep -c '<section' "$page") + 420 * $(grep -c '<figure' "$page") + 22 * $(grep -c '<tr>' "$page") ))
    profile=$(mktemp -d)
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
      --disable-component-update --disable-sync --user-data-dir="$profile" --hide-scrollbars \
      --window-size=1000,"$height" --screenshot="examples/$(basename "$deck" .dat).png" "file://$page" 2>/dev/null
    rm -rf "$profile"
    echo "wrote examples/$(basename "$deck" .dat).png"
  fi
  rm -f "$page"
done
