#!/usr/bin/env python3
"""Writes the templates of challenge mode: the challenge screen (GuiChallenge) with its unlock
notice, skin list, difficulty screen and embedded pieces popup, its skin cell, and the pieces
popup as a dialog of its own (GuiChallengePopup). Paths inside a template are from its root; a
button's empty target is the template's root."""
import os

from text_table import put_texts
from gen_quest_ui import (CAMERA, ROOT, button, dimming_blocker, label, node, panel, skin_detail_content, slider, sprite,
                          tween, write)


# The screen's own texts: the unlock notice and the warnings of the fight button and of a lost
# challenge battle (each in a question box whose yes button opens the weapon shop on the gun).
TEXTS = {
    5248: "Unlocks at rank {0}",
    5249: "Level up to unlock this mode.",
    5332: "You need this gun for the challenge. Get it in the weapon shop?",
    5333: "Your gun's level is too low for this difficulty. Upgrade it?",
    5347: "The zombies were too strong this time. Upgrade your gun and try again!",
    5348: "Beat hard challenges to win great rewards.",
}


def pieces_popup(name, target):
    """The pieces popup; `target` is the path of its own object (for its buttons)."""
    return node(name, components=[panel(60), {"type": "GuiChallengePopupEvent", "fields": {
        "Name": "./Name", "Note": "./Note", "Image": "./Image", "Flash": "./Flash", "Progress": "./Progress",
        "Amount": "./Amount", "PieceIcon": "./PieceIcon", "BtnOpenSkin": "./BtnOpenSkin", "Notice": "./Notice",
        "Notice_Num": "./Notice/Num", "Notice_TPos": "./Notice", "Notice_TAlpha": "./Notice"}}], children=[
        # The popup dims the skin list behind it and takes the taps beside its buttons.
        dimming_blocker(),
        node("Background", (0, 0, 0), [sprite("popup_bg", 700, 460, 61)]),
        node("Name", (0, 180, 0), [label("", 30, 600, 63)]),
        node("Note", (0, 130, 0), [label("", 20, 600, 63)]),
        node("Flash", (0, 20, 0), [sprite("eff_flash", 300, 300, 62)], active=False),
        node("Image", (0, 20, 0), [sprite("", 400, 200, 63)]),
        slider("Progress", (0, -110, 0), 360, 22, 63),
        node("Amount", (0, -110, 0), [label("0/0", 20, 120, 65)]),
        node("PieceIcon", (75, -110, 0), [sprite("icon_piece", 32, 32, 65)]),
        node("Notice", (0, -60, 0), [tween("TweenPosition", 0, 0.6, frm=[0, -60, 0], to=[0, 0, 0]),
                                      tween("TweenAlpha", 0, 0.6, frm=1, to=0, children=True)],
             [node("Num", (0, 0, 0), [label("+0", 28, 120, 66)])], active=False),
        button("BtnOpenSkin", (-130, -180, 0), "OnBtnOpenSkinClick", "WEAPON SHOP", 220, 56, target, depth=67),
        button("BtnClose", (130, -180, 0), "OnBtnCloseClick", "CLOSE", 180, 56, target, back=True, depth=67),
    ], active=False)


def skin_item():
    return node("ChallengeSkinItem", components=[
        sprite("panel_challenge_skin", 270, 380, 42),
        {"type": "UIBoxCollider", "fields": {"size": [270, 380, 0]}},
        {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "OnSkinItemClick"}]}},
        {"type": "GuiChallengeSkinItem", "fields": {
            "Skin": "Skin", "Waiting": "Waiting", "ErrorObj": "Error", "SkinName": "Name",
            "SkinMission": "Mission", "SkinInfo": "Pieces", "Check": "Check", "SelectedBorder": "Selected",
            "goLocked": "Locked", "lbLockedInfo": "Locked/Info", "lbLockedInfoTween": "Locked/Info",
            "btnCheatPiece": "BtnCheatPiece"}}], children=[
        node("Skin", (0, 60, 0), [sprite("", 400, 200, 44)]),
        node("Waiting", (0, 60, 0), [sprite("icon_loading", 48, 48, 45)], active=False),
        node("Error", (0, 60, 0), [sprite("icon_error", 48, 48, 45)], active=False),
        node("Name", (0, 150, 0), [label("", 22, 250, 45)]),
        node("Mission", (0, -60, 0), [label("", 16, 250, 45)]),
        node("Pieces", (0, -150, 0), [label("0/0", 20, 200, 45)]),
        node("Check", (100, 150, 0), [sprite("icon_check", 36, 36, 46)], active=False),
        node("Selected", (0, 0, 0), [sprite("border_selected", 280, 390, 43)], active=False),
        node("Locked", (0, 0, 0), [sprite("panel_locked", 270, 380, 47)], [
            node("Info", (0, -100, 0), [label("Win the skins of weaker guns first", 16, 240, 48),
                                        tween("TweenAlpha", 0, 1.5, frm=1, to=0)]),
        ], active=False),
        button("BtnCheatPiece", (100, -150, 0), "OnBtnCheatClick", "+", 48, 40, "", sprite_name="btn_cheat"),
    ])


