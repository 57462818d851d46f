# Coins and achievements: the wallet's counting sounds, coin flights, the
# coin shop and the achievement banners. Sourced by tools/make_sounds.

# "CountCoinSnd1": coins paid or spent at once, a bright two-note ka-ching.
note "$tmp/cc_a.wav" 17 0.07 square
note "$tmp/cc_b.wav" 24 0.32 square
"${SOX[@]}" "$tmp/cc_a.wav" "$tmp/cc_b.wav" "$tmp/cc.wav" lowpass 3800 reverb 15 fade q 0 0.42 0.22
finish "$tmp/cc.wav" coin_count -9

# "COINSOUND": one coin counted up; short, so a quick run of them stays light.
synth "$tmp/ct.wav" 0.06 pluck %31 sine %43 -- fade q 0.001 0.06 0.05 lowpass 5000
finish "$tmp/ct.wav" coin_tick -12

# "DropCoinSnd": a coin jumps out of what was tapped.
sequence "$tmp/cd_n.wav" 0.05 pluck 29 24 31
"${SOX[@]}" "$tmp/cd_n.wav" "$tmp/cd.wav" reverb 20 pad 0 0.1
finish "$tmp/cd.wav" coin_drop -10

# The flying coin's own sound: a soft swish that sparkles.
synth "$tmp/cfw.wav" 0.35 pinknoise -- band 2600 1800 fade q 0.08 0.35 0.2
sequence "$tmp/cfs.wav" 0.05 sine 36 40 43
"${SOX[@]}" -m "$tmp/cfw.wav" "$tmp/cfs.wav" "$tmp/cf.wav" fade q 0.003 0.35 0.15
finish "$tmp/cf.wav" coin_fly -12

# The coin shop opens: a rising glittery run.
sequence "$tmp/so_n.wav" 0.07 pluck 12 16 19 24 28
"${SOX[@]}" "$tmp/so_n.wav" "$tmp/so.wav" reverb 40 pad 0 0.3
finish "$tmp/so.wav" shop_open -9

# An achievement moves on: a soft chime.
synth "$tmp/au.wav" 0.7 sine %24 sine %31 -- fade q 0.004 0.7 0.6 reverb 30
finish "$tmp/au.wav" achievement_update -10

# An achievement is reached: a little fanfare.
sequence "$tmp/af_n.wav" 0.12 triangle 12 16 19 24 r 24
"${SOX[@]}" "$tmp/af_n.wav" "$tmp/af.wav" reverb 35 pad 0 0.3
finish "$tmp/af.wav" achievement_unlock -7
