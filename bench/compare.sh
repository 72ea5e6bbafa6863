#!/usr/bin/env bash
# Runs Mesa's llvmpipe and Kelvane in turn, and prints how many times faster Kelvane is. Each side's time
# is its best of a few rounds, so that a busy moment counts against neither.
# usage: bench/compare.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build.sh

install_packages "${build_packages[@]}" "${bench_packages[@]}"
build kelvane_bench gl_peer

for ((round = 0; round < ${1:-3}; ++round)); do
    GALLIUM_DRIVER=llvmpipe build/bin/gl_peer
    build/bin/kelvane_bench
done | awk '
    function best(table, key, time) { if (!(key in table) || time < table[key]) table[key] = time }

    NF == 2 { best(peer, $1, $2) }
    NF == 3 { if (!(($1, $2) in ours)) order[++count] = $1 SUBSEP $2; best(ours, $1 SUBSEP $2, $3) }

    END {
        printf "%-18s %4s %11s %12s %7s\n", "scene", "bits", "Kelvane ms", "llvmpipe ms", "ratio"
        for (i = 1; i <= count; ++i) {
            split(order[i], key, SUBSEP)
            scene = key[1]
            sub(/^sorted-/, "", scene)
            printf "%-18s %4s %11.3f", key[1], key[2] ? key[2] : "", ours[order[i]]
            if (scene in peer)
                printf " %12.3f %6.1fx", peer[scene], peer[scene] / ours[order[i]]
            printf "\n"
        }
    }'
