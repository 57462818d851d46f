# The cake oven, and the moves the oven and cream steps share.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/finish_moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_score_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/door_moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oven_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cup_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/close_door_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oven_switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OvenBtn_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fries_Making_Drag.cpp)
