#!/usr/bin/env python3
"""Writes the templates of the crossbow mini-event: its screen (EventGunTrial) with the week tiles,
the week view by form (milestone lists of forms 1 and 2, gacha boxes of form 3, the form-4 view)
and the crossbow piece progress, and the milestone row (Prefab/UI/Crossbow/EventGunTrialItem).
Paths inside a template are from its root; a button's empty target is the template's root."""
import os

from gen_quest_ui import CAMERA, ROOT, button, dimming_blocker, label, node, panel, skin_detail_content, slider, sprite, write
from gen_quest_ui import glove_detail as shared_glove_detail

CONTENT = "Content"
INFO = CONTENT + "/EventInfo"
TILES = CONTENT + "/EventPanel/MiniGameGroup"


def week_tile(i):
    return node(f"Tile{i}", (-288 + 296 * i, 0, 0), [
        # Tall enough for the week's time, whose top stands 220 under the tile's middle.
        sprite("panel_minievent", 280, 500, 32),
        {"type": "UIBoxCollider", "fields": {"size": [280, 500, 0]}},
        # The tile hears its own tap: a click handler handing it the tap again opened its week twice.
        {"type": "UIButton"},
        {"type": "EventGunTrialMiniItem", "fields": {
            "eventIcon": "./Icon", "lbEventTitle": "./Title", "lbEventDes": "./Des",
            "lbRemainingTime": "./RemainingTime", "goHighlight": "./Highlight", "goClose": "./Close",
            "goComing": "./Coming"}}], [
        node("Icon", (0, 80, 0), [sprite("MiniEvent1", 240, 240, 33)]),
        node("Title", (0, -80, 0), [label("", 24, 260, 34)]),
        node("Des", (0, -130, 0), [label("", 16, 260, 34)]),
        node("RemainingTime", (126, -220, 0), [label("", 21, 260, 34)]),
        node("Highlight", (0, 0, 0), [sprite("border_selected", 290, 510, 31)]),
        node("Close", (0, 0, 0), [sprite("panel_locked", 280, 500, 35)], active=False),
        node("Coming", (0, 0, 0), [sprite("incoming", 200, 60, 35)], active=False),
        node("Pin1", (-110, 220, 0), [sprite("pin", 40, 40, 36)]),
        node("Pin2", (110, 220, 0), [sprite("pin", 40, 40, 36)]),
    ])


def piece_progress(name, pos, prefix, width=300):
    """The crossbow piece bar with its count, level text and piece icon."""
    icon_x = width // 2 + 20
    return node(name, pos, children=[
        slider(prefix + "Bar", (0, 0, 0), width, 22, 40),
        node(prefix + "Count", (0, 0, 0), [label("0/0", 18, 140, 43)]),
        node(prefix + "Level", (0, 30, 0), [label("", 18, 300, 43)]),
        node(prefix + "Icon", (icon_x, 0, 0), [sprite("icon_piece", 32, 32, 43)]),
    ])


def left_label(text, size, width, depth):
    """A label whose box starts at its position: its words run rightwards from there."""
    box = label(text, size, width, depth)
    box["fields"]["pivot"] = 3
    return box


def rank_list(k):
    return node(f"RankPanel{k}", (0, 0, 0), [
        {"type": "UIPanel", "fields": {"depth": 45 + k, "clipping": 1, "baseClipRegion": [0, -150, 560, 400]}},
        {"type": "UIScrollView", "fields": {}}], [
        node("Grid", (0, 0, 0), [{"type": "UIGrid", "fields": {"arrangement": 1, "cellWidth": 560,
                                                                "cellHeight": 76}}]),
    ], active=False)


def price_label():
    """A gacha box's price: it takes its text's width, so that its icon stands right beside it."""
    price = label("", 20, 170, 43)
    price["fields"]["overflowMethod"] = 2
    return price


