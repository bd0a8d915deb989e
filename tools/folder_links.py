#!/usr/bin/env python3
"""Counts the include links between the game's top folders.

A link is one (from folder, to folder) pair with at least one #include between them. The folders
are ranked in the order of the game's layers (core at the bottom, dev at the top); a link from a
lower folder to a higher one runs upward. Also prints the largest circle of includes among the
game's files (its strongly connected component).

    tools/folder_links.py              # the summary
    tools/folder_links.py --upward     # and each upward link with the files that make it
"""
import argparse
import pathlib
import re
import sys
from collections import defaultdict

# The layers, bottom first. Folders not named here (an older layout's) take the rank of the
# folder they were folded into.
LAYERS = ["core", "data", "profile", "ui", "battle", "player", "enemies", "results", "map", "shop",
          "server", "store", "offers", "events", "event_modes", "quests", "services", "analytics",
          "tutorial", "dev"]
FOLDED = {"hud": "player", "downloads": "server", "bank": "store", "event_items": "events",
          "event_screens": "events", "battlepass": "event_modes", "crossbow": "event_modes",
          "progress": "quests"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^"]+)"', re.M)


def rank(folder):
    return LAYERS.index(FOLDED.get(folder, folder))


def scan(root):
    files = {}
    for path in sorted(root.glob("game/**/*")):
        if path.suffix in (".h", ".cpp", ".inc") and path.is_file():
            rel = path.relative_to(root / "game").as_posix()
            files[rel] = INCLUDE.findall(path.read_text(errors="replace"))
    return files


def largest_circle(files):
    # Tarjan's algorithm, iterative; a .cpp and its .h count as one node.
    def node(rel):
        return rel.rsplit(".", 1)[0]
    edges = defaultdict(set)
    for rel, incs in files.items():
        for inc in incs:
            if inc in files and node(inc) != node(rel):
                edges[node(rel)].add(node(inc))
    nodes = sorted({node(r) for r in files})
    index, low, on, stack, best, counter = {}, {}, set(), [], [], [0]
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter[0]; counter[0] += 1
        stack.append(start); on.add(start)
        while work:
            v, it = work[-1]
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]; counter[0] += 1
                    stack.append(w); on.add(w)
                    work.append((w, iter(sorted(edges[w]))))
                    break
                if w in on:
                    low[v] = min(low[v], index[w])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[v])
                if low[v] == index[v]:
                    comp = []
                    while True:
                        w = stack.pop(); on.discard(w); comp.append(w)
                        if w == v:
                            break
                    if len(comp) > len(best):
                        best = comp
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--upward", action="store_true", help="list each upward link")
    args = parser.parse_args()

    files = scan(args.root)
    links = defaultdict(list)
    for rel, incs in files.items():
        src = rel.split("/", 1)[0]
        for inc in incs:
            dst = inc.split("/", 1)[0]
            if dst != src:
                links[(src, dst)].append((rel, inc))
    unknown = sorted({f for pair in links for f in pair if FOLDED.get(f, f) not in LAYERS})
    if unknown:
        sys.exit(f"folders with no layer: {', '.join(unknown)}")
    upward = {pair: v for pair, v in links.items() if rank(pair[0]) < rank(pair[1])}
    folders = sorted({rel.split('/', 1)[0] for rel in files if '/' in rel})
    lines = sum(len(v) for v in links.values())
    up_lines = sum(len(v) for v in upward.values())
    circle = largest_circle(files)
    print(f"{len(folders)} top folders, {len(links)} links between them ({lines} include lines); "
          f"{len(upward)} links run upward ({up_lines} include lines); "
          f"the largest circle of includes holds {len(circle)} of {len({r.rsplit('.', 1)[0] for r in files})} files")
    if args.upward:
        for (src, dst), v in sorted(upward.items(), key=lambda kv: (rank(kv[0][0]), rank(kv[0][1]))):
            print(f"{src} -> {dst} ({len(v)}): " + ", ".join(f"{a} > {b}" for a, b in v[:4]) +
                  (" ..." if len(v) > 4 else ""))


if __name__ == "__main__":
    main()
