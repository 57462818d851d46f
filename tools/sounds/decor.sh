# The cake's face and decoration: cheers for first choices, the pops of the
# placed pieces and the rating voices. Sourced by tools/make_sounds.

# Two more pops, a little lower and higher than "pop", so a row of toppings
# does not sound like one tap repeated.
synth "$tmp/pop2.wav" 0.12 sine 260:820 -- fade q 0.003 0.12 0.08
finish "$tmp/pop2.wav" decor_pop_2 -6
synth "$tmp/pop3.wav" 0.1 sine 420:1250 -- fade q 0.003 0.1 0.06
finish "$tmp/pop3.wav" decor_pop_3 -6

say decor_pretty "So pretty!"
say decor_cute "How cute!"
say decor_wow "Wow!"
say decor_lovely "Lovely!"
say decor_yay "Yay!"
say decor_toppings "Yummy toppings!"
say decor_sprinkles "Sprinkles!"
say decor_drink "A yummy drink!"
say decor_tray "What a nice tray!"
say decor_you_did_it "You did it! Excellent!"
say decor_hmm "Hmm, very good!"
say decor_okay "That was okay!"
