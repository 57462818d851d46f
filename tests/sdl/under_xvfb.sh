#!/bin/sh
# Runs a test program under a virtual display (for what only a real window
# shows); skipped where xvfb-run is not installed.
if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "skipped: xvfb-run is not installed"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
