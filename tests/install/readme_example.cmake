# Installs Kelvane, builds the example exactly as the README prints it, and runs it.

function(run)
    execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${WORK_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(extract_block language file)
    file(READ ${README} readme)
    string(REGEX MATCH "```${language}\n([^`]*)```" block "${readme}")
    file(WRITE ${WORK_DIR}/${file} "${CMAKE_MATCH_1}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
extract_block(cmake CMakeLists.txt)
extract_block(cpp cube.cpp)

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} -S . -B build -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix
    -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON)
run(${CMAKE_COMMAND} --build build)

execute_process(COMMAND ${WORK_DIR}/build/cube OUTPUT_VARIABLE picture COMMAND_ERROR_IS_FATAL ANY)
message("${picture}")
string(REGEX MATCHALL "[^ \n]" shades "${picture}")
list(REMOVE_DUPLICATES shades)
list(LENGTH shades count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "The cube should show three sides, each in a shade of its own")
endif()

# The screen library links from the package too.
file(WRITE ${WORK_DIR}/screen.cpp "#include <kelvane/kelvane.h>\nint main() { KvBegin(); KvDosGfxBegin(nullptr); }\n")
file(APPEND ${WORK_DIR}/CMakeLists.txt "add_executable(screen screen.cpp)\ntarget_link_libraries(screen kelvane::dos)\n")
run(${CMAKE_COMMAND} -S . -B build -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=OFF)
run(${CMAKE_COMMAND} --build build)
