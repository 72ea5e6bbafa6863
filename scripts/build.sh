# Sourced by run.sh and bench/compare.sh, which need no tests.

# Builds the given targets in build/. All output goes to the error stream.
build() {
    local root
    root=$(dirname "${BASH_SOURCE[0]}")/..

    # A tree that has been configured before keeps its tests.
    local options=()
    [[ -e $root/build/CMakeCache.txt ]] || options=(-DKELVANE_TESTS=OFF)
    cmake -S "$root" --preset default --log-level=WARNING "${options[@]}" >/dev/null
    cmake --build "$root/build" --parallel "$(nproc)" --target "$@" >&2
}
