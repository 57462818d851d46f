target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrderControler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_orderGenrated.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_orderGenrated_describe.cpp)
