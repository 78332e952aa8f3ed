#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program:
#   tools/run.sh tessik
#   tools/run.sh quillory [LIST.spl]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-tessik}"
shift || true
case "$program" in
    tessik|quillory) ;;
    *) echo "usage: tools/run.sh tessik | quillory [LIST.spl]" >&2; exit 2 ;;
esac
# Only the program (with the modules it loads): the tests wait for tools/test.sh.
tools/build.sh "$program"
exec "build/src/$program" "$@"
