# Sourced by run.sh and test.sh: installs the Debian packages that the build needs, once.
# Uses apt-get, through sudo when not root, and does nothing when all are present.

talvenor_packages=(cmake g++ ninja-build libgtest-dev libbenchmark-dev qt6-base-dev
                   fonts-dejavu-core fonts-dejavu-extra)

install_missing_packages() {
    local missing=()
    for package in "${talvenor_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
