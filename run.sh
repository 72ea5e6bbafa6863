#!/usr/bin/env bash
# Installs what is missing, builds one of the programs and starts it. What the steps print goes to
# build/run.log.
# usage: ./run.sh [game | meshlook | mirrorspin | layershow | vbelist] [argument...]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
usage="usage: $0 [game | meshlook | mirrorspin | layershow | vbelist] [argument...]"
case ${1-} in
-h | --help)
    echo "$usage"
    echo "Installs what is missing, builds the program (the game unless one is named) and starts it with"
    echo "the arguments. Without any, meshlook shows the sample scene."
    exit 0
    ;;
esac
source "$root/scripts/packages.sh"
source "$root/scripts/build.sh"

program=${1:-game}
(($# == 0)) || shift
case $program in
game | meshlook | mirrorspin | layershow | vbelist) ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac

install_packages "${build_packages[@]}"
build "$program" kelvane_data

# The program starts in this folder, so that the relative names that the user gives, a script's among
# them, are taken from here.
echo "Starting $program" >&2
data=$root/build/dat
if [[ $program == meshlook && $# == 0 ]]; then
    # The sample scene, as sample.cmd gives it. Its files are looked for in build/dat before the rest
    # of KELVANE_PATH, but its animation is not looked for, so that one is named in full.
    export KELVANE_PATH=$data${KELVANE_PATH:+;$KELVANE_PATH}
    option=
    while read -r -a words; do
        for word in "${words[@]}"; do
            [[ $word == '#'* ]] && break
            [[ $option == -v ]] && word=$data/$word
            set -- "$@" "$word"
            option=$word
        done
    done <"$data/sample.cmd"
else
    export KELVANE_PATH=${KELVANE_PATH:-$data}
fi
exec "$root/build/bin/$program" "$@"
