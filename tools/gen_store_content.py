#!/usr/bin/env python3
"""The store's content: the texts of its messages, the store product (payment index) of each bank
row that sells gold, cash or diamonds, the product each offer pack of the bank's, the trigger and
the permanent tables sells, the pack card's buy button, and the store controller in the start-up
scene (kept across loads, so that a purchase the store reports while a battle loads is still heard).

Products are positions of the game's catalogue (game/store/PurchaseItems.h): 1 to 5 the gold packs,
6 to 10 the cash packs, 35 the once-only gold, 37 the daily gold, 48 the first pile of gold, 51 the
first weapon pack, 69 and 70 the permanent packs of 5 and 10 dollars, 325 to 327 the diamonds.

Run from the repository root: python3 tools/gen_store_content.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
LANGUAGES = 15

TEXTS = {
    5636: "Thank you! Your purchase was successful.",
    5690: "This purchase cannot be given yet. It is kept and will be given after the next update.",
    5691: "The purchase could not be checked with the game server. It is kept and will be given later.",
}

# Bank rows (ConfigBasicGamePack index -> payment index).
BANK_PAYMENT = {1: 1, 2: 2, 3: 3, 4: 4, 5: 6, 6: 7, 7: 8, 8: 325, 19: 35, 20: 37}
# Offer pack tables: pack index -> purchase id.
PACK_PRODUCTS = {
    "Config/Recommend/Payment/ConfigGameMoneyPacks.txt": {1: 6, 2: 7, 3: 8},
    "Config/Recommend/Payment/ConfigDiamondPacks.txt": {1: 325, 2: 326, 3: 327},
    "Config/Recommend/TriggerPack/ConfigTriggerPacks.txt": {1: 48, 2: 51},
    "Config/Recommend/PermanentPack/ConfigPermanentPacks4_15.txt": {1: 69, 2: 70},
}


def path(rel):
    return os.path.join(ROOT, rel)


def write(rel, text):
    with open(path(rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def set_column(rel, column, values):
    with open(path(rel), encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = lines[0].split("\t")
    at = head.index(column)
    out = [lines[0]]
    for line in lines[1:]:
        cells = line.split("\t")
        if cells and cells[0].isdigit() and int(cells[0]) in values:
            cells[at] = str(values[int(cells[0])])
        out.append("\t".join(cells))
    write(rel, "\n".join(out) + "\n")


def texts():
    rel = "Config/ConfigResourceString.txt"
    with open(path(rel), encoding="utf-8") as f:
        lines = f.read().splitlines()
    ids = {str(t) for t in TEXTS}
    keep = [lines[0]] + [l for l in lines[1:] if l and l.split("\t")[0] not in ids]
    keep += ["\t".join([str(t)] + [text] * LANGUAGES) for t, text in sorted(TEXTS.items())]
    write(rel, "\n".join(keep) + "\n")


def load_json(rel):
    with open(path(rel), encoding="utf-8") as f:
        return json.load(f)


def write_json(rel, data, indent=1):
    with open(path(rel), encoding="utf-8") as f:
        ending = "\n" if f.read().endswith("\n") else ""
    write(rel, json.dumps(data, indent=indent, ensure_ascii=False) + ending)


def card():
    rel = "Prefab/UI/Offers/PromoPackCard.json"
    data = load_json(rel)
    data["components"] = [c for c in data.get("components", []) if c["type"] != "PromoPackObject"]
    data["components"].append({"type": "PromoPackObject", "fields": {}})
    data["children"] = [c for c in data["children"] if c["name"] != "BtnBuy"]
    data["children"].append({
        "name": "BtnBuy",
        "layer": 5,
        "transform": {"position": [0, -170, 0]},
        "components": [
            {"type": "UISprite", "fields": {"spriteName": "btn_green", "width": 220, "height": 64, "depth": 8,
                                            "atlas": "Atlas/UI1", "type": 1}},
            {"type": "UIBoxCollider", "fields": {"size": [220, 64, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "BtnBuyPack"}]}},
        ],
    })
    # The price is written on the button.
    for child in data["children"]:
        if child["name"] == "Price":
            for c in child["components"]:
                if c["type"] == "UILabel":
                    c["fields"]["depth"] = 12
    write_json(rel, data)


def splash():
    rel = "Scenes/Splash.json"
    data = load_json(rel)
    for obj in data["objects"]:
        if obj.get("name") == "Payment":
            obj["keepAcrossLoads"] = True
            comps = [c for c in obj.get("components", []) if c["type"] != "PaymentController"]
            comps.append({"type": "PaymentController", "fields": {}})
            obj["components"] = comps
    write_json(rel, data, indent=2)


def main():
    texts()
    set_column("Config/Recommend/Payment/ConfigBasicGamePack.txt", "paymentIdx", BANK_PAYMENT)
    for rel, values in PACK_PRODUCTS.items():
        set_column(rel, "purchaseId", values)
    card()
    splash()


if __name__ == "__main__":
    main()
