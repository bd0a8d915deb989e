#!/usr/bin/env python3
"""Reads gcov's notes and counts under a coverage build and prints, per folder of game/, the share
of lines and functions that ran, then the same by top folder of game/: coverage_table.py BUILD_DIR
SOURCE_ROOT [FOLDER...]. Each FOLDER named (as the table names it, such as offers or enemies/kinds)
is then shown file by file, each file with the functions it holds that never ran."""
import collections
import json
import os
import subprocess
import sys


def gcov_documents(build, notes):
    decoder = json.JSONDecoder()
    for start in range(0, len(notes), 40):
        batch = notes[start:start + 40]
        run = subprocess.run(["gcov", "--json-format", "--stdout", *batch], cwd=build, capture_output=True, text=True)
        text = run.stdout
        at = 0
        while True:
            while at < len(text) and text[at].isspace():
                at += 1
            if at >= len(text):
                break
            document, at = decoder.raw_decode(text, at)
            yield document


def main():
    build, root = (os.path.realpath(p) for p in sys.argv[1:3])
    game = os.path.join(root, "game") + os.sep
    notes = sorted(os.path.join(folder, name) for folder, _, names in os.walk(build) for name in names
                   if name.endswith(".gcno") and os.sep + "game" in folder)
    lines = collections.defaultdict(dict)      # file -> line -> ran
    functions = collections.defaultdict(dict)  # file -> function -> ran
    for document in gcov_documents(build, notes):
        cwd = document.get("current_working_directory", build)
        for entry in document.get("files", []):
            path = os.path.realpath(os.path.join(cwd, entry["file"]))
            if not path.startswith(game):
                continue
            for line in entry.get("lines", []):
                ran = line.get("count", 0) > 0
                lines[path][line["line_number"]] = lines[path].get(line["line_number"], False) or ran
            for function in entry.get("functions", []):
                name = function.get("demangled_name", function["name"])
                ran = function.get("execution_count", 0) > 0
                functions[path][name] = functions[path].get(name, False) or ran
    folders = collections.defaultdict(lambda: [0, 0, 0, 0])
    for path in set(lines) | set(functions):
        folder = os.path.dirname(os.path.relpath(path, game)) or "."
        totals = folders[folder]
        totals[0] += sum(lines[path].values())
        totals[1] += len(lines[path])
        totals[2] += sum(functions[path].values())
        totals[3] += len(functions[path])

    def share(hit, total):
        return f"{100.0 * hit / total:5.1f} %" if total else "    - "

    print(f"{'game/ folder':<28} {'lines':>22} {'functions':>20}")
    everything = [0, 0, 0, 0]
    for folder in sorted(folders):
        t = folders[folder]
        everything = [a + b for a, b in zip(everything, t)]
        print(f"{folder:<28} {t[0]:>7}/{t[1]:<7} {share(t[0], t[1])} {t[2]:>6}/{t[3]:<6} {share(t[2], t[3])}")
    t = everything
    print(f"{'all of game/':<28} {t[0]:>7}/{t[1]:<7} {share(t[0], t[1])} {t[2]:>6}/{t[3]:<6} {share(t[2], t[3])}")
    # The same by top folder of game/, each with the folders beneath it.
    tops = collections.defaultdict(lambda: [0, 0, 0, 0])
    for folder, t in folders.items():
        top = tops[folder.split(os.sep)[0]]
        for i in range(4):
            top[i] += t[i]
    print(f"\n{'game/ top folder':<28} {'lines':>22} {'functions':>20}")
    for top in sorted(tops):
        t = tops[top]
        print(f"{top:<28} {t[0]:>7}/{t[1]:<7} {share(t[0], t[1])} {t[2]:>6}/{t[3]:<6} {share(t[2], t[3])}")
    for wanted in sys.argv[3:]:
        print(f"\n{'game/' + wanted + ' file':<40} {'lines':>22} {'functions':>20}")
        for path in sorted(p for p in set(lines) | set(functions)
                           if (os.path.dirname(os.path.relpath(p, game)) or ".") == wanted):
            hit, total = sum(lines[path].values()), len(lines[path])
            fhit, ftotal = sum(functions[path].values()), len(functions[path])
            print(f"{os.path.basename(path):<40} {hit:>7}/{total:<7} {share(hit, total)} {fhit:>6}/{ftotal:<6} "
                  f"{share(fhit, ftotal)}")
            for name in sorted(n for n, ran in functions[path].items() if not ran):
                print(f"    never ran: {name}")


if __name__ == "__main__":
    main()
