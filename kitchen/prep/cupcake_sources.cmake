# The cupcake mixing screen: its controller and the props' scripts.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_mixing_controler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_prop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_eggs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_griding_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_register.cpp)
