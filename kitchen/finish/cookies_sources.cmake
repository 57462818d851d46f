# The cookies' finishing steps: rolling and cutting the dough.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cookies_register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rolling_pan_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_next_scene_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_ring_collision_script_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_oven_controler_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_tray_script_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_MaskDetect_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_knife_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_creaming_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_decoration_controler_MN.cpp)
