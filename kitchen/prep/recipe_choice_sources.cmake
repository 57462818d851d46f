# The recipe choices: the cake, the cupcake cream and the cookies cream.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cake_selection_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recipe_cake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cup_cake_selection_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_selection_script_MN.cpp)
