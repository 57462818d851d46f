# The decoration of the layered cake ("decoration_cake") and its topping placers.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/decor_moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_controler_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_controler_script_describe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_animation_completation_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_animation_completation_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toping_placing_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toping_placing_MN1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toping_deco2_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Exit_Chaking_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stop_animations_MN.cpp)
