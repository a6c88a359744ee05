# Installs the Debian packages TRENDEX needs to build, run and test, when any
# of them is missing. Sourced by scripts/run and scripts/test.
TRENDEX_PACKAGES="build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libqt6svg6 libgtest-dev fonts-liberation fonts-dejavu-core"

trendex_install_missing() {
    local missing=()
    for p in $TRENDEX_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}
