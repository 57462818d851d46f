target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RGF_GameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementUpdater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchivementUnlockNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchivementButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Acheivement_Scroll_Anim.cpp)
