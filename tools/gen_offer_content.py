#!/usr/bin/env python3
"""Writes the special cash pack's tables under content/Config/Recommend/Payment/.

The not-enough dialog opens the cash offer of the strongest gun the player owns: offer 0 only
carries the pack's life time (its row's lifeTime_), offers 1 to 7 belong to the guns at
positions 8 to 14 of the guns' strength order (CS5, M249, Laser, Minigun, MGL, AC12, Sound
Breaker). Each offer has a small and a normal pack, sold as the store products
"specialcashpack.<gun>.p1" and ".p2" (catalogue positions 128 + 2 x offer and the one after),
with more cash the stronger the gun. A card of the pack reads its countdown from the offer row
whose id is the pack's index, so every pack index has an offer row too (rows 8 to 14 carry only
the life time). Run from the repository root; the output is committed.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
PAYMENT = os.path.join(ROOT, "Config", "Recommend", "Payment")

LIFE_SECONDS = 21600
# Offer id -> (the gun's name on the card, cash of the small pack).
GUNS = {1: "CS5", 2: "M249", 3: "Laser", 4: "Minigun", 5: "MGL", 6: "AC12", 7: "Sound Breaker"}
SMALL_CASH = 25000
STEP = 1.5
PRICES = (1.99, 4.99)
FAKE_PRICES = ("$3.99", "$9.99")

OFFER_HEADER = ("id curUserType name title1 posX1 posY1 color1 size1 title2 posX2 posY2 color2 size2 title3 posX3 "
                "posY3 color3 size3 title4 posX4 posY4 color4 size4 nextPromo userType1 userType2 lifeTime_ alertTime "
                "delayTime repeat timePerRepeat").split()
PACK_HEADER = ("index promoType posX posY sizeX sizeY purchaseId name balanceUserType price fakePrice fPosX fPosY fColor "
               "fSize hasArrow aPosX aPosY aScale label1 dim1 posX1 posY1 color1 size1 label2 dim2 posX2 posY2 color2 "
               "size2 hasOffer offerStr buyTimes bgExt highlightText highlightItem highlightItemX highlightItemY "
               "hasBandroll bandrollText highlightItem2 highlightItem2X highlightItem2Y nameColor priceX priceY "
               "priceColor priceSize timerColor timerX timerY timerSize").split()
ITEM_HEADER = ("index packID item type icon amount totalGold scale posX posY label1 posX1 posY1 color1 size1 depth1 "
               "label2 posX2 posY2 color2 size2 depth2 hasExclusive exImage exScale exPosX exPosY exDimW exDimH exDepth "
               "labelDes desScale desPosX desPosY desRotX desRotY desRotZ desAlign desColor desSize desArrowPosX "
               "desArrowPosY hasEventLabel eventName isShow fakeAmount fakeAmountX fakeAmountY redLineSize extraIcon "
               "label1FontStyle label2FontStyle").split()


def table(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            assert len(row) == len(header), (path, row)
            f.write("\t".join(str(v) for v in row) + "\n")


def offer(offer_id, name):
    titles = ["NEED CASH?", 0, 120, "FFFFFF", 40] + ["", 0, 0, "FFFFFF", 30] * 3
    return [offer_id, 0, name] + titles + [0, 0, 0, LIFE_SECONDS, 0, 0, 0, ""]


# The struck-out price stands between the amount (at -40 in the card: the items' row at 20, its
# label 60 under it) and the buy button.
FAKE_PRICE_Y = -95
# The offer's count-down stands in the card, between its name's strip (down to 140) and the cash
# picture (up to 44): over the card it would cross the title of the dialog the cards come in.
TIMER_Y = 100


def pack(index, offer_id, product, name, price, fake):
    return [index, offer_id, 0, 0, 420, 560, product, name, 0, price, fake, 0, FAKE_PRICE_Y, "C0C0C0", 26, "false",
            0, 0, 1, "", "0:0", 0, 0, "FFFFFF", 24, "", "0:0", 0, 0, "FFFFFF", 24, "false", "", 1, "bg1", "false", "false",
            0, 0, "false", "", "false", 0, 0, "FFE000", 0, -220, "FFFFFF", 34, "FF4040", 0, TIMER_Y, 26]


# The amount stands under the cash picture in its card, as on the bank's other cards.
ITEM_LABEL_Y = -60


def item(index, pack_index, cash):
    return [index, pack_index, "CASH", "CASH", "icon_cash", cash, 0, 1, 0, 0, "", 0, ITEM_LABEL_Y, "FFFFFF", 24, 0, "", 0, 0,
            "FFFFFF", 24, 0, "false", "", 1, 0, 0, 0, 0, 0, "", 1, 0, 0, 0, 0, 0, 0, "FFFFFF", 22, 0, 0, "false", "",
            "true", 0, 0, 0, 0, "", 0, 0]


def main():
    offers = [offer(0, "Cash Suggestion")]
    packs, items = [], []
    for offer_id, gun in GUNS.items():
        offers.append(offer(offer_id, "Cash for the " + gun))
        small = int(SMALL_CASH * STEP ** (offer_id - 1) / 1000) * 1000
        for n, (price, fake) in enumerate(zip(PRICES, FAKE_PRICES)):
            index = 2 * offer_id - 1 + n
            cash = small if n == 0 else small * 3
            packs.append(pack(index, offer_id, 128 + 2 * offer_id + n, ("Cash Boost", "Cash Crate")[n], price, fake))
            items.append(item(index, index, cash))
    for index in range(len(GUNS) + 1, len(packs) + 1):
        offers.append(offer(index, "Cash Suggestion"))
    table(os.path.join(PAYMENT, "ConfigSuggestionCash.txt"), OFFER_HEADER, offers)
    table(os.path.join(PAYMENT, "ConfigSuggestionCashPacks.txt"), PACK_HEADER, packs)
    table(os.path.join(PAYMENT, "ConfigSuggestionCashPacksItems.txt"), ITEM_HEADER, items)


if __name__ == "__main__":
    main()
