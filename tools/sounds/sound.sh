# Spoken hints of the screens whose message a small child cannot read.
# Sourced by tools/make_sounds (say, finish and friends are defined there).
say pick_a_cake "Pick a cake!"
say play_levels_first "Play the levels first!"
