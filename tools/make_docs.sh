#!/bin/sh
# Draws the pictures under docs/ again that the programs make from the
# command line: every example as rennograf-render draws it, the symbol
# palette, the changes of a revision as rennograf-diff draws them, and the
# editor window with each example open (at normal and at double scale), shown on
# a virtual display (Xvfb).
#
#   make_docs.sh BUILD
set -eu
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
docs=$root/docs
screen="-screen 0 1600x1000x24"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A configuration of its own, so that the pictures do not depend on how the
# person running this has left the editor.
export APPDATA="$scratch/appdata"
mkdir -p "$APPDATA" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

# The file names in the window captions read as in the README: relative.
cd "$root"
mkdir -p "$docs"

for example in examples/*.tubx; do
  name=$(basename "$example" .tubx)
  echo "docs/$name.png"
  QT_QPA_PLATFORM=offscreen "$build/rennograf-render" "$example" -o "$docs/$name.png"
done
echo "docs/palette.png"
QT_QPA_PLATFORM=offscreen "$build/rennograf-render" --palette -o "$docs/palette.png"
# The printed page of the pump station, as the PDF a printer gets, seen at
# 100 dpi; a fixed stamp time keeps the picture the same from run to run.
echo "docs/print-page.png"
QT_QPA_PLATFORM=offscreen "$build/rennograf-render" examples/pumpestasjon.tubx --print \
  --stamp-time 2026-12-12T12:00:00 -o "$scratch/print-page.pdf"
pdftoppm -r 100 -png -singlefile "$scratch/print-page.pdf" "$docs/print-page"
# What the second revision of the pump station changed; rennograf-diff says
# 1 when the drawings differ.
echo "docs/pumpestasjon-diff.png"
QT_QPA_PLATFORM=offscreen "$build/rennograf-diff" examples/pumpestasjon.tubx examples/revisjon/pumpestasjon-2.tubx \
  -o "$docs/pumpestasjon-diff.png" >/dev/null || [ $? -eq 1 ]

# The editor with each example, at normal and at double scale (the same
# window size in logical pixels, so the layouts compare); pumpestasjon is the
# README's main picture, editor.png and editor-2x.png.
for example in examples/*.tubx; do
  name=$(basename "$example" .tubx)
  out=$docs/editor-$name
  [ "$name" = pumpestasjon ] && out=$docs/editor
  echo "docs/$(basename "$out").png docs/$(basename "$out")-2x.png"
  env -u QT_QPA_PLATFORM xvfb-run -a -s "$screen" "$build/rennograf" --screenshot "$out.png" "$example"
  env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3200x2000x24" \
    "$build/rennograf" --screenshot "$out-2x.png" "$example"
done
# The overview with its pump room dimmed by "Sett på/av importerte linjer".
echo "docs/editor-oversikt-dimma.png"
env -u QT_QPA_PLATFORM xvfb-run -a -s "$screen" "$build/rennograf" --screenshot "$docs/editor-oversikt-dimma.png" \
  --screenshot-after "Sett på/av importerte linjer" examples/oversikt.tubx

# The printed sheet's outline on the canvas: "Vis utskriftsområde i teikninga"
# on, the list and property panels hidden so that the whole A4 sheet shows.
echo "docs/print-outline.png"
mkdir -p "$scratch/outline/Ossora/etc"
printf '[STANDARD]\r\nTubalShowPaper=1\r\nTubalShowList=0\r\nTubalShowObject=0\r\n' \
  > "$scratch/outline/Ossora/etc/ossora.ini"
APPDATA="$scratch/outline" env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1960x1360x24" \
  "$build/rennograf" --screenshot "$docs/print-outline.png" examples/pumpestasjon.tubx

echo "docs/canvas-point-pick.png"
env -u QT_QPA_PLATFORM xvfb-run -a -s "$screen" "$build/rennograf" --screenshot "$docs/canvas-point-pick.png" \
  --screenshot-select 16 --screenshot-click ShowPos --screenshot-click ShowXY --screenshot-click PosImage \
  --screenshot-hover 2 examples/pumpestasjon.tubx
