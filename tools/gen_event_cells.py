#!/usr/bin/env python3
"""Writes the reward cells' templates of the event screens under content/Prefab/UI/Event/.

EventRewardItem: a big reward of the battle-pass screen (icon button, amount, waiting and failed
marks). EventTierRewardItem: a reward of the tier lists (the same without the button).
EventRankItem: one milestone row of the rank event screen: its name, the tokens it needs, the
seventeen reward slots in the order of the row's slot constants (each with "Icon", "Number",
"Name", and "SkinInfo" or "GloveInfo" where the slot shows a skin or a glove), the claim button
with its token "icon", the claimed mark and the glove download marks. The screens instantiate
these templates for their cells. Run from the repository root; the output is committed.
"""
import os

from gen_cloud_ui import button, label, node, sprite, write_json

FOLDER = "Prefab/UI/Event"

# Slot order of the rank row (its Slot constants), with the slot's detail child.
SLOTS = [
    ("Gold", None), ("Cash", None), ("Grenade", None), ("Aid", None), ("Damage", None),
    ("FireRate", None), ("Critical", None), ("Unbreakable", None), ("FarmSkin", "SkinInfo"),
    ("PaySkin", "SkinInfo"), ("NoReload", None), ("InfinityBullet", None), ("DoubleCash", None),
    ("Glove", "GloveInfo"), ("GunPiece", None), ("NormalBox", None), ("VipBox", None),
]


def marks():
    return [
        node("Waiting", 0, 0, [sprite("icon_loading", 40, 40, 8)], active=False),
        node("DownloadFailed", 0, 0, [sprite("bg_notice", 40, 40, 8)], active=False),
    ]


def reward_cell(clickable):
    fields = {"goWaiting": "Waiting", "goDownloadFailed": "DownloadFailed", "rewardIcon": "Icon",
              "rewardNum": "Number", "displayName": False}
    icon_components = [sprite("Icon_Money1", 120, 120, 5)]
    if clickable:
        fields["btnItem"] = "Icon"
        icon_components += [
            {"type": "UIBoxCollider", "fields": {"size": [120, 120, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "OnItemClick"}]}},
        ]
    name = "EventRewardItem" if clickable else "EventTierRewardItem"
    return {
        "name": name, "layer": 5,
        "components": [{"type": name, "fields": fields}],
        "children": [node("Icon", 0, 10, icon_components), label("Number", "0", 0, -60, 22, 160)] + marks(),
    }


def slot(name, info):
    icon = node("Icon", 0, 0, [
        sprite("Icon_Money1", 60, 60, 5),
        {"type": "UIBoxCollider", "fields": {"size": [60, 60, 0]}},
        {"type": "UIButton", "fields": {"onClick": [
            {"target": "Slots/" + name + "/" + info, "method": "OnClick"}] if info else []}},
    ])
    children = [icon, label("Number", "0", 0, -34, 18, 90), label("Name", "", 0, 34, 16, 120, active=False)]
    if info:
        kind = "EventSkinInfo" if info == "SkinInfo" else "EventGloveInfo"
        children.append(node(info, 0, 0, [{"type": kind}]))
    return node(name, 0, 0, children=children, active=False)


def rank_cell():
    claim = button("BtnClaim", "btn_green", "OnClaimClick", "CLAIM", 330, 0, 150, 54)
    claim["children"].append(node("icon", -50, 0, [sprite("EventToken", 30, 30, 8)]))
    fields = {
        "lbRankName": "RankName", "lbItemRequired": "ItemRequired",
        "rewards": ["Slots/" + name for name, _ in SLOTS],
        "btnClaim": "BtnClaim", "claimed": "Claimed",
        "goGlovesWaiting": "GlovesWaiting", "lbGlovesDownloadWarning": "GlovesDownloadWarning",
    }
    return {
        "name": "EventRankItem", "layer": 5,
        "components": [{"type": "EventRankItem", "fields": fields}],
        "children": [
            node("Background", 0, 0, [sprite("shop_row_bg", 820, 90, 2, True)]),
            label("RankName", "", -330, 16, 24, 160),
            label("ItemRequired", "0", -330, -18, 20, 160),
            node("Slots", -220, 0, children=[slot(name, info) for name, info in SLOTS]),
            claim,
            node("Claimed", 330, 0, [sprite("tick", 48, 48, 6)], active=False),
            node("GlovesWaiting", 0, 0, [sprite("icon_loading", 40, 40, 8)]),
            label("GlovesDownloadWarning", "Download failed", 0, -30, 16, 160),
        ],
    }


def main():
    os.makedirs(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", FOLDER), exist_ok=True)
    write_json(FOLDER + "/EventRewardItem.json", reward_cell(True))
    write_json(FOLDER + "/EventTierRewardItem.json", reward_cell(False))
    write_json(FOLDER + "/EventRankItem.json", rank_cell())


if __name__ == "__main__":
    main()
