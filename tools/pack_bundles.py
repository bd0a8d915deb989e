#!/usr/bin/env python3
"""Packs each folder of content/Bundles into a bundle file of the game's own form and writes the
bundle index beside them, under content/CDN/StaticCDN/EventData_v07/ (what the content server
serves; the game reads the same folder when it runs without a network). The game-constants
bundle (the event definition) goes to content/CDN/StaticCDN/<data version>/ instead, where the
start-up fetches it by itself before anything else.

A bundle file: b"SPBNDL01", the manifest's length (4 bytes, most significant first), the manifest
(JSON: {"name": bundle, "assets": [{"name": asset, "size": bytes}, ...]}), then the assets' bytes in
the manifest's order. An asset is a file of the folder, named without its last ending.

The index "BM.data" is a bundle of three JSON text assets: "BundleData" (name, priority, parent),
"BuildStates" (version, crc, size, sha256 of each bundle file) and "BMConfiger" (the manager's
settings). A bundle's version follows its digest, so a changed bundle is fetched again."""

import hashlib
import json
import os
import re
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SOURCE = os.path.join(ROOT, "Bundles")
OUTPUT = os.path.join(ROOT, "CDN", "StaticCDN", "EventData_v07")
SUFFIX = "kxobj"
# The game-constants bundle is fetched by itself at start, from the folder of the data version
# (content/Utils/version.txt), before the index is read; it is not in the index.
GAME_CONSTANTS = "gameConst_v2"
# Other event definitions the content server can hand out in its place (a server scenario's
# "bundleFiles"): content/Server/EventDefinitions/<event>/ becomes StaticCDN/<event>/gameConst_v2.kxobj.
# Each such event also has its own event bundle beside it, StaticCDN/<event>/EventBundles.kxobj, and
# the bundle index that names it, StaticCDN/<event>/BM.data: the shared event bundle whose text
# table names the event as its definition does (text 100006, the event screens' title, is the
# definition's EVT_NAME_FOR_NOTIFICATION), the other bundles as in the shared index.
DEFINITIONS = os.path.join(ROOT, "Server", "EventDefinitions")
EVENT_BUNDLE = "EventBundles"
EVENT_TEXTS = os.path.join(ROOT, "DataEvents", "ConfigResourceString_CDN.txt")
EVENT_NAME_TEXT = "100006"
PLAIN = re.compile(r"^[A-Za-z0-9_.-]{1,128}$")

# Priority and parent of the bundles that have them (the rest: 0, none), and the arenas' scene
# bundles (tools/gen_arena_bundles.py), which the mission panel fetches by scene name.
META = {
    "FirstBundle": {"priority": 10},
    "EventMasterConfig": {"priority": 5},
    "Railroad": {"sceneBundle": True},
    "VUR_ChinaTown": {"sceneBundle": True},
    "VUR_ChinaTown_Cam02": {"sceneBundle": True},
}

SETTINGS = {
    "compress": True, "deterministicBundle": True, "bundleSuffix": SUFFIX, "buildOutputPath": "CDN/StaticCDN",
    "useCache": True, "useCRC": False, "downloadThreadsCount": 1, "downloadRetryTime": 2, "bmVersion": 1,
}


def pack(name, assets):
    manifest = json.dumps({"name": name, "assets": [{"name": a, "size": len(b)} for a, b in assets]},
                          separators=(",", ":"), sort_keys=True).encode()
    return b"SPBNDL01" + len(manifest).to_bytes(4, "big") + manifest + b"".join(b for _, b in assets)


def folder_assets(folder):
    assets = []
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        if not os.path.isfile(path):
            continue
        asset = os.path.splitext(entry)[0]
        if not PLAIN.match(asset):
            sys.exit(f"{path}: asset names are plain ([A-Za-z0-9_.-])")
        with open(path, "rb") as f:
            assets.append((asset, f.read()))
    return assets


def state(name, data):
    digest = hashlib.sha256(data).hexdigest()
    return {"bundleName": name, "version": int(digest[:7], 16), "crc": zlib.crc32(data),
            "size": len(data), "sha256": digest, "changeTime": 0}


def index(bundles, states):
    return pack("BM", [
        ("BundleData", json.dumps(bundles, indent=1, sort_keys=True).encode()),
        ("BuildStates", json.dumps(states, indent=1, sort_keys=True).encode()),
        ("BMConfiger", json.dumps(SETTINGS, indent=1, sort_keys=True).encode()),
    ])


