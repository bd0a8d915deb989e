#!/usr/bin/env python3
"""Writes the crossbow mini-event's bundles under content/Bundles/ (tools/pack_bundles.py packs them):

- EventMultiBundles: the mini-event's two atlases, "SpecialWeaponTrial1" (tile decorations, tokens,
  tickets, pieces, the world-map button's icon "Icon_CrossBow") and "SpecialWeaponTrial_NonAlpha"
  (the screen's background, the week pictures, the box banners). They cut their sprites from the
  shipped picture Atlas/UI5, where tools/gen_atlases.py draws the crossbow pictures; a name the
  picture does not draw takes the sprite of the one it stands for (a week's picture, ticket or token
  that has none of its own shows the first week's).
- MonkeyForm1 to MonkeyForm4: each week's own tables (milestone rewards and required items of weeks
  1 and 2, gacha boxes and rewards of week 3, bullseye rewards of week 4), the shipped tables of
  content/Config/CroosbowMission, so the server can change a week by publishing its bundle again."""

import json
import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
BUNDLES = os.path.join(ROOT, "Bundles")
PICTURE = "Atlas/UI5"
TABLES = os.path.join(ROOT, "Config", "CroosbowMission")

# Atlas name -> sprite names, each either drawn on the picture or standing for one that is.
ATLASES = {
    "SpecialWeaponTrial1": [
        "incoming", "pin", "MonkeyToken", "monkeyToken_f1", "monkeyToken_f2", "monkeyToken_f3",
        "monkeyToken_f4", "monkeyTicket_f1", "monkeyTicket_f2", "monkeyTicket_f3", "monkeyTicket_f4",
        "form4_link1", "form4_link2",
        "form4_link3", "form4_link4", "form4_link5", "icon_crossbow_piece", "icon_reward_piece",
        ("Icon_CrossBow", "icon_crossbow_piece"),
    ],
    "SpecialWeaponTrial_NonAlpha": [
        "BgCrossBow", "cross_bow_UI_detail_blur", "MiniEvent1", "MiniEvent2", "MiniEvent3", "MiniEvent4",
        "form4_rewardbg", "banner_box_silver", "banner_box_gold",
    ],
}

# Week bundle -> its tables (asset names are the table files' names).
WEEKS = {
    "MonkeyForm1": ["EventGunTrialRewardForm1", "EventGunTrialRandForm1"],
    "MonkeyForm2": ["EventGunTrialRewardForm2", "EventGunTrialRandForm2"],
    "MonkeyForm3": ["ConfigForm3GachaBox", "ConfigForm3GachaReward"],
    "MonkeyForm4": ["CrossbowBullseyeRewardInfo"],
}

NOTES = {
    "EventMultiBundles": "the crossbow mini-event's atlases travel here",
    "MonkeyForm1": "week 1 of the crossbow mini-event: its milestone rewards and required items",
    "MonkeyForm2": "week 2 of the crossbow mini-event: its milestone rewards and required items",
    "MonkeyForm3": "week 3 of the crossbow mini-event: its gacha boxes and their rewards",
    "MonkeyForm4": "week 4 of the crossbow mini-event: its bullseye rewards",
}


def fresh(name):
    folder = os.path.join(BUNDLES, name)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    with open(os.path.join(folder, "BundleInfo.txt"), "w", encoding="utf-8") as f:
        f.write(f"{name}\t{NOTES[name]}\n")
    return folder


def atlases():
    with open(os.path.join(ROOT, PICTURE + ".json"), encoding="utf-8") as f:
        shipped = json.load(f)
    drawn = {s["name"]: s for s in shipped["sprites"]}
    folder = fresh("EventMultiBundles")
    for name, entries in ATLASES.items():
        sprites = []
        for entry in entries:
            sprite, source = (entry, entry) if isinstance(entry, str) else entry
            if source not in drawn:
                sys.exit(f"{PICTURE} draws no sprite {source} (for {name}/{sprite})")
            sprites.append(dict(drawn[source], name=sprite))
        atlas = {"kind": "Atlas", "name": name, "texture": PICTURE, "width": shipped["width"],
                 "height": shipped["height"], "sprites": sprites}
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(atlas, f, indent=1)
            f.write("\n")


def weeks():
    for bundle, tables in WEEKS.items():
        folder = fresh(bundle)
        for table in tables:
            shutil.copyfile(os.path.join(TABLES, table + ".txt"), os.path.join(folder, table + ".txt"))


if __name__ == "__main__":
    atlases()
    weeks()
