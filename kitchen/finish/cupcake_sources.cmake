# The cupcake's finishing steps: the paper-cup choice, the filling, the oven
# the creaming, the decoration and the finished plate.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_cup_selection_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_cupFilling_controler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spoon_trigger_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CAPCAKE_oven_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_close_door_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_OvenBtn_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_creaming_controler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_tube_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_MaskDetect_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_decoration_controler_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_toping_placing_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_plate_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_register.cpp)
