#!/usr/bin/env bash
# Installs what is needed from Debian, when it is missing:
#   deps.sh          building and running the programs, and the tests,
#                    benchmarks and package checks
#   deps.sh editor   building and running the programs only
# Without root it names the missing packages and stops.
set -euo pipefail

# Building and running quill-editor, quill-list and quill-sim.
packages=(
  g++ cmake ninja-build make pkg-config ccache
  qt6-base-dev libgl-dev
  # satellites.xml is read with pugixml
  libpugixml-dev
  fonts-dejavu-core fonts-liberation
  # the translations: lrelease at build time, Qt's own texts at run time
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
if [ "${1:-}" != editor ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    lrzsz socat
    # slow or failing system calls for the lock tests
    strace
    # the transponder tables the tests read when they are installed
    dtv-scan-tables
    # the spreadsheet round trip of the CSV export
    libreoffice-calc-nogui
    # the Windows build and its tests under Wine (GoogleTest from its sources)
    g++-mingw-w64-x86-64-posix wine wine64 googletest
    xvfb xauth xdotool openbox imagemagick
    # the accessibility smoke run reads the windows as a screen reader does
    python3-pyatspi at-spi2-core dbus-daemon
    # the same run as a native Wayland client of a headless compositor
    qt6-wayland weston
    # a dark style with other metrics for the window fit tests and screenshots
    adwaita-qt6
    # the list smoke run reads and fills the X clipboard
    xclip
    # the translation template's check (lupdate and lrelease are in the base list)
    python3
    # the Debian package: building it, its icons, and checking what it holds
    dpkg-dev file librsvg2-bin desktop-file-utils appstream man-db lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
