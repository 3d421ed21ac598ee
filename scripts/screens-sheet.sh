#!/usr/bin/env bash
# Plays through every screen of the real game on a virtual X server, at 1024x768
# and at 1600x900, takes a screenshot of each and puts them on one contact sheet
# per size in build/contact-sheets/ (beside the art's sheets), so the whole game
# can be looked over at a glance.
#
#   scripts/screens-sheet.sh [DISPLAY_NUMBER]     (default 130)
#   SIZES="800x600 1280x800" scripts/screens-sheet.sh    (other sizes)
#
# It works in a temporary copy of build/Hopvane (made by `make build tree`) and
# never changes the player's settings, scores or packs. Each step waits until the
# window shows its screen (colours in the places that screen puts them), however
# slow the machine, and says so when a screen never came.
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
MISSED=0
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$OUT"
export DISPLAY=$DISP SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

# --- Hands: keys are held about a quarter of a second (play reads them once a
# frame); points are on the virtual screen (VW x VH) the game draws on.
key() { for k in "$@"; do xdotool keydown "$k"; done; sleep 0.25; for k in "$@"; do xdotool keyup "$k"; done; }
point() { xdotool mousemove "$(($1 * W / VW))" "$(($2 * H / VH))"; sleep 0.2; }
click() { point "$1" "$2"; xdotool mousedown 1; sleep 0.25; xdotool mouseup 1; }

# --- Eyes: the screen grabbed into $NOW; areas are x y w h on the virtual screen.
# (MIFF: quick to write and to read again, for the many crops of one grab.)
NOW="$WORK/now.miff"
grab() { import -window root "$NOW" 2>/dev/null; }
geom() {
  echo "$((($3 * W + VW - 1) / VW))x$((($4 * H + VH - 1) / VH))+$(($1 * W / VW))+$(($2 * H / VH))"
}
# Per mille of each area's pixels near a colour, all from the last grab in one go:
# each argument is "COLOUR FUZZ X Y W H" (virtual units); one number per area.
measure() {
  local args=() area
  for area in "$@"; do
    # shellcheck disable=SC2086
    set -- $area
    args+=("(" mpr:g -crop "$(geom "$3" "$4" "$5" "$6")" +repage -fuzz "$2" -transparent "$1" -alpha extract
      -format '%[fx:round(1000*(1-mean))] ' -write info: +delete ")")
  done
  convert "$NOW" -alpha off -write mpr:g +delete "${args[@]}" xc: null:
}
# Every "AT-LEAST COLOUR FUZZ X Y W H" or "BELOW ..." condition holds.
shows() {
  local areas=() ops=() c n values v
  for c in "$@"; do
    # shellcheck disable=SC2086
    set -- $c
    ops+=("$1 $2")
    shift 2
    areas+=("$*")
  done
  read -r -a values <<<"$(measure "${areas[@]}")"
  for n in "${!ops[@]}"; do
    # shellcheck disable=SC2086
    set -- ${ops[$n]}
    v=${values[$n]:-0}
    if [ "$1" = at-least ]; then [ "$v" -ge "$2" ] || return 1; else [ "$v" -lt "$2" ] || return 1; fi
  done
}
WHITE="rgb(255,255,255) 5%"  # white told apart closely from the light tiles and panels
# Pixels that differ between two crops of the same size.
differ() { compare -metric AE -fuzz 6% "$1" "$2" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1; }
crop() { convert "$NOW" -crop "$(geom "$1" "$2" "$3" "$4")" +repage "$5"; }

