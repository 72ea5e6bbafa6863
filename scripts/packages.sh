# The Debian packages that Kelvane needs. Every script that builds sources this file.

build_packages=(cmake make g++ libsdl2-dev)
test_packages=(libgtest-dev libgmock-dev xvfb xdotool)
bench_packages=(libosmesa6-dev)
ci_packages=(git clang clang-format clang-tidy libclang-rt-dev)

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh"

# The command that installs packages as root, and the one that a user without root or sudo is shown.
install_command=(apt-get install -y --no-install-recommends)

# Installs those of the given packages that are missing, as root or with sudo. Where it cannot, it
# names them and the command that installs them, and ends the script.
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

    if ((EUID == 0)) || command -v sudo >/dev/null; then
        run_step "Installing ${#missing[@]} packages: ${missing[*]}" apt_install "${missing[@]}" && return
    fi
    echo "Kelvane needs these packages, which are missing: ${missing[*]}" >&2
    echo "Install them with this command (as root, leave out sudo), then run $0 again:" >&2
    echo "    sudo ${install_command[*]} ${missing[*]}" >&2
    exit 1
}

# Updates the package lists and installs the given packages, with sudo unless this is root.
apt_install() {
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    # A list that cannot be fetched need not stop the rest.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install_command[@]}" -qq "$@"
}
