#!/usr/bin/env bash
# How a plan's calendar export grows with the plan: `plotmere plan --format ics` on plans of
# 100, 1,000 and 10,000 rows, timed by hyperfine in one run so that the growth shows. The goal is
# well under a second at 10,000 rows, and time in proportion to the rows.
set -euo pipefail

plotmere=${PLOTMERE:-build/plotmere}
if [[ ! -x $plotmere ]]; then
  echo "bench/plan.sh: no program at $plotmere (make builds it; PLOTMERE names another)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A plan of N rows going round the crops, a fall sowing on every crop that has one, a note on
# each row, and a crop of the user's own.
make_plan() {
  local rows=$1
  /usr/bin/python3 - "$rows" <<'PYTHON'
import sys
crops = ["snap beans", "beets", "broccoli", "cabbage", "carrots", "corn", "cucumbers",
         "eggplant", "lettuce", "muskmelons", "onions", "peas", "peppers", "potatoes",
         "radishes", "spinach", "summer squash", "winter squash", "tomatoes", "kale"]
fall = {"beets", "broccoli", "cabbage", "carrots", "lettuce", "peas", "radishes", "spinach",
        "kale"}
print('name = "bench"\nlast_spring_frost = 2027-04-20\nfirst_fall_frost = 2027-10-15\n')
print('[[crop]]\nname = "KALE"\nseed_ounces = 0.01\nspacing = "12-18"\nyield_per_10_feet = 10\n'
      'seed_to_harvest = "8"\nspring_start = 4\ntransplant_weeks = 4\n'
      'transplant_to_harvest = 6\nharvest_weeks = 8\nfall_start = 10\n')
for i in range(int(sys.argv[1])):
    crop = crops[i % len(crops)]
    print(f'[[row]]\ncrop = "{crop}"\nlength = {5 + i % 40}\nnote = "bed {i // 20 + 1}, row {i % 20 + 1}"')
    if crop in fall:
        print("fall = true")
PYTHON
}

commands=()
for rows in 100 1000 10000; do
  make_plan "$rows" > "$work/plan-$rows.toml"
  commands+=(--command-name "$rows rows" "$plotmere plan $work/plan-$rows.toml --format ics -o /dev/null")
done

SOURCE_DATE_EPOCH=1800000000 hyperfine --shell=none --warmup 3 --min-runs 10 \
  --export-json "$work/results.json" "${commands[@]}"

/usr/bin/python3 - "$work/results.json" <<'PYTHON'
import json, sys
runs = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
for name, median in runs.items():
    print(f"median: {name} {median * 1000:.1f} ms")
big = runs["10000 rows"]
print(f"10,000 rows over 1,000 rows: {big / runs['1000 rows']:.1f} times (goal: about 10)")
sys.exit(0 if big < 1.0 else 1)
PYTHON
