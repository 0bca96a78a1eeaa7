#!/usr/bin/env bash
# Makes the game's music and effects (the clips the sound table names) with sox and
# writes them as OGG under assets/Audio/. Run it again after changing a sound; the
# results are committed, so the build never needs sox.
#   tools/sounds/make_sounds.sh [output folder]
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/../.." && pwd)/assets/Audio}"
command -v sox >/dev/null || { echo "sox is missing: apt-get install -y sox libsox-fmt-all" >&2; exit 1; }
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rate=22050

# Music "bg": a slow plucked melody in D major pentatonic over a soft drone, 24 s, looping.
melody=(D4 A4 F#4 E4 D4 B3 A3 D4 E4 F#4 A4 B4 A4 F#4 E4 D4)
notes=()
for i in "${!melody[@]}"; do
  note="$work/note$i.wav"
  sox -n -r $rate -c 1 "$note" synth 1.5 pluck "${melody[$i]}" vol 0.55 fade q 0.005 1.5 1.1
  notes+=("$note")
done
sox "${notes[@]}" "$work/melody.wav"
sox -n -r $rate -c 1 "$work/drone.wav" synth 24 sine D3 sine A3 tremolo 0.2 30 vol 0.12
sox -m "$work/melody.wav" "$work/drone.wav" "$work/bg.wav" gain -8 reverb 40 50 60 gain -n -3
sox "$work/bg.wav" -C 3 "$out/bg.ogg"

# Effect "getCoin": two bright rising chimes.
sox -n -r $rate -c 1 "$work/c1.wav" synth 0.12 sine B5 fade q 0.003 0.12 0.08
sox -n -r $rate -c 1 "$work/c2.wav" synth 0.3 sine E6 fade q 0.003 0.3 0.25
sox "$work/c1.wav" "$work/c2.wav" "$work/coin.wav" gain -6 reverb 20 gain -n -4
sox "$work/coin.wav" -C 3 "$out/getCoin.ogg"

# Effect "button": a short wooden tap.
sox -n -r $rate -c 1 "$work/button.wav" synth 0.07 pluck G4 lowpass 2500 fade q 0.001 0.07 0.05 gain -n -6
sox "$work/button.wav" -C 3 "$out/button.ogg"

echo "wrote $out/bg.ogg $out/getCoin.ogg $out/button.ogg"
