# How libraries and programs are declared, and where they are built.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(KELVANE_DATA_DIR ${PROJECT_BINARY_DIR}/dat)

# Internal headers are named from the top of the tree: "core/math/arithmetic.h".
include_directories(${PROJECT_SOURCE_DIR})

# kelvane_library(<name> [SOURCES <file>...] [USES <target>...])
# Declares the static library kelvane_<name>, also known as kelvane::<name>.
function(kelvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(kelvane_${name} STATIC ${arg_SOURCES})
    add_library(kelvane::${name} ALIAS kelvane_${name})
    set_target_properties(kelvane_${name} PROPERTIES EXPORT_NAME ${name})
    target_compile_features(kelvane_${name} PUBLIC cxx_std_20)
    target_include_directories(kelvane_${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
    target_link_libraries(kelvane_${name} PUBLIC ${arg_USES})
endfunction()

# kelvane_program(<name> SOURCES <file>... [USES <target>...])
function(kelvane_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Everything that a program needs to render into memory. Each of these folders adds itself.
add_library(kelvane INTERFACE)
add_library(kelvane::kelvane ALIAS kelvane)
