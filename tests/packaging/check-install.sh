#!/usr/bin/env bash
# What `cmake --install` and the Debian package put on a machine, checked in throwaway folders.
#   check-install.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files of an installed Vellora under prefix, and that they work.
check_prefix() {
  local prefix=$1
  for file in bin/vellora bin/vellora-devserver \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/256x256/apps/$id.png" \
    share/man/man1/vellora.1.gz share/man/man1/vellora-devserver.1.gz \
    share/doc/vellora/copyright share/doc/vellora/changelog.gz; do
    [[ -f $prefix/$file ]] || fail "$prefix/$file is missing"
  done
  [[ -x $prefix/bin/vellora && -x $prefix/bin/vellora-devserver ]] || fail "programs not executable"
  file -b "$prefix/share/icons/hicolor/256x256/apps/$id.png" | grep -q '256 x 256' ||
    fail "the PNG icon is not 256x256"
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry invalid"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo invalid"
  grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release entry for $version"
  [[ $(zcat "$prefix/share/doc/vellora/changelog.gz" | head -1) == "vellora ($version) "* ]] ||
    fail "the changelog has no entry for $version on top"
  # The manual pages are the programs' English --help.
  zcat "$prefix/share/man/man1/vellora.1.gz" | grep -q -- '-\\-lang' || fail "man vellora lacks --lang"
  zcat "$prefix/share/man/man1/vellora-devserver.1.gz" | grep -q -- '-\\-seed\\-demo' ||
    fail "man vellora-devserver lacks --seed-demo"
  [[ $("$prefix/bin/vellora" --version) == "vellora $version" ]] || fail "vellora --version"
  [[ $("$prefix/bin/vellora-devserver" --version) == "vellora-devserver $version" ]] ||
    fail "vellora-devserver --version"
  # The catalogues travel inside the program; Qt's own come from Qt's translations folder.
  local help
  help=$(LANGUAGE=de "$prefix/bin/vellora" --help)
  [[ $help == *"Desktop-Programm für Tovrane-Formulare"* ]] || fail "vellora speaks no German"
  [[ $help == *"Aufruf:"* ]] || fail "Qt's German catalogue is not loaded"
  [[ $("$prefix/bin/vellora" --lang ar --help) == *"نماذج Tovrane"* ]] || fail "vellora speaks no Arabic"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_prefix "$work/prefix"

cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
debs=("$work"/deb/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb"
deb=${debs[0]}
[[ $(dpkg-deb -f "$deb" Package) == vellora ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Found by dpkg-shlibdeps from the linked libraries; the SQLite driver and Qt's catalogues named by
# hand.
for needed in libc6 libqt6core6 libqt6widgets6 libqt6network6 libqt6sql6-sqlite \
  libqt6keychain qt6-translations-l10n; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done
# Debian's own checker: no error and no warning. (It says so when run as root; that is no
# finding.)
findings=$(lintian --tag-display-limit 0 --fail-on none "$deb" 2>&1 | grep -E '^[EW]: ' || true)
[[ -z $findings ]] || fail "lintian:"$'\n'"$findings"
dpkg -x "$deb" "$work/root"
check_prefix "$work/root/usr"
echo "installed and packaged: $(basename "$deb")"