def challenge_screen():
    return node("GuiChallenge", components=[panel(40), {"type": "GuiChallengeEvent", "fields": {
        "Screen_UnlockInfo": "Unlock", "Screen_SelectSkin": "SelectSkin",
        "Screen_SelectDifficulty": "SelectDifficulty",
        "UnlockInfo1": "Unlock/Info1", "UnlockInfo2": "Unlock/Info2", "ChallengeDescUnlock": "Unlock/Desc",
        "ChallengeDesc": "SelectSkin/Group1/Desc", "SkinItemList": "SelectSkin/Group1/Scroll/Grid",
        "SkinItemTemplate": "Prefab/UI/Challenge/ChallengeSkinItem",
        "SelectSkin_ScrollView": "SelectSkin/Group1/Scroll", "SelectSkin_Panel": "SelectSkin/Group1/Scroll",
        "SelectSkin_Group1": "SelectSkin/Group1", "SelectSkin_Group2": "SelectSkin/Group2",
        "SelectDifficulty_Group1": "SelectDifficulty/Group1", "SelectDifficulty_Group2": "SelectDifficulty/Group2",
        "UnLockInfo_Border": "Unlock/Border",
        "BtnAccept": "SelectSkin/Group2/BtnAccept", "BtnMore": "SelectSkin/Group2/BtnMore",
        "RemainingTimes": "SelectSkin/Group2/RemainingTimes", "FreeReFillTime": "SelectSkin/Group2/FreeReFillTime",
        "PicMap": "SelectDifficulty/Group1/PicMap", "GunRequire": "SelectDifficulty/Group2/GunRequire",
        "GunReward": "SelectDifficulty/Group2/GunReward", "PieceReward": "SelectDifficulty/Group2/PieceReward",
        "SelectDifficulty_Description": "SelectDifficulty/Group1/Description",
        "BtnDifficulties": ["SelectDifficulty/Group2/BtnEasy", "SelectDifficulty/Group2/BtnNormal",
                            "SelectDifficulty/Group2/BtnHard"],
        "firstStar": "SelectDifficulty/Group2/Stars/First", "secondStar": "SelectDifficulty/Group2/Stars/Second",
        "thirdStar": "SelectDifficulty/Group2/Stars/Third", "otherStar": "SelectDifficulty/Group2/Stars/Other",
        "lbnumofstars": "SelectDifficulty/Group2/Stars/Count", "GetPiecePopup": "GetPiecePopup",
        "SelectDifficulty_SkinDetail": "SelectDifficulty/SkinDetail", "Cheat": "SelectDifficulty/Cheat",
        "cheatpiecepopup": "CheatPiecePopup", "BtnExit": "ExitHolder/BtnExit",
        "UnLockInfo_Description": "Unlock/Desc", "UnLockInfo_PicMap": "Unlock/PicMap"}}], children=[
        # Taps beside the screen's buttons stop here instead of reaching the map under it.
        dimming_blocker(),
        node("Background", (0, 0, 0), [sprite("popup_bg_big", 1200, 680, 10)]),
        node("Title", (0, 290, 0), [label("CHALLENGE MODE", 32, 500)]),
        node("Unlock", (0, 0, 0), children=[
            node("Border", (0, 60, 0), [sprite("frame_gold", 920, 198, 30)]),
            node("PicMap", (0, 60, 0), [sprite("map_challenge_locked", 900, 178, 31)]),
            node("Info1", (0, -70, 0), [label("", 24, 800)]),
            node("Info2", (0, -110, 0), [label("", 20, 800)]),
            node("Desc", (0, -170, 0), [label("", 18, 900)]),
        ], active=False),
        # The 3:4 layout narrows each screen's two groups: the list above, the buttons below.
        node("SelectSkin", (0, 0, 0), children=[node("Group1", children=[
            node("Desc", (0, 230, 0), [label("", 18, 900)]),
            # The 3:4 layout moves the list's scroll view to y -106: it stands 100 down on every
            # screen, its cells and its window 100 up in it, so that on 16:9 the cells stand at
            # y 0 and on a tablet clear above the accept button.
            node("Scroll", (0, -100, 0), [{"type": "UIPanel", "fields": {
                "depth": 41, "clipping": 1, "baseClipRegion": [0, 100, 1100, 400]}},
                {"type": "UIScrollView", "fields": {}}], [
                node("Grid", (-430, 100, 0), [{"type": "UIGrid", "fields": {
                    "arrangement": 0, "cellWidth": 285, "cellHeight": 390}}]),
            ])]),
            node("Group2", children=[
            node("RemainingTimes", (-300, -250, 0), [label("", 18, 200)], active=False),
            node("FreeReFillTime", (-300, -280, 0), [label("", 18, 200)], active=False),
            button("BtnAccept", (0, -270, 0), "OnBtnAcceptClick", "ACCEPT", 200, 60, ""),
            button("BtnMore", (260, -270, 0), "OnBtnMoreClick", "MORE", 160, 60, ""),
            ]),
        ], active=False),
        node("SelectDifficulty", (0, 0, 0), children=[node("Group1", children=[
            node("PicMap", (0, 170, 0), [sprite("", 900, 178, 31)]),
            node("Description", (0, 60, 0), [label("", 20, 900)])]),
            node("Group2", children=[
            node("GunRequire", (-350, -40, 0), [sprite("", 200, 100, 32)]),
            node("GunReward", (350, -40, 0), [sprite("", 200, 100, 32)]),
            # The pieces offered: "N x" and the piece beside it.
            node("PieceReward", (330, -110, 0), [label("0 x", 22, 120)]),
            node("PieceIcon", (378, -110, 0), [sprite("icon_piece", 32, 32, 33)]),
            node("Stars", (-350, -110, 0), children=[
                node("First", (-40, 0, 0), [sprite("icon_star", 32, 32, 33)], active=False),
                node("Second", (0, 0, 0), [sprite("icon_star", 32, 32, 33)], active=False),
                node("Third", (40, 0, 0), [sprite("icon_star", 32, 32, 33)], active=False),
                node("Count", (-30, 0, 0), [label("", 22, 60)], active=False),
                node("Other", (30, 0, 0), [sprite("icon_star", 32, 32, 33)], active=False),
            ]),
            button("BtnEasy", (-300, -200, 0), "OnBtnEasyClick", "EASY", 180, 56, ""),
            button("BtnNormal", (-100, -200, 0), "OnBtnNormalClick", "NORMAL", 180, 56, ""),
            button("BtnHard", (100, -200, 0), "OnBtnHardClick", "HARD", 180, 56, ""),
            button("BtnFight", (0, -280, 0), "OnBtnFightClick", "FIGHT", 220, 64, ""),
            button("BtnSkinDetail", (350, 20, 0), "OnBtnOpenSkinDetailClick", "DETAIL", 140, 44, "")]),
            # The chosen skin's details (the shop's skin popup, for viewing), over the difficulties.
            node("SkinDetail", (0, 0, 0), [panel(45), sprite("popup_bg", 700, 420, 50), {
                "type": "ItemSkinDetail", "fields": {
                    "Title": "./Title", "GunPic": "./GunPic", "GunPicEffect": "./GunPicEffect", "Hint": "./Hint",
                    "Detail": "./Detail", "BtnUse": "./BtnUse", "BtnGo": "./BtnGo"}}], [
                dimming_blocker(),
                *skin_detail_content(50, "SelectDifficulty/SkinDetail", "OnBtnCloseSkinDetailClick"),
            ], active=False),
            node("Cheat", (0, 0, 0), children=[
                button("BtnCheatPre", (-500, 170, 0), "OnBtnCheatPreClick", "<", 60, 60, ""),
                button("BtnCheatNext", (500, 170, 0), "OnBtnCheatNextClick", ">", 60, 60, ""),
            ], active=False),
        ], active=False),
        node("CheatPiecePopup", (0, 0, 0), [sprite("popup_bg", 500, 300, 70)], active=False),
        pieces_popup("GetPiecePopup", "GetPiecePopup"),
        # The 4:3 layout puts the back button at (29, 281) in its holder, shrunk: the holder
        # stands where that keeps it at the top right, clear of the title.
        node("ExitHolder", (401, 19, 0), children=[
            button("BtnExit", (159, 281, 0), "OnBtnExitClick", "BACK", 120, 56, "", back=True)]),
    ])


def popup_dialog():
    popup = pieces_popup("GuiChallengePopup", "")
    popup.pop("active")
    return popup


def main():
    write(os.path.join(CAMERA, "GuiChallenge.json"), challenge_screen())
    write(os.path.join(ROOT, "Challenge", "ChallengeSkinItem.json"), skin_item())
    write(os.path.join(CAMERA, "GuiChallengePopup.json"), popup_dialog())
    put_texts(TEXTS)


if __name__ == "__main__":
    main()
