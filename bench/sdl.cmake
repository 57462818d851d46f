gb_add_bench(sdl_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sdl_bench.cpp LIBS gb_sdl gb_data)
