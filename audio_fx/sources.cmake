target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FillUpFast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownArrowEffect.cpp)
