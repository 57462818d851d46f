gb_add_bench(anim_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/anim_bench.cpp LIBS gb_engine COUNT_ALLOCATIONS)