# await NAME SECONDS CHECK [AGAIN]: grabs until CHECK (a command) passes, then keeps
# that very grab as the screenshot NAME (none when NAME is empty). AGAIN (a command)
# repeats the input after a quarter and after half of the time unseen: a frame
# slower than a key's hold misses the key. Used only where a repeat that comes too
# late does no harm.
await() {
  local name=$1 limit=$2 check=$3 again=${4:-} start=$SECONDS retries=0
  while :; do
    grab
    if eval "$check"; then shot "$name"; return 0; fi
    if [ $((SECONDS - start)) -ge "$limit" ]; then
      unseen "${name:-the screen after $LAST}" "$limit"
      return 0
    fi
    if [ -n "$again" ] && [ $retries -lt 2 ] && [ $((SECONDS - start)) -ge $(((retries + 1) * limit / 4)) ]; then
      eval "$again"
      retries=$((retries + 1))
    fi
    sleep 0.1
  done
}
# settled NAME SECONDS X Y W H ACTION: the area changed after ACTION and then stood
# still between two grabs (for screens told apart only by what changed); with no
# ACTION, only stood still (for a screen whose lists glide to rest).
settled() {
  local name=$1 limit=$2 x=$3 y=$4 w=$5 h=$6 action=$7 start=$SECONDS moved=0
  grab
  crop "$x" "$y" "$w" "$h" "$WORK/before.png"
  if [ -n "$action" ]; then eval "$action"; else moved=1; fi
  cp "$WORK/before.png" "$WORK/last.png"
  # Real pixels of the area: a change is a twentieth of them, standing still is
  # less than a two-hundredth changing between grabs.
  local pixels=$((w * W / VW * h * H / VH))
  while :; do
    grab
    crop "$x" "$y" "$w" "$h" "$WORK/this.png"
    [ "$(differ "$WORK/this.png" "$WORK/before.png")" -gt $((pixels / 20)) ] && moved=1
    if [ $moved -eq 1 ] && [ "$(differ "$WORK/this.png" "$WORK/last.png")" -le $((pixels / 200)) ]; then
      shot "$name"
      return 0
    fi
    if [ $((SECONDS - start)) -ge "$limit" ]; then
      unseen "${name:-the screen after $LAST}" "$limit"
      return 0
    fi
    cp "$WORK/this.png" "$WORK/last.png"
    sleep 0.3
  done
}
unseen() {
  echo "  $1: not seen within $2 s; the screen as it was is kept, marked NOT-SEEN" >&2
  MISSED=$((MISSED + 1))
  shot "$(echo "$1" | tr ' ' '-')-NOT-SEEN"
}
shot() {
  [ -n "$1" ] || return 0
  local f
  f="$SHOTS/$(printf '%02d' "$N")-$1.png"
  if [ -n "${CROP:-}" ]; then convert "$NOW" -crop "$CROP" +repage "$f"; else convert "$NOW" "$f"; fi
  N=$((N + 1))
  LAST=$1
}