def gacha_box(k):
    path = f"{INFO}/Form3/Boxes/Box{k}"
    # Side by side within a 4:3 tablet's width once the screen's 4:3 pass has shrunk them.
    return node(f"Box{k}", (-270 + 540 * k, 0, 0), [
        sprite("panel_gachabox", 500, 400, 40),
        {"type": "EventGunTrialGachaBox", "fields": {
            "boxicon": "./Banner", "btnOpen": "./BtnOpen", "lbprice": "./BtnOpen/Price",
            "iconprice": "./BtnOpen/PriceIcon", "lbboxdes": "./Des/Label", "iconpiece": "./Des/Piece",
            "icontimer": "./Timer/Icon", "lbtimeremaining": "./Timer/Label", "lbmission": "./Mission/Label",
            "missionprogress": "./Mission/Bar", "goTimer": "./Timer", "goMission": "./Mission", "goOr": "./Or"}}], [
        node("Banner", (0, 95, 0), [sprite("banner_box_silver", 460, 170, 41)]),
        node("Des", (0, -20, 0), children=[
            node("Label", (0, 0, 0), [label("", 18, 240, 42)]),
            node("Piece", (0, 0, 0), [sprite("icon_piece", 30, 30, 42)]),
        ]),
        node("Mission", (0, -70, 0), children=[
            slider("Bar", (0, 0, 0), 300, 20, 42),
            node("Label", (0, 24, 0), [label("", 16, 300, 44)]),
        ], active=False),
        # The time to wait, then "OR" over the open button with its price.
        node("Or", (0, -118, 0), [label("OR", 18, 60, 42)], active=False),
        node("Timer", (0, -90, 0), children=[
            node("Icon", (-60, 0, 0), [sprite("icon_timer", 30, 30, 42)]),
            node("Label", (20, -3, 0), [label("", 18, 160, 42)]),
        ], active=False),
        node("BtnOpen", (0, -165, 0), [
            sprite("btn_open", 200, 60, 42),
            {"type": "UIBoxCollider", "fields": {"size": [200, 60, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": path, "method": "OpenBoxClick"}]}},
            {"type": "EventGunTrialGachaBoxButton"}], [
            node("Price", (0, 0, 0), [price_label()]),
            node("PriceIcon", (30, 0, 0), [sprite("Icon_Gold1", 58, 33, 43)], active=False),
        ]),
    ])


def get_ticket_button(play):
    """The get-tickets button, with the daily amount beside its word and its ticket picture."""
    b = button("BtnGetTicket", (380, -250, 0), "ByTicketOnClick", "GET TICKETS", 220, 70, "")
    b["children"] += [node("Value", (80, 0, 0), [label("", 18, 40, 34)], active=False),
                      node("Ticket", (-90, 0, 0), [sprite("monkeyTicket_f1", 40, 24, 34)])]
    return b


def ticket_picture(b):
    b["children"].append(node("Ticket", (-90, 0, 0), [sprite("monkeyTicket_f1", 40, 24, 34)]))
    return b


def skin_detail(path):
    """The details of a row's gun skin, opened from its icon: the shop's skin popup, drawn and taking
    taps above the rank lists' panels (45, 46), closed with its X or the back key."""
    return node("SkinDetail", (0, 0, 0), [panel(50), sprite("popup_bg", 700, 420, 60), {
        "type": "ItemSkinDetail", "fields": {
            "Title": "./Title", "GunPic": "./GunPic", "GunPicEffect": "./GunPicEffect", "Hint": "./Hint",
            "Detail": "./Detail", "BtnUse": "./BtnUse", "BtnGo": "./BtnGo"}}], [
        dimming_blocker(),
        *skin_detail_content(60, path, "HideDetails"),
    ], active=False)


def glove_detail():
    """The details of a row's glove, opened from its icon, as the skin's."""
    return shared_glove_detail("GlovesDetail", [dimming_blocker()], close_depth=63)


def screen():
    f12 = INFO + "/Form12"
    f3 = INFO + "/Form3"
    f4 = INFO + "/Form4"
    play = INFO + "/PlayGroup"
    fields = {
        "Bg": CONTENT + "/Bg", "pn": CONTENT, "goContent": CONTENT, "eventPanel": CONTENT + "/EventPanel",
        "eventInfo": INFO, "otherObj": CONTENT + "/Other", "miniGameGroup": CONTENT + "/EventPanel/MiniGameGroup",
        "miniEventItem": [f"{CONTENT}/EventPanel/MiniGameGroup/Tile{i}" for i in range(4)],
        "btnExit": CONTENT + "/ExitHolder/BtnExit", "btnStart": play + "/BtnStart", "btnGetTicket": play + "/BtnGetTicket",
        "outOfTicketInfo": play + "/OutOfTicket",
        "lbScoreDes": f12 + "/Score/Label", "lbRemainTime": f12 + "/Tickets",
        "lbResetDailyCountdown": f12 + "/DailyCountdown", "lbGetTickets": play + "/BtnGetTicket/Label",
        "lbGetTicketValue": play + "/BtnGetTicket/Value",
        "curMiniEventTitle": INFO + "/Title", "curMiniEventDes": INFO + "/Des", "curMiniEventIcon": INFO + "/Icon",
        "tokenIcon": f12 + "/Score/Token", "iconScore": INFO + "/ScoreIcon",
        "ticketPlayBtnSprite": play + "/BtnStart/Ticket", "ticketLeftInfoF1_2Sprite": f12 + "/TicketIcon",
        "ticketBuyBtnSprite": play + "/BtnGetTicket/Ticket", "ticketGoToShopSprite": play + "/BtnPromo/Ticket",
        "goPlayGroup": play, "goInfoForm1_2": f12, "goRewardListForm1_2": f12 + "/Rewards",
        "goScore": f12 + "/Score", "goInfoForm3": f3, "goInfoForm4": f4,
        "processPiece": f12 + "/Pieces/Bar", "lbPiece": f12 + "/Pieces/Count", "lbLevelUpgrade": f12 + "/Pieces/Level",
        "pieceIcon": f12 + "/Pieces/Icon",
        "processPieceForm3": f3 + "/Pieces/Bar", "lbPieceForm3": f3 + "/Pieces/Count",
        "lbLevelUpgradeForm3": f3 + "/Pieces/Level", "pieceIconForm3": f3 + "/Pieces/Icon",
        "lbTicketForm3": f3 + "/Tickets/Label", "iconTicketForm3": f3 + "/Tickets/Icon",
        "gachaboxs": [f3 + "/Boxes/Box0", f3 + "/Boxes/Box1"],
        "form4_processPiece": f4 + "/Pieces/Bar", "form4_lbPiece": f4 + "/Pieces/Count",
        "form4_lbLevelUpgrade": f4 + "/Pieces/Level", "form4_pieceIcon": f4 + "/Pieces/Icon",
        "form4_Title": f4 + "/Title", "form4_Des": f4 + "/Des", "form4_RemainTime": f4 + "/Tickets",
        "form4_ResetDailyCountdown": f4 + "/DailyCountdown", "form4_RewardBG": f4 + "/RewardBG",
        **{f"form4_LinkIcon{i}": f"{f4}/RewardBG/Link{i}" for i in range(1, 6)},
        # The tiles' decorations: tile 0 is the active week's place, tiles 1 to 3 the others'.
        "activeMiniGameComming2": TILES + "/Tile0/Coming", "activeMiniGamePin1": TILES + "/Tile0/Pin1",
        "activeMiniGamePin2": TILES + "/Tile0/Pin2",
        **{f"otherEvent{i + 1}{part}": f"{TILES}/Tile{i}/{place}" for i in range(1, 4)
           for part, place in (("Comming2", "Coming"), ("Pin1", "Pin1"), ("Pin2", "Pin2"))},
        "rankGrid": [f12 + "/Rewards/RankPanel0/Grid", f12 + "/Rewards/RankPanel1/Grid"],
        "rankPanel": [f12 + "/Rewards/RankPanel0", f12 + "/Rewards/RankPanel1"],
        "objRewardItem": "Prefab/UI/Crossbow/EventGunTrialItem",
        "goSkinDetail": INFO + "/SkinDetail", "goGlovesDetail": INFO + "/GlovesDetail",
        "goCheat": INFO + "/Cheat", "goUseCheat": INFO + "/Cheat/UseCheat", "lbcurmission": INFO + "/Cheat/Mission",
    }
    return node("EventGunTrial", components=[panel(30), {"type": "EventGunTrial", "fields": fields}], children=[
        node(CONTENT, (0, 0, 0), children=[
            # The map shows dimmed round the screen's picture and takes no tap while it is open.
            dimming_blocker(),
            node("Bg", (0, 0, 0), [sprite("BgCrossBow", 1200, 675, 10)]),
            node("EventPanel", (0, 0, 0), children=[
                node("Title", (0, 300, 0), [label("CROSSBOW EVENT", 32, 600)]),
                node("MiniGameGroup", (0, 0, 0), children=[week_tile(i) for i in range(4)]),
            ], active=False),
            node("EventInfo", (0, 0, 0), children=[
                node("Icon", (-420, 220, 0), [sprite("MiniEvent1", 160, 160, 31)]),
                node("Title", (-120, 260, 0), [label("", 28, 500, 32)]),
                node("Des", (-120, 210, 0), [label("", 18, 500, 32)]),
                # The week's token heads the reward rows' column of tokens needed, over the first
                # row (the rows' top at 130), and stands clear above the third form's boxes.
                node("ScoreIcon", (-220, 155, 0), [sprite("MonkeyToken", 48, 48, 32)]),
                # The tickets left and the daily reset are each form's own (form 4 has its own
                # under the same place): the play group holds only the buttons.
                node("PlayGroup", (0, 0, 0), children=[
                    ticket_picture(button("BtnStart", (380, -250, 0), "StartGame", "PLAY", 220, 70, "")),
                    get_ticket_button(play),
                    ticket_picture(button("BtnPromo", (120, -250, 0), "ShowPromoTicket", "PACKS", 160, 60, "")),
                    node("OutOfTicket", (380, -250, 0), [label("Come back tomorrow for new tickets", 18, 300, 33)],
                         active=False),
                ]),
                node("Form12", (0, 0, 0), children=[
                    node("TicketIcon", (-470, -240, 0), [sprite("monkeyTicket_f1", 80, 45, 33)]),
                    node("Tickets", (-390, -240, 0), [label("0/0", 22, 120, 33)]),
                    node("DailyCountdown", (-390, -280, 0), [label("", 16, 300, 33)]),
                    # The score's words start right of its token, whatever their length.
                    node("Score", (300, 150, 0), children=[
                        node("Label", (-130, 0, 0), [left_label("", 22, 300, 33)]),
                        node("Token", (-152, 0, 0), [sprite("monkeyToken_f1", 38, 38, 33)]),
                    ]),
                    node("Rewards", (0, 80, 0), children=[rank_list(0), rank_list(1)]),
                    # Between the screen's left edge on a 4:3 tablet and the rewards' rows (560
                    # wide about the middle), the piece icon with it.
                    piece_progress("Pieces", (-420, 100, 0), "", 200),
                    button("BtnUpgrade", (-420, 40, 0), "GoShopUpgrade", "UPGRADE", 160, 50, ""),
                ]),
                node("Form3", (0, 0, 0), children=[
                    node("Tickets", (520, 200, 0), children=[
                        node("Label", (0, 0, 0), [label("0", 22, 80, 33)]),
                        node("Icon", (-60, 0, 0), [sprite("monkeyTicket_f3", 80, 45, 33)]),
                    ]),
                    # Right of the week's description and clear of it, left of the tickets.
                    piece_progress("Pieces", (230, 200, 0), ""),
                    # Under the week's picture and its token icon, above the screen's hint.
                    node("Boxes", (0, -80, 0), children=[gacha_box(0), gacha_box(1)]),
                ], active=False),
                node("Form4", (0, 0, 0), children=[
                    # The week's name and description the screen writes here again stand at the
                    # top of every week's view already: these copies are kept shrunk away (the
                    # screen switches its whole content on as it opens).
                    node("Title", (0, 165, 0), [label("", 26, 500, 33)], scale=(0, 0, 0)),
                    node("Des", (0, 130, 0), [label("", 18, 500, 33)], scale=(0, 0, 0)),
                    node("TicketIcon", (-470, -240, 0), [sprite("monkeyTicket_f4", 80, 45, 33)]),
                    node("Tickets", (-390, -240, 0), [label("0/0", 22, 120, 33)]),
                    node("DailyCountdown", (-390, -280, 0), [label("", 16, 300, 33)]),
                    node("RewardBG", (0, -20, 0), [sprite("form4_rewardbg", 800, 160, 32)], children=[
                        node(f"Link{i}", (-320 + 160 * (i - 1), 0, 0), [sprite(f"form4_link{i}", 80, 80, 33)])
                        for i in range(1, 6)]),
                    # Above the links' frame (its top at 60), clear of its border.
                    piece_progress("Pieces", (0, 95, 0), ""),
                ], active=False),
                skin_detail(INFO + "/SkinDetail"),
                glove_detail(),
                # The developer's battle chooser keeps to the screen's foot, under the week's rows.
                node("Cheat", (0, -334, 0), children=[
                    node("Mission", (0, 0, 0), [label("Battle Index: 0", 18, 240, 34)]),
                    node("UseCheat", (-150, 0, 0), [sprite("icon_check", 30, 30, 34)], active=False),
                    button("BtnForce", (-220, 0, 0), "ForceMissionClick", "FORCE", 100, 40, ""),
                    button("BtnPre", (150, 0, 0), "PreMissionClick", "<", 40, 40, ""),
                    button("BtnNext", (200, 0, 0), "NextMissionClick", ">", 40, 40, ""),
                ], active=False),
            ], active=False),
            node("Other", (0, 0, 0), children=[
                node("Hint", (0, -300, 0), [label("Play the crossbow weeks for skin pieces", 16, 600, 31)]),
            ], active=False),
            # The 4:3 layout puts the back button at (30, -19.2) in its holder, shrunk: the holder
            # stands where that keeps it at the top left, clear of the week tiles.
            node("ExitHolder", (-460, 319.2, 0), children=[
                button("BtnExit", (-100, -19.2, 0), "Hide", "BACK", 120, 56, "", back=True)]),
        ], active=False),
    ])


def reward_slot(i, name):
    # A skin's or a glove's icon is a button: a tap sends its slot's info object "OnClick", which
    # opens that skin's or glove's details on the screen.
    info = {"GUNSKIN": ("SkinInfo", "EventSkinInfo"), "GLOVES": ("GlovesInfo", "EventGloveInfo")}.get(name)
    icon = [sprite("icon_reward_" + name.lower(), 60, 60, 62), {"type": "UIButton", "fields": {}}]
    if info:
        icon = [icon[0], {"type": "UIBoxCollider", "fields": {"size": [60, 60, 0]}},
                {"type": "UIButton", "fields": {"onClick": [{"target": f"Rewards/Slot{i}/{info[0]}",
                                                             "method": "OnClick"}]}}]
    children = [node("Icon", (0, 8, 0), icon), node("Number", (0, -26, 0), [label("", 16, 80, 63)])]
    if info:
        children.append(node(info[0], (0, 0, 0), [{"type": info[1]}]))
    slot = node(f"Slot{i}", (0, 0, 0), children=children, active=False)
    if name in PICTURE_ZOOM:
        # The row shrinks a skin's or a glove's picture by its own factor from the picture's size:
        # the slot's zoom brings this game's pictures (a gun 128 wide, a glove 256) to the slot's
        # size, as the others' icons.
        zoom = PICTURE_ZOOM[name]
        slot["transform"]["scale"] = [zoom, zoom, 1]
    return slot


# A skin's picture is shown at a quarter of its size, a glove's at 0.35: a gun 128 x 64 then
# takes 64 x 32, a glove 256 x 256 takes 60 x 60.
PICTURE_ZOOM = {"GUNSKIN": 2.0, "GLOVES": 0.67}


SLOTS = ["GOLD", "CASH", "GRENADE", "AID", "DAMAGE", "FIRERATE", "CRITICAL", "UNBREAKABLE", "NORELOAD",
         "INFINITYBULLET", "DOUBLECASH", "PIECE", "GUNSKIN", "GLOVES"]


def reward_row():
    return node("EventGunTrialItem", components=[
        sprite("panel_rank_row", 540, 70, 60),
        {"type": "EventGunTrialItem", "fields": {
            "lbTokenRequest": "TokenRequest", "rewards": [f"Rewards/Slot{i}" for i in range(len(SLOTS))],
            "btnClaim": "BtnClaim", "btnClaim_Dis": "BtnClaimDis", "claimed": "Claimed",
            "waitingGunSkinObj": "WaitingSkin", "lbGunSkinError": "SkinError", "waitingGlovesObj": "WaitingGloves",
            "lbGlovesError": "GlovesError"}}], children=[
        node("TokenRequest", (-220, 0, 0), [label("0", 20, 100, 61)]),
        # The shown slots side by side between the rank's tokens and its claim button.
        node("Rewards", (-10, 0, 0), [{"type": "UIGrid", "fields": {"cellWidth": 75, "hideInactive": True,
                                                                     "pivot": 4}}],
             children=[reward_slot(i, n) for i, n in enumerate(SLOTS)]),
        button("BtnClaim", (200, 0, 0), "OnClaimClick", "CLAIM", 120, 50, "", depth=61),
        node("BtnClaimDis", (200, 0, 0), [sprite("btn_claim_dis", 120, 50, 61),
                                          {"type": "UIBoxCollider", "fields": {"size": [120, 50, 0]}},
                                          {"type": "UIButton", "fields": {"onClick": [
                                              {"target": "", "method": "OnClaimClick"}]}}],
             [node("Label", (0, 0, 0), [label("CLAIM", 18, 100, 62)])], active=False),
        node("Claimed", (200, 0, 0), [sprite("icon_check", 40, 40, 61)], active=False),
        node("WaitingSkin", (0, 0, 0), [sprite("icon_loading", 32, 32, 64)], active=False),
        node("SkinError", (0, 0, 0), [sprite("icon_error", 32, 32, 64)], active=False),
        node("WaitingGloves", (0, 0, 0), [sprite("icon_loading", 32, 32, 64)], active=False),
        node("GlovesError", (0, 0, 0), [sprite("icon_error", 32, 32, 64)], active=False),
    ])


def main():
    write(os.path.join(CAMERA, "EventGunTrial.json"), screen())
    write(os.path.join(ROOT, "Crossbow", "EventGunTrialItem.json"), reward_row())


if __name__ == "__main__":
    main()
