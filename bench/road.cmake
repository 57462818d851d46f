gb_add_bench(road_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/road_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/child_usage.cpp
  LIBS gb_headless gb_game)
