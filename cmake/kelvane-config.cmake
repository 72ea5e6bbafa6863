# kelvane::kelvane  loads scenes and renders them into memory
# kelvane::dos      adds the screen, the keyboard and the mouse; defined where SDL2 is found

include(${CMAKE_CURRENT_LIST_DIR}/kelvane-targets.cmake)

find_package(SDL2 QUIET)
if(SDL2_FOUND)
    include(${CMAKE_CURRENT_LIST_DIR}/kelvane-dos-targets.cmake)
endif()
