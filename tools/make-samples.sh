#!/usr/bin/env bash
# Writes the sample click sounds and background pictures shipped in data/. Run by hand after
# changing them (needs sox with MP3 support, lame and ImageMagick); the results are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
sounds="data/MouseOver Sounds"
backgrounds="data/backgrounds"
mkdir -p "$sounds" "$backgrounds"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Short synthesized sounds, mono 22 kHz.
sox -n -r 22050 -c 1 "$tmp/click.wav" synth 0.03 square 1800 fade 0 0.03 0.02 gain -8
sox -n -r 22050 -c 1 "$tmp/chime.wav" synth 0.6 sine 1318.5 sine 1975.5 fade 0 0.6 0.55 gain -10
sox -n -r 22050 -c 1 "$tmp/pop.wav" synth 0.08 sine 600-180 fade 0 0.08 0.06 gain -6
sox -n -r 22050 -c 1 "$tmp/tick.wav" synth 0.015 whitenoise highpass 3000 fade 0 0.015 0.01 gain -4
for s in click chime pop tick; do
  lame --quiet -b 64 "$tmp/$s.wav" "$sounds/$s.mp3"
done

# Soft backgrounds at the Large size, baseline JPEG so the program takes them without conversion.
convert -size 600x660 gradient:'#dff1ff'-'#8fc8f0' -strip -interlace None -quality 85 "$backgrounds/sky.jpg"
convert -size 600x660 gradient:'#fff6e0'-'#f3c98b' -strip -interlace None -quality 85 "$backgrounds/sand.jpg"
convert -size 600x660 gradient:'#e9f7ec'-'#a8dcb4' -strip -interlace None -quality 85 "$backgrounds/mint.jpg"
convert -seed 7 -size 600x660 plasma:fractal -blur 0x1.5 -colorspace Gray -auto-level -colorspace sRGB -type TrueColor +level-colors '#e6dcc6','#fbf8f1' -strip -interlace None -quality 82 "$backgrounds/paper.jpg"
ls -l "$sounds" "$backgrounds"
