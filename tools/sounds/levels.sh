# The level ladder, the locks and the level-complete reward: a bright step up
# for a level picked, a click-clack for a lock opening, a sparkle for a big
# coin bursting and a little fanfare for the skill-bar star.
echo "make_sounds: levels"
sequence "$tmp/pick.wav" 0.09 pluck 7 12 19
finish "$tmp/pick.wav" level_pick -8

synth "$tmp/unlock.wav" 0.35 square 900:1400 -- fade q 0.005 0.35 0.2 lowpass 3500
finish "$tmp/unlock.wav" lock_open -12

sequence "$tmp/burst.wav" 0.06 pluck 19 24 28 31
finish "$tmp/burst.wav" bigcoin_burst -9

sequence "$tmp/skill.wav" 0.14 pluck 12 16 19 24
"${SOX[@]}" "$tmp/skill.wav" "$tmp/skill_rev.wav" reverb 30
finish "$tmp/skill_rev.wav" skill_star -7

# A soft two-note "not yet" for a level the ladder has not reached.
sequence "$tmp/locked.wav" 0.12 pluck 7 3
finish "$tmp/locked.wav" level_locked -10

# Clapping for a finished level: three small pairs of hands, each clapping at
# its own pace, dying away together.
for hand in 1 2 3; do
  band=$((1100 + hand * 450))
  gap=$(awk "BEGIN{print 0.13 + $hand * 0.025}")
  synth "$tmp/clap_$hand.wav" 0.07 whitenoise -- band $band 1200 fade q 0.001 0.07 0.065
  "${SOX[@]}" "$tmp/clap_$hand.wav" "$tmp/clap_${hand}p.wav" pad 0 "$gap"
  "${SOX[@]}" "$tmp/clap_${hand}p.wav" "$tmp/clap_${hand}p.wav" "$tmp/clap_${hand}p.wav" "$tmp/clap_${hand}p.wav" \
    "$tmp/clap_${hand}p.wav" "$tmp/clap_${hand}p.wav" "$tmp/clap_${hand}p.wav" "$tmp/hands_$hand.wav" pad "0.0$hand" 0
done
"${SOX[@]}" -m "$tmp/hands_1.wav" "$tmp/hands_2.wav" "$tmp/hands_3.wav" "$tmp/clapping.wav" trim 0 1.6 fade q 0 1.6 0.7
finish "$tmp/clapping.wav" clapping -9
