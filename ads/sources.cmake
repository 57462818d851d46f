target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/house_network.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scripted_network.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interstitial_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reward_orders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdServiceStarter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsCaller_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssignAdIds_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckInternetConnectivity_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneralScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseAdCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardVideoAdCaller_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardedVideoConfirmationPopup_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WatchRewardedVideoAd_Vorn.cpp
)
