#!/usr/bin/env bash
# Lays out the data tree beside the program: the executable, Files/ (Common/ and
# the game folder 117/) and Hopvane10_Levels/. Assets are regenerated only when
# the generator or the data folder changed; a player's settings, scores and level
# packs are never touched.
set -eu
BUILD=$1
TREE=$2
ROOT=$(cd "$(dirname "$0")/.." && pwd)

mkdir -p "$TREE/Files/Common" "$TREE/Files/117/music" "$TREE/Hopvane10_Levels"
cp -f "$BUILD/app/hopvane" "$TREE/hopvane.new" && mv -f "$TREE/hopvane.new" "$TREE/hopvane"

# Regenerate when the generator's sources or the shipped data changed.
stamp=$( (cd "$ROOT" && find tools data -type f -print0 | sort -z | xargs -0 sha1sum) | sha1sum | cut -d' ' -f1)
if [ -x "$BUILD/tools/hopvane-gen" ]; then
  if [ ! -f "$TREE/.assets-stamp" ] || [ "$(cat "$TREE/.assets-stamp")" != "$stamp" ]; then
    echo "Generating assets into $TREE"
    "$BUILD/tools/hopvane-gen" "$TREE" "$(dirname "$TREE")"
    # Narrowed copies of the copied faces, for the font sizes small displays grow
    # to (Debian's python3-fonttools, hence Debian's interpreter).
    /usr/bin/python3 "$ROOT/tools/fonts/narrow.py" "$TREE/Files/Common"
    echo "$stamp" > "$TREE/.assets-stamp"
  fi
fi

# Music rules ship as data; they are ours, so they are refreshed.
if [ -d "$ROOT/data/music" ]; then
  cp -f "$ROOT"/data/music/* "$TREE/Files/117/music/" 2>/dev/null || true
fi
# Shipped level packs are copied only where the player has none of that name.
if [ -d "$ROOT/data/levels" ]; then
  for f in "$ROOT"/data/levels/*.lev; do
    [ -e "$f" ] || continue
    dest="$TREE/Hopvane10_Levels/$(basename "$f")"
    [ -e "$dest" ] || cp "$f" "$dest"
  done
fi
