#!/usr/bin/env python3
"""Writes the arena bundles the mission panel fetches from the content server before the endless
run and the sniper battles: content/Bundles/<bundle>/Arena.json for each, naming the built-in
battle scene (content/Scenes/) the bundle stands for and its scene number. The game keeps a
fetched arena bundle in memory for the run and then loads the battle scene itself; the bundle's
arrival is what opens the panel's start. Run tools/pack_bundles.py afterwards."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# Bundle name (the scene name the panel asks for), built-in scene, scene number.
ARENAS = [
    ("Railroad", "RailRoad", 9),
    ("VUR_ChinaTown", "ChinaTown", 10),
    ("VUR_ChinaTown_Cam02", "ChinaTownView_2", 11),
]


def main():
    for bundle, scene, number in ARENAS:
        if not os.path.isfile(os.path.join(ROOT, "Scenes", f"{scene}.json")):
            raise SystemExit(f"content/Scenes/{scene}.json: the arena's scene is missing")
        folder = os.path.join(ROOT, "Bundles", bundle)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Arena.json"), "w", encoding="utf-8") as f:
            json.dump({"bundle": bundle, "scene": scene, "sceneId": number}, f, indent=1, sort_keys=True)
            f.write("\n")


if __name__ == "__main__":
    main()
