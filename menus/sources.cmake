target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainMenuScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cakeMainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_menuScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuButtons_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Menu_order_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Selected_Scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rate_us_with_stars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenefinish.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buy_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Level_filed_script.cpp)
