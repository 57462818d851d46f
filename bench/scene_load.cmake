gb_add_bench(scene_load_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/scene_load_bench.cpp LIBS gb_data)
