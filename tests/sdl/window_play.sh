#!/usr/bin/env bash
# Plays a script in a real window under Xvfb, at the window's own frame
# times, so what differs from a headless run (the backend's input each frame,
# unfixed frame times) is tried too.
#
#   tests/sdl/window_play.sh GAME_BINARY DATA_DIR PLAY_FILE
#
# Exits 77 (skipped) where Xvfb is missing.
set -uo pipefail
game=$1 data=$2 play=$3
if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "skipped: xvfb-run is not installed"
  exit 77
fi
rm -rf "$data"
# No sound device is wanted: the game plays on silently and says so once.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --play "$play"
