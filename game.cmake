# The game's scripts: one library, each subsystem folder lists its own sources
# in sources.cmake.
add_library(gb_game STATIC)
gb_strict(gb_game)
target_link_libraries(gb_game PUBLIC gb_engine)
foreach(dir core menus kitchen/prep kitchen/finish orders economy achievements audio_fx ads ads/promotion ads/retention)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/sources.cmake)
    include(${CMAKE_CURRENT_SOURCE_DIR}/${dir}/sources.cmake)
  endif()
endforeach()
# The list of every folder's registration lives with the app.
target_sources(gb_game PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/app/game_scripts.cpp)
