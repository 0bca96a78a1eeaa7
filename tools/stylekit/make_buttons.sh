#!/usr/bin/env bash
# Draws the kit's buttons: one lacquered plate in each of the three button colours
# (primary red, secondary jade, disabled stone) at the two sizes, written as SVG sources
# into assets/StyleKit/Game/. The results are committed; run it again after changing
# the recipe below, then rebuild.
#   tools/stylekit/make_buttons.sh
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/assets/StyleKit/Game"

# button NAME WIDTH HEIGHT DARK BASE LIGHT TRIM
# The plate: a face in the base tone standing on a lip of the dark tone, a light band
# across its upper third, a thin trim line inset, and the dark outline round it all.
button() {
  local name=$1 w=$2 h=$3 dark=$4 base=$5 light=$6 trim=$7
  local lip=$((h / 12)) radius=$((h / 4))
  local face=$((h - 8 - lip)) bandY=$((4 + h / 10)) bandH=$((h / 4))
  cat > "$out/$name.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$w" height="$h" viewBox="0 0 $w $h">
  <rect x="4" y="4" width="$((w - 8))" height="$((h - 8))" rx="$radius" fill="$dark"/>
  <rect x="4" y="4" width="$((w - 8))" height="$face" rx="$radius" fill="$base"/>
  <rect x="$((4 + radius / 2))" y="$bandY" width="$((w - 8 - radius))" height="$bandH" rx="$((bandH / 2))" fill="$light"/>
  <rect x="10" y="10" width="$((w - 20))" height="$((face - 12))" rx="$((radius - 6))" fill="none" stroke="$trim" stroke-width="2"/>
  <rect x="4" y="4" width="$((w - 8))" height="$((h - 8))" rx="$radius" fill="none" stroke="$dark" stroke-width="4"/>
</svg>
SVG
}

for size in "m 300 110" "s 220 90"; do
  read -r suffix w h <<<"$size"
  button "btn_red_$suffix" "$w" "$h" "#8E2E1E" "#C2452D" "#E07352" "#F2D48A"
  button "btn_green_$suffix" "$w" "$h" "#3F6B47" "#6A9A66" "#9CC48E" "#F2D48A"
  button "btn_hui_$suffix" "$w" "$h" "#6F675E" "#A39A8E" "#CCC4B8" "#CCC4B8"
done
