# The oven and the cream: sourced by tools/make_sounds (synth, note, sequence,
# finish, $tmp and $SOX are its own).
echo "make_sounds: oven and cream"

# The door swings open: a soft wooden knock and a little rising creak.
synth "$tmp/door_open.wav" 0.45 sine 180:120 triangle 500:900 -- lowpass 2200 fade q 0.004 0.45 0.3
finish "$tmp/door_open.wav" oven_door_open -8

# The door shuts: a round thump.
synth "$tmp/door_shut.wav" 0.3 sine 150:70 brownnoise -- lowpass 900 fade q 0.002 0.3 0.25
finish "$tmp/door_shut.wav" oven_door_shut -7

# The tin settles on the rack: a small metal clink.
synth "$tmp/clink.wav" 0.35 sine %19 sine %26 -- fade q 0.001 0.35 0.32
finish "$tmp/clink.wav" tin_clink -9

# The oven's warm hum, seamless when looped: two soft low tones that beat slowly.
synth "$tmp/hum.wav" 2.0 sine 110 sine 112 -- lowpass 400 vol 0.8
finish "$tmp/hum.wav" oven_hum -16

# The switch turns: a short knob click.
synth "$tmp/knob.wav" 0.08 square 900:400 -- lowpass 2500 fade q 0.001 0.08 0.06
finish "$tmp/knob.wav" oven_knob -10

# Cream spreading under the knife: a soft, airy swish.
synth "$tmp/spread.wav" 0.5 pinknoise -- lowpass 1400 highpass 200 tremolo 5 40 fade q 0.08 0.5 0.2
finish "$tmp/spread.wav" cream_spread -14

# The cream is done: three rising bright notes.
sequence "$tmp/yay.wav" 0.12 pluck 12 16 19 24
finish "$tmp/yay.wav" cream_done -8
