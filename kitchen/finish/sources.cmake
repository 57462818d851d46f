# The finishing steps. Each step lists its sources in <step>_sources.cmake.
target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oven_register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cream_register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/face_register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_register.cpp)
foreach(step oven cream face decoration cupcake cookies)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${step}_sources.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/${step}_sources.cmake)
  endif()
endforeach()
