target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoinHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopUpHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopItemEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnlockLevelWithCoin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopUpHandler_watch_video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lock_badge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reward_video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LockedItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WatchVideoBtn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyableRewardedAdCaller_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyableInterstitialAdCaller_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterstitialBasedItemsUnlocking_Vorn.cpp)
