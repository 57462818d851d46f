# The cake mixing screen: sugar shaken into the bowl, a soft plop for the
# butter and the fruit, and a happy tune when the batter is mixed.
echo "make_sounds: cake mixing"
synth "$tmp/shake.wav" 1.6 whitenoise -- highpass 3000 lowpass 9000 tremolo 14 60 fade q 0.1 1.6 0.4
finish "$tmp/shake.wav" sugar_shake -12

synth "$tmp/plop.wav" 0.18 sine 600:180 -- fade q 0.004 0.18 0.12 lowpass 2500
finish "$tmp/plop.wav" plop -7

sequence "$tmp/mixed.wav" 0.16 pluck 3 7 10 15
"${SOX[@]}" "$tmp/mixed.wav" "$tmp/mixed_rev.wav" reverb 30
finish "$tmp/mixed_rev.wav" batter_done -7