def named_texts(name):
    """The shared event text table with the event's name in every language."""
    with open(EVENT_TEXTS, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        cells = line.split("\t")
        if cells[0] == EVENT_NAME_TEXT:
            lines[i] = "\t".join([cells[0]] + [name] * (len(cells) - 1))
    return "\n".join(lines).encode("utf-8")


def event_bundle(definition):
    """The event bundle of an event definition: the shared one's assets, its text table the
    event's own."""
    with open(os.path.join(definition, "eventConfigs.json"), encoding="utf-8") as f:
        name = json.load(f).get("EVT_NAME_FOR_NOTIFICATION", "")
    if not name or "\t" in name or "\n" in name:
        sys.exit(f"{definition}: the event definition names its event (EVT_NAME_FOR_NOTIFICATION)")
    assets = [a for a in folder_assets(os.path.join(SOURCE, EVENT_BUNDLE)) if a[0] != "ConfigResourceString_CDN"]
    assets.append(("ConfigResourceString_CDN", named_texts(name)))
    return pack(EVENT_BUNDLE, sorted(assets))


def data_version():
    with open(os.path.join(ROOT, "Utils", "version.txt"), encoding="utf-8") as f:
        version = f.readline().strip()
    if not PLAIN.match(version):
        sys.exit("content/Utils/version.txt: the data version is plain ([A-Za-z0-9_.-])")
    return version


def main():
    os.makedirs(OUTPUT, exist_ok=True)
    for old in os.listdir(OUTPUT):
        os.remove(os.path.join(OUTPUT, old))
    constants = os.path.join(ROOT, "CDN", "StaticCDN", data_version())
    bundles, states = [], []
    for name in sorted(os.listdir(SOURCE)):
        folder = os.path.join(SOURCE, name)
        if not os.path.isdir(folder):
            continue
        if not PLAIN.match(name):
            sys.exit(f"{folder}: bundle names are plain ([A-Za-z0-9_.-])")
        data = pack(name, folder_assets(folder))
        if name == GAME_CONSTANTS:
            os.makedirs(constants, exist_ok=True)
            with open(os.path.join(constants, f"{name}.{SUFFIX}"), "wb") as f:
                f.write(data)
            continue
        with open(os.path.join(OUTPUT, f"{name}.{SUFFIX}"), "wb") as f:
            f.write(data)
        meta = META.get(name, {})
        bundles.append({"name": name, "priority": meta.get("priority", 0), "parent": meta.get("parent", ""),
                        "includs": [a for a, _ in folder_assets(folder)], "children": [],
                        "sceneBundle": meta.get("sceneBundle", False)})
        states.append(state(name, data))
    for bundle in bundles:
        if bundle["parent"]:
            next(b for b in bundles if b["name"] == bundle["parent"])["children"].append(bundle["name"])
    for name in sorted(os.listdir(DEFINITIONS)):
        folder = os.path.join(DEFINITIONS, name)
        if not os.path.isdir(folder) or not PLAIN.match(name) or name in (data_version(), "EventData_v07"):
            sys.exit(f"{folder}: an event definition's folder is plain and not a folder of the content server")
        target = os.path.join(ROOT, "CDN", "StaticCDN", name)
        os.makedirs(target, exist_ok=True)
        with open(os.path.join(target, f"{GAME_CONSTANTS}.{SUFFIX}"), "wb") as f:
            f.write(pack(GAME_CONSTANTS, folder_assets(folder)))
        data = event_bundle(folder)
        with open(os.path.join(target, f"{EVENT_BUNDLE}.{SUFFIX}"), "wb") as f:
            f.write(data)
        own = [state(EVENT_BUNDLE, data) if s["bundleName"] == EVENT_BUNDLE else s for s in states]
        names = [a for a, _ in folder_assets(os.path.join(SOURCE, EVENT_BUNDLE))]
        listed = [dict(b, includs=sorted(set(names) | {"ConfigResourceString_CDN"})) if b["name"] == EVENT_BUNDLE
                  else b for b in bundles]
        with open(os.path.join(target, "BM.data"), "wb") as f:
            f.write(index(listed, own))
    with open(os.path.join(OUTPUT, "BM.data"), "wb") as f:
        f.write(index(bundles, states))


if __name__ == "__main__":
    main()
