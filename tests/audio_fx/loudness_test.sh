#!/usr/bin/env bash
# The loudness tool on made-up clips: the meter reads a known tone right,
# normalising brings quiet and harsh clips to the target under the peak
# ceiling, and the check fails on a clip off target.
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "loudness_test: $*" >&2; exit 1; }
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= t) }'; }

# A 997 Hz tone at -20 dBFS reads -23.01 LUFS (BS.1770's reference), at 48 and 44.1 kHz.
for rate in 48000 44100; do
  sox -R -q -V1 -n -r $rate -b 16 "$tmp/tone.wav" synth 3 sine 997 gain -20
  read -r lufs peak _ < <(tools/loudness measure "$tmp/tone.wav")
  near "$lufs" -23.01 0.05 || fail "tone at $rate Hz reads $lufs LUFS"
  near "$peak" -20 0.1 || fail "tone at $rate Hz peaks at $peak dBTP"
done

# A faint click, a harsh buzz and a long quiet hum, normalised.
sox -R -q -V1 -n -r 44100 -b 16 "$tmp/click.wav" synth 0.07 pluck %12 fade q 0.002 0.07 0.06 gain -30
sox -R -q -V1 -n -r 44100 -b 16 "$tmp/buzz.wav" synth 0.8 square 220 square 330 remix - gain -1
sox -R -q -V1 -n -r 44100 -b 16 "$tmp/hum.wav" synth 6 sine 110 gain -40
for clip in click buzz hum; do
  tools/loudness normalise "$tmp/$clip.wav" "$tmp/$clip.ogg"
  read -r lufs peak _ < <(tools/loudness measure "$tmp/$clip.ogg")
  near "$lufs" -16 0.5 || fail "$clip normalised to $lufs LUFS"
  awk -v p="$peak" 'BEGIN { exit !(p <= -1.0) }' || fail "$clip peaks at $peak dBTP"
done
tools/loudness check "$tmp"/*.ogg >/dev/null || fail "the check refuses normalised clips"

# Off target: the check fails and names the clip.
out=$(tools/loudness check "$tmp/hum.wav" || true)
[[ "$out" == *"hum.wav"*"outside"* ]] || fail "the check let a quiet clip through: $out"
echo "loudness_test: passed"
