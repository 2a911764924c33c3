#!/usr/bin/env bash
# What a planting report and a frost-date lookup cost over starting a process: `plotmere report`
# (for a table crop, and for a library crop found by another of its names) and `plotmere frost`
# (one pass over the 3,828 built-in stations) as whole processes against
# /bin/true, in the same hyperfine run. The goal is within 2 ms of /bin/true at the median for
# each; the verdict is printed, not turned into a status, since a loaded machine moves the figures.
# The libraries of a PDF chart are loaded only for one: linked, librsvg alone adds about 10 ms.
set -euo pipefail

plotmere=${PLOTMERE:-build/plotmere}
if [[ ! -x $plotmere ]]; then
  echo "bench/commands.sh: no program at $plotmere (make builds it; PLOTMERE names another)" >&2
  exit 1
fi
results=$(mktemp)
trap 'rm -f "$results"' EXIT

report="$plotmere report tomatoes 100 --last-frost 2027-04-20 --first-frost 2027-10-15"
library="$plotmere report swiss chard 100 --last-frost 2027-04-20 --first-frost 2027-10-15"
frost="$plotmere frost 43.07,-89.40 --count 20"
hyperfine --shell=none --warmup 50 --runs 1000 --output=pipe --export-json "$results" \
  --command-name "plotmere report" "$report" \
  --command-name "plotmere report library" "$library" --command-name "plotmere frost" "$frost" \
  --command-name "/bin/true" /bin/true

/usr/bin/python3 - "$results" <<'PYTHON'
import json, sys
runs = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
true = runs["/bin/true"]["median"]
for name in ("plotmere report", "plotmere report library", "plotmere frost"):
    median = runs[name]["median"]
    over = (median - true) * 1000
    verdict = "goal met" if over <= 2 else "goal missed (a busy machine can do that; try again)"
    print(f"median: {name} {median * 1000:.3f} ms, /bin/true {true * 1000:.3f} ms, "
          f"{over:.3f} ms more; within 2 ms is the goal: {verdict}")
PYTHON

if readelf -d "$plotmere" | grep -q -E -i 'rsvg|cairo'; then
  echo "plotmere links librsvg or cairo: every start pays for loading them" >&2
  exit 1
fi
echo "plotmere links neither librsvg nor cairo"