# --- What each screen shows, where (virtual units).
hints="$WHITE 0 0 300 60"
title() { shows "at-least 15 $hints" "at-least 15 $WHITE $((VW / 2 - 160)) $((VH / 2 + 385)) 320 60"; }
edge() { echo "rgb(180,255,180) 12% 0 315 $VW 8"; }  # the overlay's lower edge, at rest
overlay() { shows "at-least 150 $(edge)"; }
overlay_gone() { shows "below 50 $(edge)" && title; }
f12="$WHITE 2 150 200 24"  # "Hit F12 to remove this"
debug_on() { shows "at-least 60 $f12"; }
debug_off() { shows "below 20 $f12"; }
# The level's name in the middle, and none of the title's hints.
intro() { shows "at-least 20 $WHITE $((VW / 2 - 300)) $((VH / 2 - 80)) 600 60" "below 5 $hints"; }
# The status bar up, with its dark strip, yellow level number and green score.
hud() {
  shows "at-least 500 rgb(0,0,0) 12% 0 $((VH - 50)) $VW 40" "at-least 5 rgb(255,255,0) 12% 0 $((VH - 60)) 200 34" \
    "at-least 5 rgb(150,255,150) 12% $((VW - 380)) 0 380 34"
}
# "Speed Bonus" in yellow or "No Speed Bonus" in red, over the level.
level_end() {
  shows "at-least 20 rgb(255,255,0) 12% $((VW / 2 - 250)) $((VH / 2 + 110)) 500 80" ||
    shows "at-least 20 rgb(255,0,0) 12% $((VW / 2 - 250)) $((VH / 2 + 110)) 500 80"
}
unlocked() {
  shows "at-least 20 $WHITE $((VW / 2 - 120)) $((VH / 4 - 40)) 240 80" \
    "at-least 20 $WHITE $((VW / 2 - 300)) $((VH / 2 - 80)) 600 60" "below 5 $hints"
}
pause_on() {  # the chosen item in yellow, the other in white
  local t=$((VH * 375 / 1000)) l=$((VW / 10)) y0 y1
  if [ "$1" = 0 ]; then y0=$((t + 55)); y1=$((t + 115)); else y0=$((t + 115)); y1=$((t + 55)); fi
  shows "at-least 20 rgb(255,255,0) 12% $l $y0 260 50" "at-least 20 $WHITE $l $y1 260 50"
}
name_entry() { shows "at-least 30 rgb(0,255,0) 12% $((VW / 2 - 250)) $((VH / 2 - 140)) 500 80"; }
# The grey bar between the palette and the Wipe button, and no chooser headings.
editor() { shows "at-least 900 rgb(60,60,60) 12% $((VW - 400)) $((VH - 71)) 150 2" "below 50 $WHITE 0 0 200 90"; }
chooser() { shows "at-least 30 $WHITE 0 0 200 90" "at-least 30 $WHITE $((VW - 200)) 0 200 90"; }
confirm() { shows "at-least 30 $WHITE $((VW / 2 - 200)) 60 400 80" "below 5 $WHITE 0 0 200 90"; }
# The editor's notice of a failed save, dark red above the bar.
notice() { shows "at-least 300 rgb(99,0,0) 12% $((VW / 2 - 100)) $((VH - 110)) 200 20"; }
quit_window() { xdotool search --name Hopvane getwindowgeometry 2>/dev/null | grep -q "Geometry: 640x480"; }

