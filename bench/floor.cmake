# floor_bench compiles the plain SDL2 floor programs itself at run time, from
# the shared folder beside the checkout (GB_BENCH_FLOOR_DIR overrides).
set(GB_BENCH_FLOOR_DIR "" CACHE PATH "folder holding the floor programs empty.cpp and sprites.cpp")
if(NOT GB_BENCH_FLOOR_DIR)
  foreach(_cand ${GB_SOURCE_DIR}/../shared/bench-floor ${GB_SOURCE_DIR}/../../shared/bench-floor)
    if(EXISTS ${_cand}/sprites.cpp AND NOT GB_BENCH_FLOOR_DIR)
      get_filename_component(GB_BENCH_FLOOR_DIR ${_cand} ABSOLUTE)
    endif()
  endforeach()
endif()
gb_add_bench(floor_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/floor_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/child_usage.cpp LIBS gb_sdl gb_headless)
target_compile_definitions(floor_bench PRIVATE GB_BENCH_FLOOR_DIR="${GB_BENCH_FLOOR_DIR}"
  GB_GAME_BINARY="$<TARGET_FILE:glimmerbake>")
add_dependencies(floor_bench glimmerbake)
