#!/usr/bin/env bash
# Measures how long Tessik and Quillory take to show their first window and
# how much memory they hold two seconds later, against the floor: an empty Qt
# Widgets window (bench/startup/emptywindow.cpp).
#
#   tools/measure-startup.sh [-b BUILD_DIR] [-n RUNS] [-d DISPLAY_NUMBER]
#
# Without -b it builds through tools/build.sh into build/; with -b it builds
# tessik and quillory in that (already configured) folder. The floor and the
# timer are a project of their own (bench/startup/), built in BUILD_DIR/startup.
#
# Method: bench/startup/firstmap.cpp starts each program and stops its clock
# twice: when the X server reports the map of the program's first top-level
# window ("mapped"), and when the server next reports drawing into it
# ("shown": the first frame, with its pictures and text, is on screen). It
# also notes the processor time the program's threads had used when shown,
# which grows little when other work shares the machine, unlike the
# wall-clock times. Two seconds after the first frame it reads VmRSS (and its
# anonymous and file-backed parts) from /proc/<pid>/status and ends the
# program. Everything runs on a private Xvfb without a window manager (which
# would hide the map inside its frame and add its own delay) and with a
# private XDG_RUNTIME_DIR, so no sound server of the desktop is reached: the
# quiz loads its sounds and voice but plays nowhere.
# One warm-up round fills the file cache and is not counted; then RUNS rounds
# (5 by default) take each program in turn, and the medians are printed with
# their ratios to the floor's. MB are 10^6 bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/xvfb.sh

build="" runs=5 display=""
while getopts "b:n:d:" option; do
    case "$option" in
        b) build="$OPTARG" ;;
        n) runs="$OPTARG" ;;
        d) display="${OPTARG#:}" ;;
        *) echo "usage: tools/measure-startup.sh [-b BUILD_DIR] [-n RUNS] [-d DISPLAY_NUMBER]" >&2; exit 2 ;;
    esac
done

# Xvfb, and the X headers the timer is built with.
tools/deps.sh xvfb libx11-dev libxdamage-dev
build="$(build_programs "$build")"
cmake -S bench/startup -B "$build/startup" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/startup" >/dev/null

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" "$display"

# Qt's own theme, not that of the desktop the script is started from.
mkdir -m 700 "$work/runtime"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY PULSE_SERVER QT_DEBUG_PLUGINS XDG_CURRENT_DESKTOP DESKTOP_SESSION \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

names=("empty window (floor)" "tessik" "quillory" "quillory animals.spl")

measure() { # index round
    local line command
    case "$1" in
        0) command=("$build/startup/emptywindow") ;;
        1) command=("$build/src/tessik") ;;
        2) command=("$build/src/quillory") ;;
        3) command=("$build/src/quillory" "$PWD/examples/animals.spl") ;;
    esac
    if ! line="$("$build/startup/firstmap" "${command[@]}" 2>>"$work/programs.log")"; then
        echo "${names[$1]} failed:" >&2
        tail -n 20 "$work/programs.log" >&2
        exit 1
    fi
    [ "$2" -gt 0 ] && echo "$1 $line" >>"$work/results"
    return 0
}

for round in $(seq 0 "$runs"); do
    for i in "${!names[@]}"; do
        measure "$i" "$round"
    done
done

echo "$runs runs each on display :$display, no window manager; medians, x = ratio to the floor"
printf '%-22s %9s %5s %9s %7s %5s %9s %5s %8s %8s\n' \
    "" "shown ms" "x" "mapped ms" "cpu ms" "x" "VmRSS MB" "x" "anon MB" "file MB"
for i in "${!names[@]}"; do
    printf '%-22s' "${names[$i]}"
    awk -v want="$i" '
        function median(a, n,    i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        {
            for (f = 2; f <= NF; f++) { split($f, kv, "="); v[kv[1], $1, ++c[kv[1], $1]] = kv[2] }
        }
        END {
            split("map_ms paint_ms cpu_ms rss_kb anon_kb file_kb", keys, " ")
            split("0 " want, programs, " ")
            for (k in keys) for (q in programs) {
                p = programs[q]; n = c[keys[k], p]; delete a
                for (r = 1; r <= n; r++) a[r] = v[keys[k], p, r]
                m[keys[k], p] = median(a, n)
            }
            mb = 1024 / 1e6
            printf " %9.1f %5.2f %9.1f %7.1f %5.2f %9.1f %5.2f %8.1f %8.1f\n",
                m["paint_ms", want], m["paint_ms", want] / m["paint_ms", 0], m["map_ms", want],
                m["cpu_ms", want], m["cpu_ms", want] / m["cpu_ms", 0],
                m["rss_kb", want] * mb, m["rss_kb", want] / m["rss_kb", 0],
                m["anon_kb", want] * mb, m["file_kb", want] * mb
        }' "$work/results"
done
