// The challenge skin cells, the unlock threshold, the stars of a difficulty and the pieces popup of
// a skin still in progress, on small fixtures of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/event_modes/GuiChallengePopupEvent.h"
#include "game/event_modes/GuiChallengeSkinItem.h"
#include "game/results/ControlResult.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

#include <cmath>

namespace {

// Fills only the fields the cells and their tests use and marks the skin as a challenge skin. The
// rest of the record keeps its defaults.
WeaponSkinRecord Skin(const std::string& picName, int32_t index, uint16_t parts)
{
    WeaponSkinRecord skin;
    skin.picName = picName;
    skin.index = index;
    skin.numOfPart = parts;
    skin.inChallengeMode = 1;
    return skin;
}

// Builds cells, stars and popups by hand from bare objects, so a test controls each widget the
// code under test writes to. Widget and Child make the parts, and Cell wires them into a working
// skin cell.
class ChallengeCellsTest : public ::testing::Test
{
protected:
    // These three are static and outlive the test's world. A queue entry, skin record or piece
    // count left behind would change what the next test's cells and popup show.
    void TearDown() override
    {
        GuiChallengeEvent::listSkinDownloadQueue.clear();
        KSystem::currentSkinRecord = nullptr;
        ControlResult::gunpiece = 0;
    }
    // The object goes under its parent before the component is added, so the widget is already in
    // its place in the hierarchy when it is created.
    template <typename W> W* Widget(engine::GameObject* parent, const char* name)
    {
        engine::GameObject* go = t.world.CreateObject(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<W>();
    }
    engine::GameObject* Child(engine::GameObject* parent, const char* name)
    {
        engine::GameObject* go = t.world.CreateObject(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The references are set before SetData, because SetData already writes the piece count and
    // switches the waiting, error and check objects.
    GuiChallengeSkinItem* Cell(const WeaponSkinRecord& skin, int32_t index)
    {
        engine::GameObject* go = t.world.CreateObject("Cell");
        auto* cell = go->AddComponent<GuiChallengeSkinItem>();
        cell->Skin = engine::Ref<engine::UISprite>(Widget<engine::UISprite>(go, "Skin"));
        cell->Waiting = engine::Ref<engine::GameObject>(Child(go, "Waiting"));
        cell->ErrorObj = engine::Ref<engine::GameObject>(Child(go, "Error"));
        cell->Check = engine::Ref<engine::GameObject>(Child(go, "Check"));
        cell->SkinInfo = engine::Ref<engine::UILabel>(Widget<engine::UILabel>(go, "Info"));
        cell->SetData(index, skin, 1, false, true, nullptr);
        return cell;
    }

    KSystemTestWorld t;
};

} // namespace

TEST_F(ChallengeCellsTest, MissingPicturesAreFetchedOneAtATimeInQueueOrderAlsoWhenOneFails)
{
    // Both the device's reachability and the system's own flag say online before a cell is built,
    // because a cell decides on its download while it is being set up. The override lasts until
    // the end of the test.
    engine::DeviceSettings online = engine::Device::Current();
    online.internetReachability = engine::InternetReachability::ViaLocalArea;
    engine::ScopedDeviceOverride device{online};
    t.system->isNetworkAvailable(true);
    std::vector<GuiChallengeSkinItem*> cells;
    // The cells get the indices 0, 1 and 2, since the size is read before the new cell is added. A
    // queue entry is the picture name, an underscore and the skin index, such as NoGunA_1, and
    // must match its cell's skin for the cell to find its turn.
    for (const char* gun : {"NoGunA", "NoGunB", "NoGunC"}) {
        cells.push_back(Cell(Skin(gun, 1, 10), static_cast<int32_t>(cells.size())));
        GuiChallengeEvent::listSkinDownloadQueue.push_back(std::string(gun) + "_1");
    }
    // No frame has run yet, so the request and the waiting mark must come from building the cell.
    for (GuiChallengeSkinItem* cell : cells) {
        EXPECT_TRUE(cell->requestDownloadSkin);
        EXPECT_TRUE(cell->Waiting->activeSelf());
    }
    // While the head's download runs, the cells behind it wait their turn.
    cells[0]->onDownloadingSkin = true;
    // With the head marked busy, this frame must leave all three entries queued and start no
    // download.
    t.Frame();
    EXPECT_TRUE(t.system->skinOnDownloadProcess.empty());
    EXPECT_EQ(GuiChallengeEvent::listSkinDownloadQueue.size(), 3u);
    EXPECT_TRUE(cells[1]->requestDownloadSkin);
    EXPECT_FALSE(cells[1]->onDownloadingSkin);
    // No bundle holds these pictures: each download fails, and the next cell takes its turn.
    cells[0]->onDownloadingSkin = false;
    // A failed download has to take its entry off the queue, or the cells behind it would wait for
    // good. The limit of 30 frames turns such a stall into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 30 && !GuiChallengeEvent::listSkinDownloadQueue.empty(); ++i)
        t.Frame();
    EXPECT_TRUE(GuiChallengeEvent::listSkinDownloadQueue.empty());
    for (GuiChallengeSkinItem* cell : cells) {
        EXPECT_TRUE(cell->ErrorObj->activeSelf());
        EXPECT_FALSE(cell->Waiting->activeSelf());
        EXPECT_FALSE(cell->requestDownloadSkin);
    }
}

TEST_F(ChallengeCellsTest, ASkinsPictureIsDrawnAtTheCardsWidthWhateverSizeItsAtlasKeepsItAt)
{
    // The gun atlas keeps the skins' pictures small (128 wide).
    GuiChallengeSkinItem* cell = Cell(Skin("AK47", 1, 10), 0);
    engine::UISprite* picture = cell->Skin.Get();
    picture->atlas(engine::Atlas::Load("Atlas/Gun1"));
    // Cell has already called SetData once, when the sprite had no atlas yet. This second call
    // lets the cell size the picture from the atlas entry.
    cell->SetData(0, Skin("AK47", 1, 10), 1, false, true, nullptr);
    ASSERT_TRUE(picture->isValid());
    // Guards the test itself: a picture already 240 wide would need no enlarging and would prove
    // nothing.
    ASSERT_LT(picture->width(), 240);
    const engine::Vector3 scale = picture->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, scale.y);
    const float width = static_cast<float>(picture->width()) * scale.x;
    const float height = static_cast<float>(picture->height()) * scale.y;
    // Inside the card's 240 x 120 picture box, filling it one way.
    EXPECT_LE(width, 240.01f);
    EXPECT_LE(height, 120.01f);
    // One side must reach the edge of the box while the other stays inside. A picture of 128 x 64
    // would get the scale 1.875 and fill both, and a squarer one would stop at the height of 120.
    EXPECT_TRUE(std::abs(width - 240.0f) < 0.01f || std::abs(height - 120.0f) < 0.01f) << width << " x " << height;
}

// Offline is the counterpart of the queue test: the cell goes straight to its error, without
// asking for a download or showing the waiting mark.
TEST_F(ChallengeCellsTest, WithoutNetworkOrCachedBundleACellShowsItsErrorAndQueuesNothing)
{
    t.system->isNetworkAvailable(false);
    GuiChallengeSkinItem* cell = Cell(Skin("NoGunA", 1, 10), 0);
    EXPECT_FALSE(cell->requestDownloadSkin);
    EXPECT_TRUE(cell->ErrorObj->activeSelf());
    EXPECT_FALSE(cell->Waiting->activeSelf());
}

TEST_F(ChallengeCellsTest, ACellCountsThePlayersPiecesAndChecksAnOwnedSkin)
{
    // The map gives 4 pieces of skin 1. Of the 10 the skin needs that reads 4/10, so the check
    // mark stays off.
    t.system->userData.gunSkinData["NoGunA"] = SkinData(90, 0, {{1, 4}});
    GuiChallengeSkinItem* cell = Cell(Skin("NoGunA", 1, 10), 0);
    EXPECT_EQ(cell->SkinInfo->text(), "4/10");
    EXPECT_FALSE(cell->Check->activeSelf());
    // This gun has no entry in the profile at all, which must count as 0 pieces.
    EXPECT_EQ(Cell(Skin("NoGunB", 1, 10), 1)->SkinInfo->text(), "0/10");
}

TEST_F(ChallengeCellsTest, TheUnlockThresholdIsTheNextGunLevelAfterTheOwnedChallengeSkins)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ASSERT_NE(weapons, nullptr);
    // Without an owned challenge skin: the lowest gun level above 0; an early profile sees 10.
    int32_t lowest = 1000;
    // Works the expected level out from the shipped weapon table, so the test holds when gun
    // levels are rebalanced. Guns with level 0 are left out, as they would always win the minimum.
    for (const ItemConfig& gun : weapons->Records())
        if (gun.levelUnlock > 0)
            lowest = std::min(lowest, static_cast<int32_t>(gun.levelUnlock));
    t.system->userData.gunSkinData.clear();
    t.system->userData.newUserVersion = 6;
    EXPECT_EQ(GuiChallengeEvent::GetCurUnlockGunLevel(), lowest);
    t.system->userData.newUserVersion = 3;
    // For the early profile 10 is a floor, not a fixed answer. If the lowest level were 5, version
    // 6 would see 5 and version 3 would see 10, while a lowest level of 12 would give 12 to both.
    EXPECT_EQ(GuiChallengeEvent::GetCurUnlockGunLevel(), std::max(lowest, 10));
}

TEST_F(ChallengeCellsTest, StarsShowOneToThreeSpritesOrTheCountBesideOne)
{
    engine::GameObject* go = t.world.CreateObject("Screen");
    auto* screen = go->AddComponent<GuiChallengeEvent>();
    engine::UISprite* stars[4] = {Widget<engine::UISprite>(go, "S1"), Widget<engine::UISprite>(go, "S2"),
                                  Widget<engine::UISprite>(go, "S3"), Widget<engine::UISprite>(go, "S4")};
    screen->firstStar = engine::Ref<engine::UISprite>(stars[0]);
    screen->secondStar = engine::Ref<engine::UISprite>(stars[1]);
    screen->thirdStar = engine::Ref<engine::UISprite>(stars[2]);
    screen->otherStar = engine::Ref<engine::UISprite>(stars[3]);
    engine::UILabel* count = Widget<engine::UILabel>(go, "Count");
    screen->lbnumofstars = engine::Ref<engine::UILabel>(count);
    // Up to three stars light one sprite each, filled from the first. From four on, only the
    // fourth sprite shows, with the label giving the number.
    struct Case
    {
        int32_t stars;
        bool shown[4];
        bool label;
    };
    const Case cases[] = {{0, {false, false, false, false}, false}, {1, {true, false, false, false}, false},
                          {2, {true, true, false, false}, false},   {3, {true, true, true, false}, false},
                          {4, {false, false, false, true}, true},   {15, {false, false, false, true}, true}};
    // One screen serves all the cases in turn, so each update must also switch off what the one
    // before had shown. Going from 3 to 4 stars, the first three sprites have to disappear.
    for (const Case& c : cases) {
        screen->UpdateStarDiff(c.stars);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stars[i]->gameObject()->activeSelf(), c.shown[i]) << c.stars << " star " << i;
        EXPECT_EQ(count->gameObject()->activeSelf(), c.label) << c.stars;
        // The text counts only while the label is visible, for example "4 x" or "15 x".
        if (c.label) {
            EXPECT_EQ(count->text(), std::to_string(c.stars) + " x");
        }
    }
}

