# The judges' table, eating and the result stars.
# Sourced by tools/make_sounds, which provides synth, note, sequence, finish and say.

# The count-up beep: a short, soft blip.
synth "$tmp/j_beep.wav" 0.06 sine %27 -- fade q 0.002 0.06 0.04
finish "$tmp/j_beep.wav" judge_beep -14

# A drum roll under the count, for the judges' table ambience.
synth "$tmp/j_roll.wav" 2.0 brownnoise -- lowpass 500 tremolo 22 80 fade q 0.05 2.0 0.05
finish "$tmp/j_roll.wav" judge_roll -16

# Crunchy bites: a crisp noise burst over a low thump, three colours.
bite_band=(2200 2800 1800)
for i in 1 2 3; do
  synth "$tmp/b_crisp.wav" 0.14 whitenoise -- band "${bite_band[$((i - 1))]}" 1600 tremolo 60 90 fade q 0 0.14 0.12
  synth "$tmp/b_thump.wav" 0.1 sine 160:70 -- fade q 0.002 0.1 0.08
  "${SOX[@]}" -m "$tmp/b_crisp.wav" "$tmp/b_thump.wav" "$tmp/bite.wav"
  finish "$tmp/bite.wav" "bite$i" -6
done

# The judges' voices and the eaters' moods.
say judge_wow "Wow! What a wonderful cake!"
say judge_ok "Mmm, that was okay!"
say judge_hmm "Hmmm... let's try again!"
say eat_happy "Yum yum!"
say eat_sad "More cake, please!"
say eat_excited "Wow! So delicious!"
say judge_next "Next order!"

# A cheer after a good verdict.
sequence "$tmp/j_fan.wav" 0.12 pluck 3 7 10 15 r 10 15
"${SOX[@]}" "$tmp/j_fan.wav" "$tmp/j_fan2.wav" reverb 40 pad 0 0.3
finish "$tmp/j_fan2.wav" judge_fanfare -7

# Stars: a bright tap and a collecting chord.
sequence "$tmp/s_press.wav" 0.05 sine 31 38
"${SOX[@]}" "$tmp/s_press.wav" "$tmp/s_press2.wav" reverb 30 pad 0 0.15
finish "$tmp/s_press2.wav" star_press -8
sequence "$tmp/s_sub.wav" 0.08 pluck 15 19 22 27 31 34
"${SOX[@]}" "$tmp/s_sub.wav" "$tmp/s_sub2.wav" reverb 50 pad 0 0.4
finish "$tmp/s_sub2.wav" star_submit -7