for size in ${SIZES:-1024x768 1600x900}; do
  W=${size%x*}
  H=${size#*x}
  # The virtual screen the game draws on at this size.
  if [ $((W * 9 / 16)) -eq "$H" ]; then VW=1600; VH=900
  elif [ $((W * 10 / 16)) -eq "$H" ]; then VW=1440; VH=900
  else VW=1280; VH=960; fi
  SHOTS="$WORK/shots-$size"
  mkdir -p "$SHOTS"
  N=1
  CROP=""
  rm -rf "$WORK/tree"
  cp -a "$TREE" "$WORK/tree"
  rm -f "$WORK/tree/Files/117/scores.dat"
  # Long key names in the binding squares set closest together, the rest as shipped.
  printf '[Graphics]\r\nFullscreen = False\r\nWidth=%s\r\nHeight=%s\r\n[Controls]\r\nKey=12,34\r\nKey=11,20\r\nKey=50,145\r\nKey=32,91\r\n' \
    "$W" "$H" > "$WORK/tree/Files/Setup.ini"
  echo "$size:"

  # A server of our own: on someone else's the shots would be of their screens.
  if xdpyinfo >/dev/null 2>&1; then echo "display $DISP is already in use" >&2; exit 2; fi
  # No key repeat: on a loaded machine a quarter-second hold can outlast the
  # repeat delay, and a repeated Esc leaves the editor, quits the title and ends
  # the quit window in one go.
  Xvfb "$DISP" -screen 0 "${W}x${H}x24" -nolisten tcp -r -ardelay 60000 >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
  kill -0 "$XVFB_PID" 2>/dev/null || { echo "Xvfb did not start on $DISP" >&2; exit 2; }
  (cd "$WORK/tree" && exec ./hopvane >/dev/null 2>&1) &
  GAME_PID=$!
  # The pointer over the window (keys go where it is), clear of the title's panels.
  xdotool mousemove $((W - 60)) $((H / 2))

  # The splash, the speed test and the pack scan come first.
  LAST=start
  await title 300 title
  key Tab; await options-overlay 180 overlay
  key Tab; await "" 180 overlay_gone
  key F12; await debug-panel 180 debug_on
  key F12; await "" 180 debug_off
  # The pack panel, under the two prompts above it.
  settled title-next-pack 120 $((VW / 2 - 250)) $((VH / 2 - 15)) 500 100 "key Down"
  settled "" 120 $((VW / 2 - 250)) $((VH / 2 - 15)) 500 100 "key Up"

  key z; await level-intro 180 intro
  await play-status-bar 240 "hud && shows 'below 5 $WHITE $((VW / 2 - 300)) $((VH / 2 - 80)) 600 60'"
  key Control_L Shift_L End; await level-end 180 level_end "key Control_L Shift_L End"
  # Levels 2 and 3 finished too: the fourth opens the next starting point. A level
  # is under way once the status bar is up without the last one's bonus.
  for _ in 2 3; do
    await "" 240 "hud && ! level_end"
    key Control_L Shift_L End; await "" 180 level_end "key Control_L Shift_L End"
  done
  await unlock-banner 240 unlocked
  await "" 240 hud
  key Escape; await pause-menu 180 "pause_on 0" "key Escape"
  key Down; await pause-menu-quit 180 "pause_on 1"
  key space; await name-entry 180 name_entry
  key Return; await title-after-game 180 title

  key e; await editor 180 editor
  settled editor-tooltip 120 40 $((VH - 100)) 300 50 "point 40 $((VH - 50))"
  # The tabs stand 70 pixels apart from x 2, each 64 wide; the chosen one stands higher.
  settled editor-tab-extra 120 72 $((VH - 26)) 64 8 "click 104 $((VH - 8))"
  settled editor-tab-collect 120 142 $((VH - 26)) 64 8 "click 174 $((VH - 8))"
  settled editor-tab-death 120 212 $((VH - 26)) 64 8 "click 244 $((VH - 8))"
  settled editor-settings 120 282 $((VH - 26)) 64 8 "click 314 $((VH - 8)); point 400 300"
  click $((VW - 46)) $((VH - 52)); await "" 180 chooser
  settled chooser 120 0 0 "$VW" "$VH" ""
  click $((VW / 2)) $((VH - 48)); await save-confirmation 180 confirm
  # A save the pack cannot take (its temporary copy cannot be made): the editor says so.
  mkdir -p "$WORK/tree/Hopvane10_Levels/tmp.tmp/blocker"
  click $((VW / 4)) $((VH * 3 / 4)); await editor-save-failed 180 notice
  key Escape; await "" 180 title

  # The quit window: 640 x 480 and centred, its own pixels read one for one.
  key Escape; await "" 180 quit_window
  xdotool mousemove $((W / 2)) $((H / 2))
  VW=$W; VH=$H
  X0=$(((W - 640) / 2)); Y0=$(((H - 480) / 2))
  CROP="640x480+$X0+$Y0"
  await quit-screen 180 "shows 'at-least 300 rgb(0,0,80) 12% $X0 $Y0 640 480' 'at-least 20 $WHITE $X0 $((Y0 + 220)) 640 90'"
  CROP=""
  key space
  for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.2; done
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""

  montage -label '%t' "$SHOTS"/*.png -tile 4x -geometry 512x+6+6 -background '#202020' -fill white \
    -pointsize 16 "$OUT/screens-$size.png"
  rm -rf "$OUT/screens-$size"
  mkdir -p "$OUT/screens-$size"
  cp "$SHOTS"/*.png "$OUT/screens-$size/"
  echo "wrote $OUT/screens-$size.png"
done
[ "$MISSED" -eq 0 ] || { echo "$MISSED screens were not seen: their shots are marked NOT-SEEN" >&2; exit 1; }
