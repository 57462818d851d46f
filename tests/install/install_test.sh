#!/usr/bin/env bash
# install_test.sh BUILD_DIR SOURCE_DIR WORK_DIR
# Installs the build into WORK_DIR/prefix, moves the source tree's scenes
# aside (and back, whatever happens), and checks the installed copy: the
# layout, the desktop entry and icon, --help, --check-scenes and a play.
set -euo pipefail
build=$1 source=$2 work=$3
scenes="$source/scenes" aside="$source/scenes.moved-by-install-test"

# A run that was killed half-way left the scenes aside: put them back first.
if [ -d "$aside" ] && [ ! -e "$scenes" ]; then mv "$aside" "$scenes"; fi

rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/glimmerbake share/glimmerbake/scenes/MainMene.json share/glimmerbake/scenes/scene_list.txt \
         share/glimmerbake/scenes/templates/loader.json share/glimmerbake/assets/fonts \
         share/glimmerbake/assets/pictures share/glimmerbake/assets/sounds \
         share/applications/glimmerbake.desktop share/icons/hicolor/scalable/apps/glimmerbake.svg; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
[ -L "$prefix/share/glimmerbake/scenes" ] && fail "the installed scenes are a link, not a copy"
grep -q '^Exec=glimmerbake$' "$prefix/share/applications/glimmerbake.desktop" || fail "the desktop entry does not start glimmerbake"
grep -q '^Icon=glimmerbake$' "$prefix/share/applications/glimmerbake.desktop" || fail "the desktop entry names no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/glimmerbake.desktop" || fail "the desktop entry is not valid"
fi

# The installed copy moves with its folder: nothing points back at the build.
mv "$prefix" "$work/moved"
prefix="$work/moved"
game="$prefix/bin/glimmerbake"

restore() { if [ -d "$aside" ] && [ ! -e "$scenes" ]; then mv "$aside" "$scenes"; fi; }
trap restore EXIT INT TERM
mv "$scenes" "$aside"

"$game" --help >"$work/help.txt" || fail "--help failed"
for word in --scene --data-dir --scenes-dir --assets-dir --headless --frames --play --trace --seed \
            --check-scenes MainMene orderScene "expect scene" shot "F12" "Escape" ".local/share"; do
  grep -qF -- "$word" "$work/help.txt" || fail "--help does not mention $word"
done
"$game" --check-scenes >"$work/check.txt" 2>&1 || { cat "$work/check.txt"; fail "--check-scenes failed on the installed scenes"; }
"$game" --headless --data-dir "$work/data" --play "$source/tests/play/plays/walk_main_menu.play" >"$work/play.txt" 2>&1 ||
  { cat "$work/play.txt"; fail "the play failed against the installed copy"; }
grep -q passed "$work/play.txt" || fail "the play did not pass"
restore
trap - EXIT INT TERM
echo "install test: passed ($prefix)"
