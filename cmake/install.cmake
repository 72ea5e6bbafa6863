# What `cmake --install` gives: the headers, the libraries and a package for find_package(kelvane).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kelvane)

install(DIRECTORY include/kelvane TYPE INCLUDE)

install(TARGETS kelvane kelvane_core kelvane_formats kelvane_render kelvane_zbuffer kelvane_zsort
    EXPORT kelvane-targets
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT kelvane-targets NAMESPACE kelvane:: DESTINATION ${package_dir})

# These are exported apart, because they need SDL2.
install(TARGETS kelvane_pc kelvane_dos EXPORT kelvane-dos-targets)
install(EXPORT kelvane-dos-targets NAMESPACE kelvane:: DESTINATION ${package_dir})

write_basic_package_version_file(kelvane-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/kelvane-config.cmake ${PROJECT_BINARY_DIR}/kelvane-config-version.cmake
    DESTINATION ${package_dir})
