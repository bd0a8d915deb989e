#!/usr/bin/env bash
# Writes every generated file of content/ again: the generators of the templates and tables in
# turn, then the atlases (which also name each template sprite's atlas), then the bundles cut from
# the atlases, then the packed bundles of content/CDN/.
#
#   tools/regenerate.sh          rewrites content/ in place
#   tools/regenerate.sh --check  writes it in a copy and lists each file that differs from the
#                                committed one (status 1): a hand edit of a generated file, or a
#                                generator changed and not run
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3   # the system's, which has cairo

# Each generator runs from the root of the tree it writes (some name their files from there).
generate() {
    local tree=$1 g
    cd "$tree"
    for g in tools/gen_*.py; do
        case $g in
            tools/gen_atlases.py|tools/gen_crossbow_bundles.py) ;;
            *) "$python" "$g" >/dev/null ;;
        esac
    done
    "$python" tools/gen_atlases.py >/dev/null
    "$python" tools/gen_crossbow_bundles.py >/dev/null
    "$python" tools/pack_bundles.py >/dev/null
}

if [ "${1:-}" != "--check" ]; then
    generate "$root"
    exit 0
fi

copy=$(mktemp -d -t standpoint-regenerate.XXXXXX)
trap 'rm -rf "$copy"' EXIT
# The generators read content/ and tools/, and one of them a source of game/.
cp -r "$root/content" "$root/tools" "$root/game" "$copy/"
find "$copy/tools" -name __pycache__ -prune -exec rm -rf {} +
generate "$copy"
if diff -rq --exclude=__pycache__ "$root/content" "$copy/content"; then
    echo "content/ is what its generators write"
else
    echo "these files of content/ differ from what tools/regenerate.sh writes: run it and commit its output" >&2
    exit 1
fi
