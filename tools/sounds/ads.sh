# The house ad cards: opening, closing and the end of a reward video.
# Sourced by tools/make_sounds.

# A card opens: a soft two-note sparkle, rising.
sequence "$tmp/ao_n.wav" 0.08 pluck 19 26 31
"${SOX[@]}" "$tmp/ao_n.wav" "$tmp/ao.wav" reverb 35 pad 0 0.25
finish "$tmp/ao.wav" ad_open -10

# A card is closed: a gentle falling pop.
synth "$tmp/ac.wav" 0.16 sine %19-%7 -- fade q 0.003 0.16 0.1 lowpass 3000
finish "$tmp/ac.wav" ad_close -10

# A reward video played to its end: a cheerful little run and a ding.
sequence "$tmp/ar_n.wav" 0.07 triangle 12 16 19 24 28
note "$tmp/ar_d.wav" 31 0.4 sine
"${SOX[@]}" "$tmp/ar_n.wav" "$tmp/ar_d.wav" "$tmp/ar.wav" reverb 30 pad 0 0.2
finish "$tmp/ar.wav" ad_reward -8
