# Sourced after packages.sh by run.sh and bench/compare.sh, which need no tests.

# Builds the given targets in build/. A tree that test.sh has configured keeps its tests.
build() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    run_step "Configuring" cmake -S "$root" --preset default &&
        run_step "Building $*" cmake --build "$root/build" --parallel "$(nproc)" --target "$@"
}
