#!/usr/bin/env bash
# Takes the README's pictures of the programs' windows into docs/screenshots/.
# Run it again whenever a window changes.
#
#   tools/screenshots.sh [-b BUILD_DIR] [-d DISPLAY_NUMBER]
#
# Without -b it builds through tools/build.sh into build/; with -b it builds
# tessik and quillory in that (already configured) folder. The programs run on
# a private Xvfb with openbox, so the windows have frames, and are driven from
# the keyboard with xdotool as a teacher and a student would drive them:
# Tessik opens examples/animals.spl through File > Open and its open dialog;
# Quillory is handed the same list on its command line and answers the quiz
# once with two misses and once without. The list asks its words in random
# order and does not show them, so Quillory gets a copy that asks them in the
# file's order: only then does the script know which word to type.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/xvfb.sh

build="" display=""
while getopts "b:d:" option; do
    case "$option" in
        b) build="$OPTARG" ;;
        d) display="${OPTARG#:}" ;;
        *) echo "usage: tools/screenshots.sh [-b BUILD_DIR] [-d DISPLAY_NUMBER]" >&2; exit 2 ;;
    esac
done

tools/deps.sh xvfb openbox xdotool imagemagick
build="$(build_programs "$build")"
list="$PWD/examples/animals.spl"
out="$PWD/docs/screenshots"
mkdir -p "$out"

work="$(mktemp -d)"
pids=() xvfb_pid=""
cleanup() {
    for pid in $xvfb_pid "${pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" "$display"

# The same look on every machine: Qt's own dialogs and theme, not those of
# the desktop the script happens to be started from, and no sound server of
# that desktop.
mkdir -m 700 "$work/runtime"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS PULSE_SERVER
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The id of the visible window of process pid whose title matches name,
# once it is there. Asked again and again rather than with --sync: a window
# that closes while xdotool looks at it makes xdotool fail.
window() { # pid name
    local id
    for _ in $(seq 100); do
        id="$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1)" || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    echo "no window \"$2\" of process $1 came up" >&2
    exit 1
}

# Gives the window the keyboard, as a click on it would.
focus() { # window
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    sleep 0.3
}

# The window with its frame, once it has drawn itself; metadata stripped so
# that an unchanged window gives an unchanged file.
shot() { # window file
    sleep 0.8
    timeout 20 import -frame -window "$1" "$work/shot.png" || {
        echo "could not take $2" >&2
        exit 1
    }
    convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$out/$2"
    echo "docs/screenshots/$2"
}

type_text() { # text
    xdotool type --delay 40 "$1"
}

# Tessik: File > Open from the start window, the path typed into the open
# dialog; in the editor, Previous brings up the list's last word, then the
# settings tab.
"$build/src/tessik" >"$work/tessik.log" 2>&1 &
tessik=$!
pids+=("$tessik")
start="$(window "$tessik" '')"
focus "$start"
xdotool key ctrl+o
dialog="$(window "$tessik" '^Open$')"
focus "$dialog"
type_text "$list"
xdotool key Return
editor="$(window "$tessik" '^Tessik v')"
focus "$editor"
xdotool key shift+Tab space
shot "$editor" tessik-editor.png
xdotool key ctrl+Tab
shot "$editor" tessik-settings.png
kill "$tessik"

# The copy that asks in the file's order: the random-order setting (the line
# after its scrambled tag) switched off. The words, unscrambled, by their
# order numbers.
sed '/^<enaqjbeq>$/{n;s/.*/ab/}' "$list" >"$work/animals.spl"
unscramble() { tr 'A-Za-z0-9' 'N-ZA-Mn-za-m5-90-4'; }
mapfile -t words < <(unscramble <"$list" | awk '
    prev == "<wordordr>" { order = $0 }
    prev == "<the_word>" { print order "\t" $0 }
    { prev = $0 }' | sort -n | cut -f2)
[ ${#words[@]} -gt 0 ] || { echo "no words read from $list" >&2; exit 1; }

# Answers the word on screen: typed right, or for a miss with a letter too
# many, after which the quiz shows the correct spelling until Return goes on.
# Each answer waits for its sound: keys typed meanwhile are thrown away.
# The pictures named in quiz_picture (the quiz with the first answer typed)
# and correction_picture (the first correct spelling shown) are taken once.
answer() { # word miss
    if [ "$2" = miss ]; then
        type_text "${1}x"
    else
        type_text "$1"
    fi
    [ -n "$quiz_picture" ] && shot "$quiz" "$quiz_picture" && quiz_picture=""
    xdotool key Return
    sleep 1.5
    if [ "$2" = miss ]; then
        [ -n "$correction_picture" ] && shot "$quiz" "$correction_picture" && correction_picture=""
        xdotool key Return
        sleep 1.5
    fi
}

quiz() { # indexes-of-misses results-picture
    local pid results i miss
    "$build/src/quillory" "$work/animals.spl" >"$work/quillory.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    quiz="$(window "$pid" '^Zav Quillory')"
    focus "$quiz"
    sleep 1
    for i in "${!words[@]}"; do
        miss=""
        [[ " $1 " == *" $i "* ]] && miss=miss
        answer "${words[$i]}" "$miss"
    done
    results="$(window "$pid" '^Results$')"
    focus "$results"
    type_text "Sam"
    shot "$results" "$2"
    kill "$pid"
}

quiz_picture=quillory-quiz.png correction_picture=quillory-correct-spelling.png
quiz "1 9" quillory-results-missed.png
quiz "" quillory-results-perfect.png