TEST_F(ChallengeCellsTest, ThePopupOfASkinInProgressShowsItsNameAndProgress)
{
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    const WeaponSkinRecord* skin = skins ? skins->FindSkinRecord("MP5", 1) : nullptr;
    ASSERT_NE(skin, nullptr);
    // Five pieces must leave the skin unfinished, or the popup would be in another state than the
    // one checked here.
    ASSERT_GT(skin->numOfPart, 5);
    t.system->userData.gunSkinData["MP5"] = SkinData(1, 0, {{1, 5}});
    KSystem::currentSkinRecord = skin;
    // The pieces just won are kept apart from the profile's total. The popup shows them as +4,
    // while the amount stays at the 5 pieces held and does not become 9.
    ControlResult::gunpiece = 4;

    engine::GameObject* go = t.world.CreateObject("Popup");
    auto* popup = go->AddComponent<GuiChallengePopupEvent>();
    popup->Name = engine::Ref<engine::UILabel>(Widget<engine::UILabel>(go, "Name"));
    popup->Note = engine::Ref<engine::UILabel>(Widget<engine::UILabel>(go, "Note"));
    popup->Amount = engine::Ref<engine::UILabel>(Widget<engine::UILabel>(go, "Amount"));
    popup->Notice_Num = engine::Ref<engine::UILabel>(Widget<engine::UILabel>(go, "NoticeNum"));
    popup->Progress = engine::Ref<engine::UIProgressBar>(Widget<engine::UIProgressBar>(go, "Progress"));
    popup->BtnOpenSkin = engine::Ref<engine::GameObject>(Child(go, "BtnOpenSkin"));
    popup->Flash = engine::Ref<engine::GameObject>(Child(go, "Flash"));
    popup->ShowPopup();
    EXPECT_EQ(popup->Name->text(), KUtil::GetString(skin->nameID));
    EXPECT_EQ(popup->Note->text(), "");
    // The bar takes a fraction from 0 to 1, so a skin of 10 parts would stand at 0.5.
    EXPECT_FLOAT_EQ(popup->Progress->value(), 5.0f / static_cast<float>(skin->numOfPart));
    EXPECT_TRUE(popup->Progress->gameObject()->activeSelf());
    EXPECT_EQ(popup->Amount->text(), "5/" + std::to_string(skin->numOfPart));
    EXPECT_FALSE(popup->BtnOpenSkin->activeSelf());
    EXPECT_FALSE(popup->Flash->activeSelf());
    EXPECT_EQ(popup->Notice_Num->text(), "+4");

    // Its close ends the pending result; opened again without one, it hides.
    popup->OnBtnCloseClick();
    // Closing clears the shared record, and that empty record is what makes the next ShowPopup
    // hide the popup's own object.
    EXPECT_EQ(KSystem::currentSkinRecord, nullptr);
    popup->ShowPopup();
    EXPECT_FALSE(go->activeSelf());
}

