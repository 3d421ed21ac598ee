#!/usr/bin/env bash
# Plays through every screen of the real game on a virtual X server, at 1024x768
# and at 1600x900, takes a screenshot of each and puts them on one contact sheet
# per size in build/contact-sheets/ (beside the art's sheets), so the whole game
# can be looked over at a glance.
#
#   scripts/screens-sheet.sh [DISPLAY_NUMBER]     (default 130)
#
# It works in a temporary copy of build/Hopvane (made by `make build tree`) and
# never changes the player's settings, scores or packs.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DISP=":${1:-130}"
TREE="$ROOT/build/Hopvane"
OUT="$ROOT/build/contact-sheets"
[ -x "$TREE/hopvane" ] || { echo "no game in $TREE: run 'make build tree' first" >&2; exit 2; }
"$ROOT/scripts/install-deps.sh" imagemagick xdotool

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$OUT"
export DISPLAY=$DISP SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

# Keys are held about a quarter of a second: play reads them once a frame.
key() { for k in "$@"; do xdotool keydown "$k"; done; sleep 0.25; for k in "$@"; do xdotool keyup "$k"; done; sleep 0.3; }
# A point of the virtual screen (VW x VH) clicked, or only pointed at.
point() { xdotool mousemove "$(($1 * W / VW))" "$(($2 * H / VH))"; sleep 0.3; }
click() { point "$1" "$2"; xdotool mousedown 1; sleep 0.25; xdotool mouseup 1; sleep 0.4; }
shot() {  # shot NAME [WxH+X+Y]
  local f="$SHOTS/$(printf '%02d' "$N")-$1.png"
  if [ $# -gt 1 ]; then import -window root -crop "$2" +repage "$f"; else import -window root "$f"; fi
  N=$((N + 1))
}

for size in 1024x768 1600x900; do
  W=${size%x*}
  H=${size#*x}
  # The virtual screen the game draws on at this size.
  if [ $((W * 9 / 16)) -eq "$H" ]; then VW=1600; VH=900; else VW=1280; VH=960; fi
  SHOTS="$WORK/shots-$size"
  mkdir -p "$SHOTS"
  N=1
  rm -rf "$WORK/tree"
  cp -a "$TREE" "$WORK/tree"
  rm -f "$WORK/tree/Files/117/scores.dat"
  printf '[Graphics]\r\nFullscreen = False\r\nWidth=%s\r\nHeight=%s\r\n' "$W" "$H" > "$WORK/tree/Files/Setup.ini"

  Xvfb "$DISP" -screen 0 "${W}x${H}x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  sleep 1
  (cd "$WORK/tree" && exec ./hopvane >/dev/null 2>&1) &
  GAME_PID=$!
  sleep 15  # the splash, the speed test and the pack scan; longer on a busy machine
  xdotool mousemove $((W / 2)) $((H / 2))

  shot title
  key Tab; sleep 0.6; shot options-overlay
  point 300 40; key Left; shot options-binding-held
  key Tab; sleep 0.6
  key F12; shot debug-panel; key F12

  key Down; sleep 1.5; shot title-next-pack; key Up; sleep 1.5
  key z; sleep 0.9; shot level-intro
  sleep 2.5; shot play-status-bar
  key Control_L Shift_L End; sleep 0.6; shot level-end
  sleep 2.5; key Escape; sleep 0.5; shot pause-menu
  key Down; shot pause-menu-quit
  key space; sleep 2.5; shot name-entry
  key Return; sleep 1.5; shot title-after-game

  key e; sleep 1.5
  point 400 300; shot editor
  point 40 $((VH - 50)); shot editor-tooltip
  # The tabs stand 70 pixels apart from x 2, each 64 wide.
  click 104 $((VH - 8)); shot editor-tab-extra
  click 174 $((VH - 8)); shot editor-tab-collect
  click 244 $((VH - 8)); shot editor-tab-death
  click 314 $((VH - 8)); point 400 300; shot editor-settings
  click $((VW - 46)) $((VH - 52)); sleep 1; shot chooser
  key Escape; sleep 1
  key Escape; sleep 2

  key Escape; sleep 2.5
  shot quit-screen "640x480+$(((W - 640) / 2))+$(((H - 480) / 2))"
  key space; sleep 1
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""

  montage -label '%t' "$SHOTS"/*.png -tile 4x -geometry 512x+6+6 -background '#202020' -fill white \
    -pointsize 16 "$OUT/screens-$size.png"
  mkdir -p "$OUT/screens-$size"
  cp "$SHOTS"/*.png "$OUT/screens-$size/"
  echo "wrote $OUT/screens-$size.png"
done
