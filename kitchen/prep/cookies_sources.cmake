# The cookies mixing screen: its controller and the props' scripts.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cookies_prop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_Mixing_controler_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_butter_script_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_brown_suger_script_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_egg_script_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cookies_grinder_script_MN.cpp)
