# The cookies chain: sourced by tools/make_sounds (synth, note, sequence,
# finish, $tmp and $SOX are its own).
echo "make_sounds: cookies"

# The pin rolls over the dough: a soft, even rumble, seamless when looped.
synth "$tmp/rolling.wav" 1.0 brownnoise -- lowpass 500 tremolo 4 30 vol 0.9
finish "$tmp/rolling.wav" rolling

# The cutter presses through the dough: a springy squish.
synth "$tmp/cutter.wav" 0.3 sine 260:120 pinknoise -- lowpass 1500 fade q 0.004 0.3 0.24
finish "$tmp/cutter.wav" cookie_cut

# The fan of the cookies oven whirs.
synth "$tmp/fan.wav" 1.0 pinknoise -- band 700 500 tremolo 18 35
finish "$tmp/fan.wav" oven_fan

# The plate is done: a rising happy tune.
sequence "$tmp/plate.wav" 0.14 pluck 3 7 10 15 19 22
"${SOX[@]}" "$tmp/plate.wav" "$tmp/plate_rev.wav" reverb 40
finish "$tmp/plate_rev.wav" cookies_done
