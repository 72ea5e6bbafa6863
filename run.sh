#!/usr/bin/env bash
# Installs what is missing, builds one of the programs and starts it. What the steps print goes to
# build/run.log.
# usage: ./run.sh [game | meshlook | mirrorspin | layershow | vbelist] [argument...]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/build.sh"

program=${1:-game}
(($# == 0)) || shift
case $program in
game | meshlook | mirrorspin | layershow | vbelist) ;;
*)
    echo "usage: $0 [game | meshlook | mirrorspin | layershow | vbelist] [argument...]" >&2
    exit 2
    ;;
esac

install_packages "${build_packages[@]}"
build "$program" kelvane_data

echo "Starting $program" >&2
export KELVANE_PATH=${KELVANE_PATH:-$root/build/dat}
if [[ $program == meshlook && $# == 0 ]]; then
    # The sample scene's animation is not searched for on KELVANE_PATH.
    cd "$root/build/dat"
    set -- @sample.cmd
fi
exec "$root/build/bin/$program" "$@"
