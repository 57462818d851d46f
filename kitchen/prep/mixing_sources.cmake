# The cake mixing screen: its controller, the props' scripts and the fruit panel.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cake_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixing_counter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixing_prop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cake_Controler_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FuriteSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/egg1_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fruit_adding_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ingirident_animation_MN.cpp)
