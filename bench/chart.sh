#!/usr/bin/env bash
# How long `plotmere chart` takes for a plan of 1,000 rows, as text and as SVG. The goal: well
# under a second each.
set -euo pipefail

plotmere=$(realpath "${PLOTMERE:-build/plotmere}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

crops=("snap beans" "pole beans" "lima beans" beets broccoli cabbage carrots corn cucumbers
       eggplant lettuce muskmelons onions peas peppers potatoes pumpkins radishes spinach
       "summer squash" "winter squash" tomatoes watermelons)
fall_crops=" beets broccoli cabbage carrots lettuce peas radishes spinach "

plan="$folder/plan.toml"
{
  echo 'name = "bench"'
  echo 'last_spring_frost = 2027-04-20'
  echo 'first_fall_frost = 2027-10-15'
  for ((row = 0; row < 1000; ++row)); do
    crop=${crops[row % ${#crops[@]}]}
    printf '\n[[row]]\ncrop = "%s"\nlength = %d\n' "$crop" $((5 + row % 50))
    if [[ $fall_crops == *" $crop "* ]]; then echo 'fall = true'; fi
  done
} > "$plan"

"$plotmere" chart "$plan" --color never > /dev/null  # fails here, not inside hyperfine
cd "$folder"
COLUMNS=132 hyperfine --warmup 3 --min-runs 20 -N \
  --command-name "chart, text, 1,000 rows" "$plotmere chart plan.toml --color never" \
  --command-name "chart, svg, 1,000 rows" "$plotmere chart plan.toml --format svg -o chart.svg"
