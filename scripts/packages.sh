# The Debian packages that Kelvane needs. Every script that builds sources this file.

build_packages=(cmake make g++ libsdl2-dev)
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-apps imagemagick)
bench_packages=(libosmesa6-dev)
ci_packages=(git clang clang-format clang-tidy libclang-rt-dev)

# Installs those of the given packages that are missing. Where it cannot, it names them and goes on.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Kelvane needs your system's equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *' installed'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        echo "Could not install ${missing[*]}; going on without them." >&2
}
