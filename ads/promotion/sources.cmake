target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/promotion_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/promotion_descriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/promotion_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/promotion_fetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/promotion_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/promotion_assets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfCrossPromotionHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GifCrossPromotionHandler_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoreGamesButton.cpp
)
target_link_libraries(gb_game PUBLIC gb_video PRIVATE nlohmann_json::nlohmann_json)
