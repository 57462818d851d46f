gb_add_bench(decoration_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/decoration_bench.cpp LIBS gb_headless gb_game)
