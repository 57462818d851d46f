target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoinHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopUpHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopItemEffect.cpp)
