#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# usage: ./test.sh [option for cmake...]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${build_packages[@]}" "${test_packages[@]}"
cmake --preset default -DKELVANE_TESTS=ON "$@"
cmake --build --preset default --parallel "$(nproc)"
ctest --preset default --parallel "$(nproc)"
