gb_add_bench(idle_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/idle_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/child_usage.cpp LIBS)
target_compile_definitions(idle_bench PRIVATE GB_GAME_BINARY="$<TARGET_FILE:glimmerbake>")
add_dependencies(idle_bench glimmerbake)
