gb_add_bench(touch_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/touch_bench.cpp LIBS gb_engine COUNT_ALLOCATIONS)
