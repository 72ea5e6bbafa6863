#!/usr/bin/env bash
# Installs what is missing, builds one of the programs and starts it.
# usage: ./run.sh [game | meshlook | mirrorspin | layershow | vbelist] [argument...]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

program=${1:-game}
(($# == 0)) || shift
case $program in
game | mirrorspin | layershow | vbelist) ;;
meshlook) (($#)) || set -- @sample.cmd ;;
*)
    echo "usage: $0 [game | meshlook | mirrorspin | layershow | vbelist] [argument...]" >&2
    exit 2
    ;;
esac

install_packages "${build_packages[@]}"

# The standard output is the program's own.
{
    [[ -e $root/build/cmake_install.cmake ]] ||
        cmake -S "$root" --preset default -DKELVANE_TESTS=OFF
    cmake --build "$root/build" --parallel "$(nproc)" --target "$program" kelvane_data
} >&2

export KELVANE_PATH=${KELVANE_PATH:-$root/build/dat}
exec "$root/build/bin/$program" "$@"
