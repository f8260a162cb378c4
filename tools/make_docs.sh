#!/bin/sh
# Draws the pictures under docs/ again that the two programs make from the
# command line: every example as rennograf-render draws it, the symbol
# palette, and the editor window with each example open (and once at double
# scale), shown on a virtual display (Xvfb).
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

# The editor: pumpestasjon is the README's main picture, editor.png.
for example in examples/*.tubx; do
  name=$(basename "$example" .tubx)
  out=$docs/editor-$name.png
  [ "$name" = pumpestasjon ] && out=$docs/editor.png
  echo "docs/$(basename "$out")"
  env -u QT_QPA_PLATFORM xvfb-run -a -s "$screen" "$build/rennograf" --screenshot "$out" "$example"
done
echo "docs/editor-2x.png"
env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3200x2000x24" \
  "$build/rennograf" --screenshot "$docs/editor-2x.png" examples/pumpestasjon.tubx
echo "docs/canvas-point-pick.png"
env -u QT_QPA_PLATFORM xvfb-run -a -s "$screen" "$build/rennograf" --screenshot "$docs/canvas-point-pick.png" \
  --screenshot-select 14 --screenshot-click ShowPos --screenshot-click ShowXY --screenshot-click PosImage \
  --screenshot-hover 2 examples/pumpestasjon.tubx
