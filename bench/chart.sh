#!/usr/bin/env bash
# How long `plotmere chart` takes for a plan of 1,000 rows, as text, as SVG and as a PDF of 40
# pages, each as a whole process. The goal is well under a second for text and SVG (a tenth of
# one counts as met) and under a second for the PDF, which loads librsvg and cairo and draws
# every page; the verdict is printed, not turned into a status, since a loaded machine moves the
# figures.
set -euo pipefail

plotmere=${PLOTMERE:-build/plotmere}
if [[ ! -x $plotmere ]]; then
  echo "bench/chart.sh: no program at $plotmere (make builds it; PLOTMERE names another)" >&2
  exit 1
fi
plotmere=$(realpath "$plotmere")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

crops=("snap beans" "pole beans" "lima beans" beets broccoli cabbage carrots corn cucumbers
       eggplant lettuce muskmelons onions peas peppers potatoes pumpkins radishes spinach
       "summer squash" "winter squash" tomatoes watermelons)
fall_crops=" beets broccoli cabbage carrots lettuce peas radishes spinach "
{
  echo 'name = "bench"'
  echo 'last_spring_frost = 2027-04-20'
  echo 'first_fall_frost = 2027-10-15'
  for ((row = 0; row < 1000; ++row)); do
    crop=${crops[row % ${#crops[@]}]}
    printf '\n[[row]]\ncrop = "%s"\nlength = %d\n' "$crop" $((5 + row % 50))
    if [[ $fall_crops == *" $crop "* ]]; then echo 'fall = true'; fi
  done
} > "$folder/plan.toml"

cd "$folder"
"$plotmere" chart plan.toml --color never > /dev/null  # a failure shows here, not in hyperfine
COLUMNS=132 hyperfine --shell=none --warmup 3 --min-runs 30 --export-json results.json \
  --command-name "chart text" "$plotmere chart plan.toml --date 2027-05-04 --color never" \
  --command-name "chart svg" "$plotmere chart plan.toml --format svg -o chart.svg" \
  --command-name "chart pdf" "$plotmere chart plan.toml --format pdf -o chart.pdf"

/usr/bin/python3 - results.json <<'PYTHON'
import json, sys
for run in json.load(open(sys.argv[1]))["results"]:
    median = run["median"] * 1000
    goal, words = (1000, "under a second") if run["command"] == "chart pdf" else (100, "well under a second")
    verdict = "goal met" if median < goal else "goal missed (a busy machine can do that; try again)"
    print(f"{run['command']}, 1,000 rows: median {median:.1f} ms; {words}: {verdict}")
PYTHON
