# Sourced by the scripts that drive the real programs on a private X server.

# build_programs DIR: builds tessik and quillory (and the modules they load,
# nothing else) through tools/build.sh into build/ when DIR is empty, else in
# that (already configured) folder; prints the folder's absolute path.
build_programs() {
    local dir="$1"
    if [ -z "$dir" ]; then
        tools/build.sh tessik quillory >&2
        dir=build
    else
        cmake --build "$dir" --target tessik quillory >/dev/null
    fi
    (cd "$dir" && pwd)
}

# start_xvfb WORK [NUMBER]: starts Xvfb on display NUMBER, or on a free one it
# picks itself, with its log in WORK; waits until it takes connections. Sets
# xvfb_pid and display (the number).
start_xvfb() {
    local work="$1"
    display="${2:-}"
    if [ -n "$display" ]; then
        Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    else
        # Xvfb names the display it picked on the descriptor given.
        exec 3>"$work/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        exec 3>&-
    fi
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -z "$display" ] && [ -s "$work/display" ] && display="$(head -n1 "$work/display")"
        [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ] && return 0
        sleep 0.05
    done
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}
