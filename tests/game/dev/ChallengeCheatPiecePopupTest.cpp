// The challenge screen's developer popup that sets the pieces owned of a challenge skin, on the
// shipped challenge skins.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ConfigManager.h"
#include "game/dev/GuiChallengeCheatPiecePopup.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/event_modes/GuiChallengeSkinItem.h"
#include "game/profile/PlayerDefaults.h"
#include "tests/game/core/KSystemTestWorld.h"

// Two tests drive the popup on a skin taken from the list that Init_Screen_Skin builds, first by
// calling OpenFor directly and then through a skin cell's cheat button. Both fill that list and
// the profile's gun skins before the popup is asked for, since it reads its target and owned count
// from them. The cheat switch is raised only around the opening call, so each test sees the
// refusal as well as the opening.
TEST(ChallengeCheatPiecePopup, TheTypedCountBecomesThePiecesOwnedAndTheSkinTotalMakesItUsable)
{
    KSystemTestWorld t;
    GuiChallengeEvent* screen = t.world.CreateObject("Challenge")->AddComponent<GuiChallengeEvent>();
    screen->Init_Screen_Skin();
    ASSERT_FALSE(GuiChallengeEvent::SkinRecordList.empty());
    // A copy, because the shared list is cleared and rebuilt at the end of this test.
    const WeaponSkinRecord skin = GuiChallengeEvent::SkinRecordList.front();
    // With a single-piece skin the starting count of 1 would already be the full total, and the
    // incomplete case below could not exist.
    ASSERT_GT(skin.numOfPart, 1);
    t.system->userData.gunSkinData = InitDefaultGunSkin(*t.system);
    ASSERT_TRUE(t.system->userData.gunSkinData.count(skin.picName));
    t.system->userData.gunSkinData[skin.picName].SetPart(skin.index, 1);

    // Only while developer cheats are on.
    EXPECT_EQ(GuiChallengeCheatPiecePopup::OpenFor(*screen, skin.picName, skin.index, skin.numOfPart), nullptr);
    t.system->isUseCheat = true;
    GuiChallengeCheatPiecePopup* popup =
        GuiChallengeCheatPiecePopup::OpenFor(*screen, skin.picName, skin.index, skin.numOfPart);
    // Apply and Exit below therefore run with the switch off; only opening is shown to depend on
    // it.
    t.system->isUseCheat = false;
    ASSERT_NE(popup, nullptr);
    engine::GameObject* go = popup->gameObject();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(popup->guichallenge.Get(), screen);
    EXPECT_EQ(popup->curpiece, 1);
    EXPECT_EQ(popup->numofpiece->text(), "1/" + std::to_string(skin.numOfPart));
    EXPECT_EQ(popup->inputpiece->text(), "Input num of pieces");
    EXPECT_EQ(popup->skin->spriteName(), skin.picName + "_" + std::to_string(skin.index));

    // A text that is no whole number changes nothing.
    for (const char* text : {"Input num of pieces", "", "3x"}) {
        // "3x" starts with a digit, so reading just the leading number would wrongly give 3.
        popup->inputpiece->text(text);
        popup->OnBtnApplyClick();
        EXPECT_EQ(popup->curpiece, 1) << text;
    }
    SkinData& owned = t.system->userData.gunSkinData[skin.picName];
    // One piece short is stored but does not enable the skin. With a total of 5, typing 4 leaves
    // it disabled and typing 5 enables it.
    popup->inputpiece->text(std::to_string(skin.numOfPart - 1));
    popup->OnBtnApplyClick();
    EXPECT_EQ(owned.GetPart(skin.index), skin.numOfPart - 1);
    EXPECT_FALSE(owned.IsEnable(skin.index));
    popup->inputpiece->text(std::to_string(skin.numOfPart));
    popup->OnBtnApplyClick();
    EXPECT_EQ(owned.GetPart(skin.index), skin.numOfPart);
    EXPECT_EQ(popup->numofpiece->text(), std::to_string(skin.numOfPart) + "/" + std::to_string(skin.numOfPart));
    EXPECT_TRUE(owned.IsEnable(skin.index));

    // Exit hides the popup and rebuilds the screen's skin list.
    GuiChallengeEvent::SkinRecordList.clear();
    // The list was emptied just before, so finding it filled afterwards proves that this click
    // rebuilt it.
    popup->OnBtnExitClick();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(GuiChallengeEvent::SkinRecordList.empty());
}

TEST(ChallengeCheatPiecePopup, ASkinCellsCheatButtonOpensThePopupForItsOwnSkin)
{
    KSystemTestWorld t;
    GuiChallengeEvent* screen = t.world.CreateObject("Challenge")->AddComponent<GuiChallengeEvent>();
    screen->Init_Screen_Skin();
    ASSERT_GE(GuiChallengeEvent::SkinRecordList.size(), 2u);
    // The second record, so a popup that took the first skin regardless of the cell would fail the
    // checks below.
    const WeaponSkinRecord skin = GuiChallengeEvent::SkinRecordList[1];
    t.system->userData.gunSkinData = InitDefaultGunSkin(*t.system);
    GuiChallengeSkinItem* cell = t.world.CreateObject("Cell")->AddComponent<GuiChallengeSkinItem>();
    cell->SetData(1, skin, 1, false, true, nullptr);

    cell->OnBtnCheatClick();
    EXPECT_EQ(engine::FindObjectOfType<GuiChallengeCheatPiecePopup>(false), nullptr) << "cheats off";
    t.system->isUseCheat = true;
    cell->OnBtnCheatClick();
    t.system->isUseCheat = false;
    GuiChallengeCheatPiecePopup* popup = engine::FindObjectOfType<GuiChallengeCheatPiecePopup>(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gunname, skin.picName);
    EXPECT_EQ(popup->skinindex, skin.index);
    EXPECT_EQ(popup->totalpiece, static_cast<int32_t>(skin.numOfPart));
}
