# The drag, tilt and pulse helpers of the kitchen steps, and the small moves
# every step is made of.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/step_grammar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/live_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drag_grip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tilt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleBtnEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Drag_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupcake_Drag_MN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp)
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/recipe_choice_sources.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/recipe_choice_sources.cmake)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mixing_sources.cmake)