// Uses the shipped template instead of hand-made widgets, because the layout depends on the groups
// the template wires up.
TEST(ChallengeScreenLayout, OnA34ScreenTheShippedScreensGroupsNarrowAndTheListMovesUp)
{
    KSystemTestWorld t;
    GuiManager* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    gui->isScale = true;
    auto source = engine::Template::Load("Prefab/UI/GuiManager/_UICamera/GuiChallenge");
    ASSERT_TRUE(source);
    engine::GameObject* go = engine::Instantiate(source);
    ASSERT_NE(go, nullptr);
    GuiChallengeEvent* screen = go->GetComponent<GuiChallengeEvent>();
    ASSERT_NE(screen, nullptr);
    // AutoScale34 and the checks after it go through these references, so an unset one has to stop
    // the test here.
    for (auto* group : {&screen->SelectSkin_Group1, &screen->SelectSkin_Group2, &screen->SelectDifficulty_Group1,
                        &screen->SelectDifficulty_Group2, &screen->UnLockInfo_Border})
        ASSERT_NE(group->Get(), nullptr) << "the template places every layout group";
    // Read before the scaling, which changes the clip region in place. The width shrinks by the
    // same 0.82 as the second group's x scale, so a clip of 1000 would become 820.
    const float clipWidth = screen->SelectSkin_Panel->baseClipRegion.z;
    screen->AutoScale34();
    EXPECT_EQ(screen->SelectSkin_Group1->localScale(), engine::Vector3(0.87f, 0.95f, 1.0f));
    EXPECT_EQ(screen->SelectSkin_Group1->localPosition(), engine::Vector3(0.0f, 15.0f, 0.0f));
    EXPECT_EQ(screen->SelectSkin_Group2->localScale(), engine::Vector3(0.82f, 0.9f, 1.0f));
    EXPECT_EQ(screen->SelectDifficulty_Group1->localScale(), engine::Vector3(0.87f, 0.95f, 1.0f));
    EXPECT_EQ(screen->SelectDifficulty_Group2->localScale(), engine::Vector3(0.82f, 0.9f, 1.0f));
    EXPECT_EQ(screen->UnLockInfo_Border->localScale(), engine::Vector3(0.87f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(screen->SelectSkin_ScrollView->transform()->localPosition().y, -106.0f);
    EXPECT_FLOAT_EQ(screen->SelectSkin_Panel->baseClipRegion.z, clipWidth * 0.82f);
}
