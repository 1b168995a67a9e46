#!/usr/bin/env bash
# Installs the Debian packages the program needs to build (with "package", to build its Debian package too; with
# "test", to run its tests, which build the package as well).
# Only what is missing is installed; uses sudo when not run as root. With --list first, prints the packages, one a
# line, and installs nothing.
#   scripts/deps.sh [--list] [package|test]
set -euo pipefail
list=false
[ "${1:-}" = --list ] && { list=true; shift; }

# qt6-tools-dev gives CMake Qt's translation commands, qt6-l10n-tools runs them, and qt6-translations-l10n holds
# Qt's own translations of its dialogs' buttons. fonts-wqy-microhei draws the Chinese and Japanese texts, which a
# desktop without a CJK font would show as boxes; the tests check their fit in that font. libsystemd-dev gives the
# wake-up helper sd-login, to ask logind whether its caller has a session at this computer.
build_pkgs=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
            libsndfile1-dev libpulse-dev libxcb1-dev fonts-liberation2 sox qt6-wayland qt6-tools-dev
            qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei libsystemd-dev)
# llvm-14 brings llvm-symbolizer, which the sanitizers need to name a stack's frames (and so to match the leak
# suppressions in scripts/lsan.supp); clang only recommends it, and recommends are not installed here.
# at-spi2-core (the accessibility bus) and systemd (busctl) let the desktop tests read the window's description as a
# screen reader does; libcap2-bin gives the wake-up helper its capability there. qt6ct gives the program a dark
# desktop palette, as a user's desktop may. mutter and kwin-wayland (with xwayland) are GNOME's and Plasma's
# compositors, run headless to see what the ringing alarm does on each. python3-gi listens for the accessibility
# events a screen reader speaks.
test_pkgs=(googletest libgtest-dev xvfb xauth openbox xdotool wmctrl x11-utils x11-apps x11-xserver-utils faketime
           pulseaudio pulseaudio-utils imagemagick libsox-fmt-all clang libfuzzer-14-dev libclang-rt-14-dev llvm-14
           desktop-file-utils appstream procps weston ccache dbus-daemon dbus-bin dunst tzdata
           at-spi2-core systemd libcap2-bin qt6ct mutter kwin-wayland xwayland python3-gi
           pipewire-pulse wireplumber)

# dpkg-buildpackage asks for build-essential beside the package's own build dependencies.
package_pkgs=(build-essential debhelper dpkg-dev lintian git)

want=("${build_pkgs[@]}")
case "${1:-}" in
    package) want+=("${package_pkgs[@]}") ;;
    test) want+=("${test_pkgs[@]}" "${package_pkgs[@]}") ;;
esac
if $list; then
    printf '%s\n' "${want[@]}"
    exit 0
fi

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
