target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FillUpFast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownArrowEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FillUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FillDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeftArrowEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/niddle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundHalper.cpp)
