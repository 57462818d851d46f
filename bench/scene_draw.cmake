gb_add_bench(scene_draw_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/scene_draw_bench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/child_usage.cpp ${CMAKE_CURRENT_SOURCE_DIR}/bench_game_setup.cpp LIBS gb_sdl gb_data gb_store gb_game gb_headless)
