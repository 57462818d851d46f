gb_add_bench(many_templates_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/many_templates_bench.cpp LIBS gb_data)
