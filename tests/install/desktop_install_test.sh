#!/bin/sh
# What an installation gives a Linux desktop, checked on a real install into a
# scratch prefix: the files, the MIME type of diagrams and the program that
# opens them, the menu entry, and the manual pages.
#
#   desktop_install_test.sh BUILD SOURCE STEP
#
# STEP "install" installs BUILD into BUILD/install-check; the other steps check
# that installation. A step whose tool is not on the machine exits 77 (skipped)
# after saying which tool is missing.
set -u
build=$1
source=$2
step=$3
prefix=$build/install-check
share=$prefix/share
scratch=$build/install-check-scratch

fail() { echo "FEIL: $*"; exit 1; }
skip() { echo "HOPPAR OVER: $*"; exit 77; }
need() { command -v "$1" >/dev/null 2>&1 || skip "$1 finst ikkje på maskina ($2)"; }

# Width and height of a PNG file, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

# xdg-mime in a desktop of its own: only the scratch prefix and the system's
# MIME data, no user settings, and no desktop environment that would send the
# query to a tool of its own.
xdg_mime() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/config" \
    XDG_DATA_DIRS="$share:/usr/share" xdg-mime "$@"
}

case $step in
install)
  rm -rf "$prefix" "$scratch"
  cmake --install "$build" --prefix "$prefix" >"$build/install-check.log" 2>&1 || {
    cat "$build/install-check.log"
    fail "cmake --install"
  }
  ;;

files)
  for f in bin/rennograf bin/rennograf-render bin/rennograf-diff; do
    [ -x "$prefix/$f" ] || fail "$f er ikkje installert"
  done
  for f in applications/rennograf.desktop mime/packages/rennograf.xml icons/hicolor/scalable/apps/rennograf.svg \
           man/man1/rennograf.1 man/man1/rennograf-render.1 man/man1/rennograf-diff.1; do
    [ -s "$share/$f" ] || fail "$f er ikkje installert"
  done
  for size in 48 256; do
    png=$share/icons/hicolor/${size}x$size/apps/rennograf.png
    [ -s "$png" ] || fail "ikonet i $size punkt er ikkje installert"
    [ "$(png_size "$png")" = "${size}x$size" ] || fail "ikonet $png er $(png_size "$png"), ikkje ${size}x$size"
  done
  # The installed renderer runs from its new place.
  mkdir -p "$scratch"
  "$prefix/bin/rennograf-render" "$source/examples/pumpestasjon.tubx" -o "$scratch/p.png" || fail "rennograf-render"
  [ -s "$scratch/p.png" ] || fail "rennograf-render skreiv ikkje biletet"
  ;;

mime)
  need xdg-mime xdg-utils
  need mimetype "libfile-mimeinfo-perl, som xdg-mime les MIME-databasen med"
  [ -s "$share/mime/mime.cache" ] || skip "update-mime-database (shared-mime-info) fanst ikkje då det vart installert"
  [ -s "$share/applications/mimeinfo.cache" ] ||
    skip "update-desktop-database (desktop-file-utils) fanst ikkje då det vart installert"
  mkdir -p "$scratch/data" "$scratch/config"
  # By name, and by content when the name says nothing: a full diagram, a
  # bare list of object lines, and ordinary text that is not a diagram.
  cp "$source/examples/pumpestasjon.tubx" "$scratch/utan-namn"
  printf '> Inntak;\r\nOBJECT BEGIN;TYPE:PIPE;LEN:5;OBJECT END;\r\n' >"$scratch/berre-objekt"
  printf 'Handleliste: ventil, pumpe\n' >"$scratch/notat"
  for case in "$source/examples/pumpestasjon.tubx=text/x-tubx" "$scratch/utan-namn=text/x-tubx" \
              "$scratch/berre-objekt=text/x-tubx" "$scratch/notat=text/plain"; do
    file=${case%=*}
    want=${case##*=}
    got=$(xdg_mime query filetype "$file")
    [ "$got" = "$want" ] || fail "xdg-mime query filetype $file gav \"$got\", venta $want"
  done
  got=$(xdg_mime query default text/x-tubx)
  [ "$got" = rennograf.desktop ] || fail "xdg-mime query default text/x-tubx gav \"$got\""
  ;;

entry)
  need desktop-file-validate desktop-file-utils
  out=$(desktop-file-validate "$share/applications/rennograf.desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate har merknader: $out"
  grep -qx 'Name=Ossora Rennograf' "$share/applications/rennograf.desktop" || fail "namnet i programoppføringa"
  ;;

man)
  need man man-db
  # Every option a program takes is in its page: the command-line tools'
  # from the usage they print for a bad command line, the editor's from its
  # parser.
  usage_options() {
    "$prefix/bin/$1" 2>&1 | awk '/^Bruk:/ { u = 1 } u && !/^(Bruk:| )/ { u = 0 } u' |
      grep -o -- '[[ ]--*[a-z][-a-z]*' | cut -c2- | sort -u
  }
  render_options=$(usage_options rennograf-render)
  diff_options=$(usage_options rennograf-diff)
  editor_options=$(grep -o '"-[-a-z]*"' "$source/src/editing/editor_command_line.cpp" | tr -d '"' | sort -u)
  for page in rennograf rennograf-render rennograf-diff; do
    text=$(LC_ALL=C MANWIDTH=200 man -l "$share/man/man1/$page.1" 2>&1) || fail "man -l $page.1: $text"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
      printf '%s\n' "$text" | grep -q "^$section" || fail "$page.1 manglar $section"
    done
    case $page in
      rennograf) options=$editor_options ;;
      rennograf-render) options=$render_options ;;
      *) options=$diff_options ;;
    esac
    [ -n "$options" ] || fail "fann ingen val for $page"
    for option in $options; do
      printf '%s\n' "$text" | grep -q -E -- "^ *$option( |\$)" || fail "$page.1 forklarer ikkje $option"
    done
  done
  ;;

*)
  fail "ukjend steg $step"
  ;;
esac
exit 0
