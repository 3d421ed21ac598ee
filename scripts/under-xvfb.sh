#!/usr/bin/env bash
# Runs a program under a virtual X server with software GL.
set -eu
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LIBGL_ALWAYS_SOFTWARE=1
# Mesa's drivers keep allocations alive until exit; they are not ours to chase.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
# HOPVANE_XVFB_DISPLAY names the display xvfb-run made, so a test that sends keys
# can tell it from a desktop's.
exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'HOPVANE_XVFB_DISPLAY=$DISPLAY exec "$@"' sh "$@"
