#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. What the steps print goes to
# build/test.log.
# usage: ./test.sh [option for cmake...]
set -euo pipefail
case ${1-} in
-h | --help)
    echo "usage: $0 [option for cmake...]"
    echo "Installs what is missing, builds everything in build/ and runs every test. The options go to"
    echo "CMake when it configures build/, such as -DCMAKE_BUILD_TYPE=Debug."
    exit 0
    ;;
esac
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${build_packages[@]}" "${test_packages[@]}"
run_step "Configuring" cmake --preset default -DKELVANE_TESTS=ON "$@"
run_step "Building" cmake --build --preset default --parallel "$(nproc)"
run_step "Testing" ctest --preset default --parallel "$(nproc)"
grep -E '^[0-9]+% tests passed|^Total Test time' "$step_log"
