gb_add_bench(tween_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tween_bench.cpp LIBS gb_engine)
