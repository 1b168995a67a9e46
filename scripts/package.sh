#!/usr/bin/env bash
# Builds the Debian package alarm_<version>_<arch>.deb from the files of this tree (those git tracks or would
# track; no build folder), installing the Debian packages it needs when they are missing, and checks it with
# lintian, which must report no error.
#   scripts/package.sh [OUTPUT_FOLDER]      (default build-package/; the package is written there)
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../build-package}") # before the cd: a folder given is the caller's
cd "$(dirname "$0")/.."
scripts/deps.sh package
version=$(sed -n 's/^project(alarm VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
released=$(sed -n 's/^set(ALARM_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$released" ] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }
source=$out/alarm-$version

# Only what an earlier run made there goes: the folder may be one of the user's.
rm -rf "$source" "$out"/alarm_"$version"_* "$out"/alarm-dbgsym_"$version"_* "$out/build.log"
mkdir -p "$source"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    [ -e "$file" ] && cp -P --parents "$file" "$source/"
done
cp -r desktop/debian "$source/debian"
cat >"$source/debian/changelog" <<CHANGES
alarm ($version) unstable; urgency=medium

  * Release $version.

 -- Halvane Technology <halvane@example.com>  $(LC_ALL=C date -u -R -d "$released 12:00")
CHANGES

# debhelper gives the build a home of its own: keep the compiler cache where it is, and let builds in other
# folders share it.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache} CCACHE_BASEDIR=$source
# Compiled on every core unless the caller's build options say otherwise (dpkg builds on one by default).
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
(cd "$source" && dpkg-buildpackage --build=binary --no-sign) >"$out/build.log" 2>&1 ||
    { tail -40 "$out/build.log"; echo "package.sh: the package build failed (log: $out/build.log)" >&2; exit 1; }

deb=$out/alarm_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "package.sh: no $deb" >&2; exit 1; }
echo "lintian:"
lintian --info --fail-on error "$deb" | sed 's/^/  /'
echo "built: ${deb#"$PWD"/}"
