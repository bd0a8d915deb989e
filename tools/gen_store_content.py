#!/usr/bin/env python3
"""The store's content: the texts of its messages, the store product (payment index) of each bank
row that sells gold, cash or diamonds, the product each offer pack of the bank's, the trigger and
the permanent tables sells, and the store controller in the start-up
scene (kept across loads, so that a purchase the store reports while a battle loads is still heard).

Products are positions of the game's catalogue (game/store/PurchaseItems.h): 1 to 5 the gold packs,
6 to 10 the cash packs, 35 the once-only gold, 37 the daily gold, 48 the first pile of gold, 51 the
first weapon pack, 69 and 70 the permanent packs of 5 and 10 dollars, 325 to 327 the diamonds.

Run from the repository root: python3 tools/gen_store_content.py
"""
import json
import os
from text_table import put_texts
from scene_edit import put_in_place

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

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
    put_texts(TEXTS)


def load_json(rel):
    with open(path(rel), encoding="utf-8") as f:
        return json.load(f)


def write_json(rel, data, indent=1):
    with open(path(rel), encoding="utf-8") as f:
        ending = "\n" if f.read().endswith("\n") else ""
    write(rel, json.dumps(data, indent=indent, ensure_ascii=False) + ending)


def splash():
    rel = "Scenes/Splash.json"
    data = load_json(rel)
    for obj in data["objects"]:
        if obj.get("name") == "Payment":
            obj["keepAcrossLoads"] = True
            put_in_place(obj.setdefault("components", []), {"type": "PaymentController", "fields": {}}, key="type")
    write_json(rel, data, indent=2)


def main():
    texts()
    set_column("Config/Recommend/Payment/ConfigBasicGamePack.txt", "paymentIdx", BANK_PAYMENT)
    for rel, values in PACK_PRODUCTS.items():
        set_column(rel, "purchaseId", values)
    splash()


if __name__ == "__main__":
    main()
