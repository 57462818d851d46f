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
