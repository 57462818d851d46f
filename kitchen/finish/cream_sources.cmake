# The cake's cream step.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/creaming_cake_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/knife_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaskDetect_MN.cpp)
