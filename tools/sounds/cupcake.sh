# The recipe menu and the cupcake chain: the spoken invitations, a puff for
# the baking powder and a bright tune when a recipe is chosen.
echo "make_sounds: cupcake"
say recipe_pick "What shall we bake?"
say cupcake_hello "Cupcakes! Yummy!"

synth "$tmp/puff.wav" 0.5 pinknoise -- highpass 900 lowpass 5000 fade q 0.02 0.5 0.35
finish "$tmp/puff.wav" powder_puff -10

sequence "$tmp/recipe_tap.wav" 0.11 pluck 7 12 16
finish "$tmp/recipe_tap.wav" recipe_tap -7
