# Installs Kelvane in a home of its own, and builds and runs the example exactly as the README prints it: its
# two files, and the commands that build and run it.

function(run)
    execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${WORK_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(extract_block language variable)
    file(READ ${README} readme)
    string(REGEX MATCH "```${language}\n([^`]*)```" block "${readme}")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
extract_block(cmake project)
file(WRITE ${WORK_DIR}/CMakeLists.txt "${project}")
extract_block(cpp source)
file(WRITE ${WORK_DIR}/cube.cpp "${source}")

# The commands find the package in $HOME/.local, and the last one runs the example.
extract_block(sh commands)
string(STRIP "${commands}" commands)
string(REPLACE "\n" ";" commands "${commands}")
list(POP_BACK commands start)
if(NOT commands)
    message(FATAL_ERROR "The README shows no commands that build the example")
endif()

set(home ${WORK_DIR}/home)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${home}/.local)
foreach(command IN LISTS commands)
    run(${CMAKE_COMMAND} -E env HOME=${home} CXX=${COMPILER} sh -c "${command}")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} sh -c "${start}" WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_VARIABLE picture COMMAND_ERROR_IS_FATAL ANY)
message("${picture}")
string(REGEX MATCHALL "[^ \n]" shades "${picture}")
list(REMOVE_DUPLICATES shades)
list(LENGTH shades count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "The cube should show three sides, each in a shade of its own")
endif()

# The renderer needs no SDL2, and the screen library links from the package too.
run(${CMAKE_COMMAND} -S . -B build -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON)
run(${CMAKE_COMMAND} --build build)
file(WRITE ${WORK_DIR}/screen.cpp "#include <kelvane/kelvane.h>\nint main() { KvBegin(); KvDosGfxBegin(nullptr); }\n")
file(APPEND ${WORK_DIR}/CMakeLists.txt "add_executable(screen screen.cpp)\ntarget_link_libraries(screen kelvane::dos)\n")
run(${CMAKE_COMMAND} -S . -B build -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=OFF)
run(${CMAKE_COMMAND} --build build)
