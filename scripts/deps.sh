# Installs the Debian packages TRENDEX needs to build, run and test, when any
# of them is missing, and makes sure a comma-decimal locale (de_DE.UTF-8)
# exists for the tests that check numbers keep their full stop. Sourced by
# scripts/run and scripts/test.
# Cairo (libcairo2-dev, found through pkg-config) draws the Encapsulated
# PostScript pictures.
TRENDEX_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libcairo2-dev libgtest-dev fonts-liberation fonts-dejavu-core"
# The Python module (python/): pybind11 and the interpreter's headers to build
# it, NumPy to run it; pandas is optional at run time.
TRENDEX_PYTHON_PACKAGES="build-essential cmake ninja-build pybind11-dev python3-dev python3-numpy python3-pandas"
# What the tests and the CI checks need besides (clang and its libFuzzer
# runtime for the fuzz targets of scripts/fuzz; the Python module's packages,
# pytest, and statsmodels and Dask, which its tests compare with and run on).
TRENDEX_TEST_PACKAGES="locales clang-format clang-tidy clang libclang-rt-14-dev $TRENDEX_PYTHON_PACKAGES
python3-pytest python3-statsmodels python3-dask python3-distributed"

trendex_sudo() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# Installs the packages named that are missing, and TRENDEX_PACKAGES.
trendex_install_missing() {
    trendex_install_packages $TRENDEX_PACKAGES "$@"
}

# Installs the packages named that are missing, and nothing else.
trendex_install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        trendex_sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive trendex_sudo apt-get install -y -qq "${missing[@]}"
    fi
}

# Generates de_DE.UTF-8 when no comma-decimal locale is installed.
trendex_comma_locale() {
    if locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
        return 0
    fi
    echo "Generating the locale de_DE.UTF-8"
    if ! grep -qE '^de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo "de_DE.UTF-8 UTF-8" | trendex_sudo tee -a /etc/locale.gen >/dev/null
    fi
    trendex_sudo locale-gen >/dev/null || trendex_sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
}
