# The face of the layered cake ("CakeFace").
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/setting_cake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setting_cake_describe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cake_Face_Controler.cpp)
