target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DontDestroy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashScreenSCript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Loading_scene_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingHandeler_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_Script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_covers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_close_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_mirror.cpp)
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ParentalGate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/corner_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayTimeKeeper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gated_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfiguredLink.cpp)
# The toast display the game binary adds to its world.
target_sources(gb_game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/toast_board.cpp)
