gb_add_bench(anim_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/anim_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/anim_alloc_count.cpp LIBS gb_engine)
