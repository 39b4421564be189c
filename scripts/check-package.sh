#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it without installing
# it: its files and fields, the programs run from an unpacked copy, the desktop
# entry, the AppStream data, the man pages and the menu entry's starter.
#   check-package.sh BUILD_DIR
set -euo pipefail
dir=$(cd "$1" && pwd)
fail() { echo "check-package: $*" >&2; exit 1; }
skip() { echo "skipped: $*"; }

rm -rf "$dir/package"
(cd "$dir" && cpack -G DEB >cpack.log 2>&1) || { cat "$dir/cpack.log"; fail "cpack failed"; }
debs=("$dir"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $dir/package"
deb=${debs[0]}
echo "package: ${deb##*/}"
dbgsyms=("$dir"/package/*-dbgsym_*.*deb)
[ -f "${dbgsyms[0]}" ] || fail "no -dbgsym package beside the package"
echo "debug symbols: ${dbgsyms[0]##*/}"

full_version=$(dpkg-deb -f "$deb" Version)
[[ $full_version == *-[0-9]* ]] || fail "Version $full_version has no Debian revision"
version=${full_version%-*}
depends=$(dpkg-deb -f "$deb" Depends)
for field in Maintainer Section Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
done
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries: $depends"
[[ $depends != *lrzsz* ]] || fail "Depends names lrzsz: $depends"
[[ $depends == *libpugixml* ]] || fail "Depends lacks pugixml (satellites.xml): $depends"
[[ $(dpkg-deb -f "$deb" Recommends) == *dtv-scan-tables* ]] || fail "Recommends lacks dtv-scan-tables"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  usr/bin/quill-editor usr/bin/quill-editor-menu usr/bin/quill-list usr/bin/quill-sim
  usr/share/applications/org.quilleditor.QuillEditor.desktop
  usr/share/metainfo/org.quilleditor.QuillEditor.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/org.quilleditor.QuillEditor.svg
  usr/share/man/man1/quill-editor.1.gz usr/share/man/man1/quill-editor-menu.1.gz
  usr/share/man/man1/quill-list.1.gz usr/share/man/man1/quill-sim.1.gz
  usr/share/doc/quill-editor/copyright usr/share/doc/quill-editor/changelog.Debian.gz
)
if command -v rsvg-convert >/dev/null; then
  expected+=(usr/share/icons/hicolor/{48x48,128x128}/apps/org.quilleditor.QuillEditor.png)
else
  skip "bitmap icons: rsvg-convert is missing (Debian package librsvg2-bin)"
fi
for f in "${expected[@]}"; do
  grep -qx "\./$f" <<<"$files" || fail "the package lacks $f"
done
echo "ok: ${#expected[@]} files present, Depends from the binaries"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
usr=$tmp/root/usr

# The shipped programs are stripped; their symbols are in the -dbgsym package.
for program in quill-editor quill-list quill-sim; do
  file -L "$usr/bin/$program" | grep -q ', stripped' || fail "usr/bin/$program is not stripped"
done
dpkg-deb -c "${dbgsyms[0]}" >"$tmp/dbgsym.txt"
grep -q '/usr/lib/debug/.build-id/.*\.debug$' "$tmp/dbgsym.txt" || fail "the -dbgsym package holds no debug files"
echo "ok: programs stripped, symbols in the -dbgsym package"

if command -v lintian >/dev/null; then
  # Errors, warnings and any hardening tag fail; pedantic and info tags are shown.
  lintian --pedantic --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || true
  cat "$tmp/lintian.log"
  ! grep -qE '^(E|W): |hardening-' "$tmp/lintian.log" || fail "lintian found errors, warnings or missing hardening"
  echo "ok: lintian"
else
  skip "lintian is missing (Debian package lintian)"
fi

for program in quill-list quill-editor quill-sim; do
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$program" --version) || fail "$program --version failed"
  [ "$got" = "$program $version" ] || fail "$program --version is '$got', not '$program $version'"
done
sim_help=$("$usr/bin/quill-sim" --help)
[[ $sim_help == *"--flash DIR"* ]] || fail "quill-sim --help lacks its options"
echo "ok: --version of the three programs (no display) and quill-sim --help from the unpacked package"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr"/share/applications/*.desktop || fail "desktop entry not valid"
  echo "ok: desktop entry"
else
  skip "desktop entry: desktop-file-validate is missing (Debian package desktop-file-utils)"
fi

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$usr"/share/metainfo/*.xml >"$tmp/appstream.log" ||
    { cat "$tmp/appstream.log"; fail "AppStream data not valid"; }
  echo "ok: AppStream data"
else
  skip "AppStream data: appstreamcli is missing (Debian package appstream)"
fi

if command -v man >/dev/null; then
  for page in quill-editor quill-list quill-sim; do
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" \
      >"$tmp/page.txt" 2>"$tmp/warnings.txt" || fail "man could not render $page(1)"
    [ ! -s "$tmp/warnings.txt" ] || { cat "$tmp/warnings.txt"; fail "$page(1) renders with warnings"; }
    grep -q "^NAME" "$tmp/page.txt" || fail "$page(1) rendered empty"
    cp "$tmp/page.txt" "$tmp/$page.txt"
  done
  # Every command and option the programs know has its own entry in the page.
  names=$("$usr/bin/quill-list" --help | awk '/^  quill-list /{print "quill-list", $2}')
  names+=$'\n'$(grep -o -- '--[a-z-]*' <<<"$sim_help" | sort -u | sed 's/^/quill-sim /')
  while read -r page name; do
    grep -qE -- "^ +$name( |,|$)" "$tmp/$page.txt" || fail "$page(1) has no entry for $name"
  done <<<"$names"
  echo "ok: man pages render without warnings and cover every command and option"
else
  skip "man pages: man is missing (Debian package man-db)"
fi

# The menu entry's starter, beside a stand-in editor that tells where it runs.
grep -qx 'Exec=quill-editor-menu' "$usr"/share/applications/*.desktop || fail "the menu entry does not run quill-editor-menu"
mkdir "$tmp/bin"
cp "$usr/bin/quill-editor-menu" "$tmp/bin/"
printf '#!/bin/sh\npwd\n' >"$tmp/bin/quill-editor"
chmod +x "$tmp/bin/quill-editor"
home=$tmp/home
# user-dirs.dirs line (none: no file) | folder the editor must start in
cases=(
  "|$home/Documents/Quill channel lists"
  "XDG_DOCUMENTS_DIR=\"\$HOME/Dokumente\"|$home/Dokumente/Quill channel lists"
  "XDG_DOCUMENTS_DIR=\"\$HOME/\"|$home/Documents/Quill channel lists"
  "XDG_DOCUMENTS_DIR=\"$tmp/elsewhere\"|$tmp/elsewhere/Quill channel lists"
)
for c in "${cases[@]}"; do
  line=${c%%|*} want=${c#*|}
  rm -rf "$home" "$tmp/elsewhere"
  mkdir -p "$home/.config"
  [ -z "$line" ] || echo "$line" >"$home/.config/user-dirs.dirs"
  got=$(cd / && env -u XDG_CONFIG_HOME HOME="$home" "$tmp/bin/quill-editor-menu" 2>/dev/null)
  [ "$got" = "$want" ] || fail "starter with '${line:-no user-dirs.dirs}' ran the editor in '$got', not '$want'"
done
echo "ok: the menu entry starts the editor in its own folder, made on first start"
