// The screen check on small screens built for it: a sound dialog passes, and each planted fault
// (a sprite its atlas lacks, text wider than its box or broken mid-word, text over text, a widget
// past the screen's edge, a button another widget covers, a dialog that does not dim) is found on
// its widget, once, unless an allowance names it.
#include <gtest/gtest.h>

#include "app/ScreenCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Atlas.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UICamera.h"
#include "engine/device/DeviceSettings.h"
#include "engine/time/Clock.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/event_modes/battlepass/BattlePassEventItem.h"
#include "game/battle/BattleEquip.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/DialogPromoPack.h"
#include "game/ui/GuiManager.h"
#include "game/player/GunInfos.h"
#include "game/results/ControlTimingGift.h"
#include "game/profile/Currencies.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlShop.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/services/RemindLoginFB.h"
#include "game/store/bank/GuiPayment.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/KMessageBox.h"
#include "tests/engine/device/ScreenSettings.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiTaskTabs.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/game/event_modes/battlepass/BattlePassMap.h"
#include "tests/game/offers/OfferStoreBoot.h"
#include "tests/game/map/MapBoot.h"

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector3;
using Kind = app::ScreenFault::Kind;

// A screen at the back (the world map's title and a button) and a dialog in front of it: a
// dimming layer over the whole screen that takes every tap, a framed box, a title and an OK button.
struct DialogScene
{
    engine::testing::UIScene ui;
    GameObject* map = nullptr;
    GameObject* dialog = nullptr;
    UISprite* dim = nullptr;
    UILabel* title = nullptr;
    UISprite* ok = nullptr;

    DialogScene()
    {
        map = Panel("Map", 0);
        Label(map, "MapTitle", "WORLD MAP", 0, 300, 300, 40, 1);
        Button(map, "Quests", -500, -300, 160, 60, 1);

        dialog = Panel("Notice", 10);
        dim = Sprite(dialog, "Dim", "00Splash", 0, 0, 1280, 720, 0);
        dim->color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        auto* catcher = dim->gameObject()->AddComponent<engine::UIBoxCollider>();
        catcher->size = Vector3(1280.0f, 720.0f, 0.0f);
        Sprite(dialog, "Box", "00Splash", 0, 0, 600, 360, 1);
        title = Label(dialog, "Title", "NOTICE", 0, 140, 400, 40, 2);
        ok = Button(dialog, "OK", 0, -120, 200, 60, 2);
        Label(ok->gameObject(), "Label", "OK", 0, 0, 180, 40, 3);
    }

    GameObject* Panel(const std::string& name, int depth)
    {
        GameObject* go = ui.Plain(name);
        go->AddComponent<engine::UIPanel>()->depth(depth);
        return go;
    }
    UISprite* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, float x, float y, int w,
                     int h, int depth)
    {
        GameObject* go = ui.Plain(name, parent);
        go->transform()->localPosition(Vector3(x, y, 0.0f));
        auto* s = go->AddComponent<UISprite>();
        s->atlas("Atlas/UI1");
        s->spriteName(sprite);
        s->SetDimensions(w, h);
        s->depth(depth);
        return s;
    }
    UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, float x, float y, int w,
                   int h, int depth)
    {
        GameObject* go = ui.Plain(name, parent);
        go->transform()->localPosition(Vector3(x, y, 0.0f));
        auto* l = go->AddComponent<UILabel>();
        l->SetDimensions(w, h);
        l->fontSize(24);
        l->overflowMethod(UILabel::Overflow::ClampContent);
        l->depth(depth);
        l->text(text);
        return l;
    }
    UISprite* Button(GameObject* parent, const std::string& name, float x, float y, int w, int h, int depth)
    {
        UISprite* s = Sprite(parent, name, "00Splash", x, y, w, h, depth);
        auto* box = s->gameObject()->AddComponent<engine::UIBoxCollider>();
        box->size = Vector3(static_cast<float>(w), static_cast<float>(h), 0.0f);
        s->gameObject()->AddComponent<engine::UIButton>();
        return s;
    }

    // A shipped template put up on the scene's UI as the game puts it up.
    GameObject* Shipped(const char* path)
    {
        auto source = engine::Template::Load(path);
        if (!source) {
            ADD_FAILURE() << path << " is not shipped";
            return nullptr;
        }
        return engine::Instantiate(source, ui.root->transform());
    }

    std::vector<app::ScreenFault> Check(std::span<const app::ScreenAllowance> allowances = {})
    {
        ui.Step();
        return app::CheckScreen(allowances);
    }
};

std::string Listed(const std::vector<app::ScreenFault>& faults)
{
    std::string text;
    for (const app::ScreenFault& f : faults)
        text += f.ToString() + "\n";
    return text;
}

// The screen check's watch over a scene that runs in frames of a tenth of a second, and the lines
// it printed.
struct Watched
{
    explicit Watched(DialogScene& watchedScene) : scene(watchedScene) {}

    DialogScene& scene;
    app::ScreenWatch watch;
    std::vector<std::string> lines;
    double time = 0.0;

    void Run(double seconds)
    {
        for (double end = time + seconds; time < end; time += 0.1) {
            scene.ui.Step(1, 0.1);
            watch.FrameEnded(time, [this](const std::string& line) { lines.push_back(line); });
        }
    }
};

// The faults the check finds now on the screens whose name holds `screen`, one a line.
std::string FaultsOn(std::string_view screen)
{
    std::string text;
    for (const app::ScreenFault& f : app::CheckScreen())
        if (f.screen.find(screen) != std::string::npos)
            text += f.ToString() + "\n";
    return text;
}

// The real map booted on a screen of the test's shape.
class ShapedMap : public MapBoot, public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
    void BootOnTheShape()
    {
        device_.emplace(engine::testing::Screen(GetParam().first, GetParam().second));
        BootToMap();
        PutOffTheOffer();
    }

    std::optional<engine::ScopedDeviceOverride> device_;
};

} // namespace

TEST(ScreenCheck, ASoundDialogOverAScreenPasses)
{
    DialogScene scene;
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// Each fault planted in the sound dialog is found, of its kind, on the widget it was planted on,
// with the screen it is on; nothing else is found.
TEST(ScreenCheck, EachPlantedFaultIsFoundOnItsWidget)
{
    struct Case
    {
        const char* what;
        std::function<void(DialogScene&)> plant;
        Kind kind;
        const char* path;
        const char* screen;
    };
    const Case cases[] = {
        {"a sprite its atlas lacks", [](DialogScene& s) { s.ok->spriteName("NoSuchButton"); }, Kind::MissingSprite,
         "UI Root/Notice/OK", "Notice"},
        {"a sprite of an atlas that is not there",
         [](DialogScene& s) { s.ok->atlas("Atlas/NoSuchAtlas"); }, Kind::MissingSprite, "UI Root/Notice/OK",
         "Notice"},
        {"a card's background its atlas lacks, under the card's frame drawn over it whole",
         [](DialogScene& s) {
             s.Sprite(s.dialog, "CardBackground", "NoSuchCard", 200, 0, 100, 120, 5);
             s.Sprite(s.dialog, "CardFrame", "00Splash", 200, 0, 104, 124, 6);
         },
         Kind::MissingSprite, "UI Root/Notice/CardBackground", "Notice"},
        {"text that shrinking cannot fit into its box",
         [](DialogScene& s) {
             s.title->overflowMethod(UILabel::Overflow::ShrinkContent);
             s.title->SetDimensions(60, 12);
             s.title->text("A NOTICE FAR TOO LONG FOR A BOX THIS SMALL, HOWEVER SMALL ITS LETTERS GET");
         },
         Kind::TextTooWide, "UI Root/Notice/Title", "Notice"},
        {"text that fits its box but stands in a card shrunk so far that its letters cannot be read",
         [](DialogScene& s) {
             GameObject* card = s.ui.Plain("Card", s.dialog);
             card->transform()->localPosition(Vector3(0.0f, 40.0f, 0.0f));
             card->transform()->localScale(Vector3(0.3f, 0.3f, 1.0f));
             s.Label(card, "Detail", "Faster reload", 0, 0, 300, 40, 3);
         },
         Kind::TextTooWide, "UI Root/Notice/Card/Detail", "Notice"},
        {"lines dropped", [](DialogScene& s) { s.title->text("NOTICE WITH A SECOND LINE THAT HAS NO ROOM"); },
         Kind::TextCut, "UI Root/Notice/Title", "Notice"},
        {"a word broken across lines",
         [](DialogScene& s) {
             s.title->SetDimensions(60, 80);
             s.title->text("REVIVE?");
         },
         Kind::TextCut, "UI Root/Notice/Title", "Notice"},
        {"text over text",
         [](DialogScene& s) { s.Label(s.dialog, "Price", "1,276", 0, 140, 200, 40, 3); }, Kind::TextOverText,
         "UI Root/Notice/Price", "Notice"},
        {"a card past the right edge",
         [](DialogScene& s) { s.Sprite(s.dialog, "Card", "00Splash", 600, 0, 200, 100, 3); }, Kind::OffScreen,
         "UI Root/Notice/Card", "Notice"},
        {"a close button wholly past the right edge, out of reach",
         [](DialogScene& s) { s.Button(s.dialog, "Close", 760, 300, 60, 60, 3); }, Kind::OffScreen,
         "UI Root/Notice/Close", "Notice"},
        {"a backdrop that lets a tap through to the map's button behind it",
         [](DialogScene& s) {
             s.dim->gameObject()->GetComponent<engine::UIBoxCollider>()->enabled(false);
             s.Sprite(s.dialog, "Backdrop", "00Splash", 0, 0, 1280, 720, 0);
             s.Button(s.map, "Play", 0, -150, 400, 200, 1);
         },
         Kind::TapThrough, "UI Root/Notice/Backdrop", "Notice"},
        {"a panel over a quarter of the screen that lets a tap on its text through to the map's button",
         [](DialogScene& s) {
             s.dim->gameObject()->GetComponent<engine::UIBoxCollider>()->enabled(false);
             s.Sprite(s.dialog, "Backdrop", "00Splash", 0, 0, 600, 380, 0);
             s.Button(s.map, "Mission", 0, 150, 300, 120, 1);
         },
         Kind::TapThrough, "UI Root/Notice/Backdrop", "Notice"},
        {"a caption wider than its button, in a box wide enough for it",
         [](DialogScene& s) {
             UISprite* shop = s.Button(s.dialog, "Shop", -200, -120, 120, 60, 2);
             s.Label(shop->gameObject(), "Label", "WEAPON SHOP", 0, 0, 400, 40, 3);
         },
         Kind::TextTooWide, "UI Root/Notice/Shop/Label", "Notice"},
        {"a button covered by a widget that takes its taps",
         [](DialogScene& s) {
             GameObject* back = s.Button(s.dialog, "Back", 60, -120, 200, 60, 5)->gameObject();
             back->GetComponent<engine::UIButton>()->enabled(false);
         },
         Kind::ButtonCovered, "UI Root/Notice/OK", "Notice"},
        {"a buy button under the touch box of its own card, which its card's name lies above",
         [](DialogScene& s) {
             GameObject* card = s.ui.Plain("Card", s.dialog);
             card->transform()->localPosition(Vector3(0.0f, 40.0f, 0.0f));
             card->AddComponent<engine::UIBoxCollider>()->size = Vector3(300.0f, 100.0f, 0.0f);
             s.Label(card, "Name", "GOLD", 0, 30, 200, 30, 9);
             s.Button(card, "Buy", 0, -20, 120, 40, 4);
         },
         Kind::ButtonCovered, "UI Root/Notice/Card/Buy", "Notice"},
        {"a button drawn under a picture of its dialog while it takes the taps",
         [](DialogScene& s) {
             s.Button(s.dialog, "Help", 0, 40, 100, 40, 2);
             s.Sprite(s.dialog, "Panel", "00Splash", 0, 40, 300, 120, 3);
         },
         Kind::ButtonHidden, "UI Root/Notice/Help", "Notice"},
        {"a dialog that does not dim", [](DialogScene& s) { s.dim->alpha(0.1f); }, Kind::DialogNotDimmed,
         "UI Root/Notice", "Notice"},
        {"a button laid over the lower half of the time under another button",
         [](DialogScene& s) {
             GameObject* event = s.Button(s.dialog, "Event", 0, 100, 120, 40, 2)->gameObject();
             s.Label(event, "Time", "6d 13:59:41", 0, -30, 200, 30, 3);
             s.Button(s.dialog, "Boss", 40, 45, 120, 40, 4);
         },
         Kind::TextUnderButton, "UI Root/Notice/Event/Time", "Notice"},
        {"a text id the texts table lacks, as the game shows it",
         [](DialogScene& s) { s.title->text("[00FF00]E:1013[-]: 15"); }, Kind::MissingText, "UI Root/Notice/Title",
         "Notice"},
        {"a card laid over half of a number",
         [](DialogScene& s) {
             s.Label(s.dialog, "Count", "8/13", 0, 40, 120, 30, 2);
             s.Sprite(s.dialog, "Card", "00Splash", 60, 40, 120, 80, 3);
         },
         Kind::TextUnderPicture, "UI Root/Notice/Count", "Notice"},
        {"a share button laid over a corner of the OK button",
         [](DialogScene& s) { s.Button(s.dialog, "Share", -150, -100, 160, 50, 3); }, Kind::ButtonOverButton,
         "UI Root/Notice/OK", "Notice"},
        {"a text whose value was never put in its place",
         [](DialogScene& s) { s.title->text("Ends in {0}"); }, Kind::MissingText, "UI Root/Notice/Title", "Notice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogScene scene;
        c.plant(scene);
        const std::vector<app::ScreenFault> faults = scene.Check();
        ASSERT_EQ(faults.size(), 1u) << Listed(faults);
        EXPECT_EQ(faults[0].kind, c.kind) << Listed(faults);
        EXPECT_EQ(faults[0].path, c.path);
        EXPECT_EQ(faults[0].screen, c.screen);
    }
}

// A count on a button's corner and a countdown under it stand past the button's face on purpose:
// only a caption across the face is held to it. A thin line across a former price strikes it.
TEST(ScreenCheck, ABadgeOnAButtonATimeUnderItAndAStruckPriceAreNoFault)
{
    DialogScene scene;
    scene.dialog->SetActive(false);
    UISprite* pack = scene.Button(scene.map, "Pack", 400, 0, 100, 100, 1);
    scene.Label(pack->gameObject(), "Badge", "12", 50, 45, 40, 30, 2);
    scene.Label(pack->gameObject(), "Time", "23 : 59 : 58", 0, -70, 200, 30, 2);
    // A former price struck through: the line across its letters leaves them to be read.
    scene.Label(scene.map, "Former", "100", -300, 0, 60, 30, 2);
    scene.Sprite(scene.map, "Strike", "00Splash", -300, 0, 60, 6, 3);
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A row's button scrolled out of a clipped list is brought back by scrolling: it is no fault. A
// hidden screen's buttons are not looked at.
TEST(ScreenCheck, AButtonOfAScrolledListOrOfAHiddenScreenIsNotOutOfReach)
{
    DialogScene scene;
    GameObject* list = scene.ui.Plain("List", scene.dialog);
    auto* clip = list->AddComponent<engine::UIPanel>();
    clip->depth(11);
    clip->clipping = engine::UIPanel::Clipping::SoftClip;
    clip->baseClipRegion = engine::Vector4(0.0f, 0.0f, 500.0f, 200.0f);
    scene.Button(list, "RowOnView", 0, 0, 160, 60, 1);
    scene.Button(list, "RowScrolledAway", 900, 0, 160, 60, 1);
    GameObject* hidden = scene.Panel("Parked", 5);
    scene.Button(hidden, "ParkedButton", 2000, 0, 160, 60, 1);
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A selection frame's hollow middle and a locked reward's veil let the button under them show:
// neither hides it.
TEST(ScreenCheck, AFrameOrAVeilOverAButtonDoesNotHideIt)
{
    DialogScene scene;
    scene.Button(scene.dialog, "Pack", -150, 40, 100, 40, 2);
    scene.Sprite(scene.dialog, "Selected", "shop_select", -150, 40, 200, 100, 3);
    scene.Button(scene.dialog, "Reward", 150, 40, 100, 40, 2);
    scene.Sprite(scene.dialog, "Locked", "bp_item_disable", 150, 40, 200, 100, 3)->atlas("Atlas/UI5");
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A word that ends in E before a colon and a number is no missing text.
TEST(ScreenCheck, AWordEndingInEBeforeANumberIsNoMissingText)
{
    DialogScene scene;
    scene.title->text("TIME:5");
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// Words of no button pass under a button (a map's names scrolling under its menu), as do a
// button's own words over its picture.
TEST(ScreenCheck, OnlyAButtonsWordsUnderAnotherButtonAreFound)
{
    DialogScene scene;
    scene.Label(scene.dialog, "PlaceName", "GOLF", 0, 70, 200, 30, 2);
    scene.Button(scene.dialog, "Pack", 40, 45, 120, 40, 3);
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The same planted overlap passes once an allowance names its widget, and only for its kind.
TEST(ScreenCheck, AnAllowanceLetsOnlyTheFaultItNames)
{
    DialogScene scene;
    scene.Label(scene.dialog, "NewBadge", "3", 0, 140, 40, 40, 3);
    scene.ok->spriteName("NoSuchButton");
    const app::ScreenAllowance allowances[] = {
        {Kind::TextOverText, "Notice/NewBadge", "a count over the title's corner"},
        {Kind::TextOverText, "Notice/OK", "names the wrong kind"},
    };
    const std::vector<app::ScreenFault> faults = scene.Check(allowances);
    ASSERT_EQ(faults.size(), 1u) << Listed(faults);
    EXPECT_EQ(faults[0].kind, Kind::MissingSprite);
    EXPECT_EQ(faults[0].path, "UI Root/Notice/OK");
}

// The map's title behind the dialog's dimming layer is not text over text under the dialog's
// caption; nor is the map's own button a covered one (the dialog's tap catcher covers the whole
// screen, as it means to). A layer too faint to dim leaves both texts to be read over each other.
TEST(ScreenCheck, WhatADimmingLayerHidesIsNoOverlapNorACoveredButton)
{
    DialogScene scene;
    scene.Label(scene.dialog, "Caption", "NOTICE", 0, 300, 300, 40, 3);
    EXPECT_TRUE(scene.Check().empty()) << Listed(scene.Check());
    scene.dim->alpha(0.2f);
    const std::vector<app::ScreenFault> faults = scene.Check();
    ASSERT_EQ(faults.size(), 2u) << Listed(faults);
    EXPECT_EQ(faults[0].kind, Kind::TextOverText);
    EXPECT_EQ(faults[1].kind, Kind::DialogNotDimmed);
}

// A downloaded bundle's atlas names its runtime texture: its sprites are there while the texture
// lives and holds pixels, and missing once it is gone.
TEST(ScreenCheck, AnAtlasOnARuntimeTextureIsThereWhileTheTextureLives)
{
    DialogScene scene;
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Create("bundle");
    ASSERT_TRUE(texture->LoadPixels(2, 2, std::vector<uint8_t>(16, 255)));
    const nlohmann::json manifest = {{"kind", "Atlas"},
                                     {"name", "Glove_Tactical"},
                                     {"texture", texture->path()},
                                     {"width", 2},
                                     {"height", 2},
                                     {"sprites", {{{"name", "Glove_Tactical"}, {"width", 2}, {"height", 2}}}}};
    std::string error;
    const std::optional<engine::Atlas> atlas = engine::Atlas::FromJson(manifest, "Bundles/Glove_Tactical", error);
    ASSERT_TRUE(atlas) << error;
    scene.ok->atlas(std::make_shared<const engine::Atlas>(*atlas));
    scene.ok->spriteName("Glove_Tactical");
    std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);

    texture.reset();
    faults = scene.Check();
    ASSERT_EQ(faults.size(), 1u) << Listed(faults);
    EXPECT_EQ(faults[0].kind, Kind::MissingSprite);
    EXPECT_EQ(faults[0].path, "UI Root/Notice/OK");
}

// The watch checks a set of screens once it has stood still for a while, and each set once.
// A dialog still scaling in is read once its tween has run and the dialog has stood a second at
// its size (its letters were read tiny, mid-way); a tween that loops for ever, or one that grows
// something past its size (a badge's throb), holds nothing.
TEST(ScreenCheck, TheWatchReadsADialogOnlyOnceItHasScaledIn)
{
    DialogScene scene;
    auto* pulse = scene.ok->gameObject()->AddComponent<engine::TweenScale>();
    pulse->from = Vector3(0.8f, 0.8f, 1.0f);
    pulse->to = Vector3(1.05f, 1.05f, 1.0f);
    pulse->style = engine::UITweener::Style::PingPong;
    pulse->duration = 0.5f;
    pulse->PlayForward();
    auto* throb = scene.title->gameObject()->AddComponent<engine::TweenScale>();
    throb->from = Vector3::one();
    throb->to = Vector3(1.2f, 1.2f, 1.0f);
    throb->duration = 10.0f;
    throb->PlayForward();
    auto* entrance = scene.dialog->AddComponent<engine::TweenScale>();
    entrance->from = Vector3(0.1f, 0.1f, 1.0f);
    entrance->to = Vector3::one();
    entrance->duration = 2.0f;
    entrance->ResetToBeginning();
    entrance->PlayForward();
    Watched watched(scene);
    app::ScreenWatch& watch = watched.watch;
    const auto run = [&watched](double seconds) { watched.Run(seconds); };
    run(app::ScreenWatch::kSettleSeconds + 0.5);
    EXPECT_EQ(watch.screensChecked(), 0) << "still scaling in";
    EXPECT_TRUE(watch.Unread());
    run(1.0); // the entrance ends
    EXPECT_EQ(watch.screensChecked(), 0) << "not a second at its size yet";
    run(app::ScreenWatch::kSettleSeconds + 0.3);
    EXPECT_EQ(watch.screensChecked(), 1) << "the pulse holds nothing";
    EXPECT_EQ(watch.faultsFound(), 0);
    EXPECT_FALSE(watch.Unread());
}

TEST(ScreenCheck, TheWatchChecksEachSettledSetOfScreensOnce)
{
    DialogScene scene;
    scene.ok->spriteName("NoSuchButton");
    Watched watched(scene);
    app::ScreenWatch& watch = watched.watch;
    const auto run = [&watched](double seconds) { watched.Run(seconds); };
    run(app::ScreenWatch::kSettleSeconds - 0.3);
    EXPECT_EQ(watch.screensChecked(), 0);
    run(1.0);
    EXPECT_EQ(watch.screensChecked(), 1);
    EXPECT_EQ(watch.faultsFound(), 1);
    run(3.0);
    EXPECT_EQ(watch.screensChecked(), 1);

    scene.dialog->SetActive(false);
    run(2.0);
    EXPECT_EQ(watch.screensChecked(), 2);
    EXPECT_EQ(watch.faultsFound(), 1);
    scene.dialog->SetActive(true); // seen before: not checked again
    run(2.0);
    EXPECT_EQ(watch.screensChecked(), 2);
    ASSERT_FALSE(watched.lines.empty());
    EXPECT_NE(watched.lines[0].find("missing picture UI Root/Notice/OK"), std::string::npos) << watched.lines[0];
}

// A dialog that comes up under the notice already showing (its panel drawn first) is opened behind
// it: the player sees nothing of it until the notice goes. One that comes up in front is no fault,
// nor is one under the message box, which is answered first.
TEST(ScreenCheck, TheWatchFindsADialogOpenedBehindTheScreenAlreadyShowing)
{
    struct Case
    {
        int depth;
        const char* cover;
        bool shrunkFirst; // there from the start, shrunk to nothing, and grown later
        bool fault;
    };
    for (const Case& c : {Case{5, "Notice", false, true}, Case{20, "Notice", false, false},
                          Case{5, "220KMessageBox", false, false}, Case{5, "Notice", true, true}}) {
        SCOPED_TRACE(std::to_string(c.depth) + " under " + c.cover + (c.shrunkFirst ? ", grown" : ""));
        DialogScene scene;
        scene.dialog->name(c.cover);
        const auto info = [&scene, &c] {
            GameObject* panel = scene.Panel("Info", c.depth);
            scene.Sprite(panel, "Box", "00Splash", 0, 0, 400, 300, 1);
            scene.Button(panel, "Close", 0, -100, 160, 50, 2);
            return panel;
        };
        GameObject* early = nullptr;
        if (c.shrunkFirst) {
            early = info();
            early->transform()->localScale(Vector3(0.0f, 0.0f, 1.0f));
        }
        Watched watched(scene);
        watched.Run(2.0);
        ASSERT_EQ(watched.watch.screensChecked(), 1);
        EXPECT_EQ(watched.watch.faultsFound(), 0);
        if (early)
            early->transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
        else
            info();
        watched.Run(2.0);
        ASSERT_EQ(watched.watch.screensChecked(), 2);
        if (c.fault) {
            EXPECT_EQ(watched.watch.faultsFound(), 1);
            const bool found = std::any_of(watched.lines.begin(), watched.lines.end(), [](const std::string& line) {
                return line.find("opened behind UI Root/Info/Close") != std::string::npos &&
                       line.find("behind UI Root/Notice/Dim") != std::string::npos;
            });
            EXPECT_TRUE(found) << ::testing::PrintToString(watched.lines);
        } else {
            EXPECT_EQ(watched.watch.faultsFound(), 0) << ::testing::PrintToString(watched.lines);
        }
    }
}

// The back key presses the last back button enabled: one on a screen that a dialog covers whole
// closes what the player cannot see. The dialog's own, or one on top, is no fault; nor is a
// fade between scenes over the screen being left.
TEST(ScreenCheck, TheWatchFindsTheBackKeyPressingAButtonBehindADialog)
{
    struct Case
    {
        const char* back;
        bool fade;
        bool fault;
    };
    for (const Case& c : {Case{"Quests", false, true}, Case{"OK", false, false}, Case{"Quests", true, false}}) {
        SCOPED_TRACE(std::string(c.back) + (c.fade ? " under a fade" : ""));
        DialogScene scene;
        if (c.fade) {
            // The scene fade: an object of its own beside the UI root, over everything.
            scene.dialog->SetActive(false);
            GameObject* transition = scene.ui.world.CreateObject("Transition");
            transition->AddComponent<engine::UIPanel>()->depth(50);
            UISprite* fade = scene.Sprite(transition, "Fade", "00Splash", 0, 0, 4000, 4000, 0);
            fade->color(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
        GameObject* target = std::string(c.back) == "OK" ? scene.ok->gameObject()
                                                          : scene.ui.root->transform()->Find("Map/Quests")->gameObject();
        Watched watched(scene);
        watched.watch.backKey([target] { return target; });
        watched.Run(2.0);
        ASSERT_EQ(watched.watch.screensChecked(), 1);
        const bool found = std::any_of(watched.lines.begin(), watched.lines.end(), [](const std::string& line) {
            return line.find("back key behind UI Root/Map/Quests") != std::string::npos &&
                   line.find("behind UI Root/Notice/Dim") != std::string::npos;
        });
        EXPECT_EQ(found, c.fault) << ::testing::PrintToString(watched.lines);
        EXPECT_EQ(watched.watch.faultsFound(), c.fault ? 1 : 0) << ::testing::PrintToString(watched.lines);
    }
}

// The quest screen of the real map on each of its tabs with full task lists (done tasks and
// tasks under way, eight of each kind) and the developer's buttons showing: it passes the check,
// with its lists at the top and scrolled to their last rows.
class QuestScreenCheck : public MapBoot
{
protected:
    std::string QuestFaults()
    {
        Step(30); // the opening's tweens and the rows' fades
        return FaultsOn("0GuiQuest");
    }
};

TEST_F(QuestScreenCheck, EachTabWithFullListsPassesTheCheck)
{
    BootToMap();
    PutOffTheOffer();
    system->isUseCheat = true;
    system->userData.level = 12;
    const auto status = [](int32_t i) {
        return static_cast<int32_t>(i % 2 ? DailyQuestStatus::NEW : DailyQuestStatus::DONE);
    };
    system->userData.dailyQuestData.clear();
    system->userData.eventQuestData.clear();
    for (int32_t i = 0; i < 8; ++i) {
        system->userData.dailyQuestData.push_back(DailyQuestData::createDailyQuestData(
            static_cast<int32_t>(DailyQuestType::KillZombies), 7247, -1, 5, i % 2 ? 1 : 5, 0, 1000 * i, 0, 1,
            status(i)));
        system->userData.eventQuestData.push_back(
            EventQuestData::createEventQuestData(1, 7247, -1, 4, i % 2 ? 2 : 4, 0, 10 * i, 0, 1, status(i)));
    }
    GuiQuestEvent* screen = GuiQuestEvent::Get();
    ASSERT_NE(screen, nullptr);

    screen->ShowQuest(static_cast<int32_t>(QuestSubTab::Main));
    EXPECT_EQ(QuestFaults(), "") << "the rank tab";

    screen->DailyClickDetail(false);
    ASSERT_TRUE(screen->goDailyPanel->activeSelf());
    EXPECT_EQ(QuestFaults(), "") << "the daily tab";
    screen->dailytask->MoveToUnclaimedQuest(7);
    EXPECT_EQ(QuestFaults(), "") << "the daily tab scrolled to its last rows";

    screen->EventClickDetail(false);
    ASSERT_TRUE(screen->goEventPanel->activeSelf());
    EXPECT_EQ(QuestFaults(), "") << "the event tab";
    screen->eventtask->MoveToUnclaimedQuest(7);
    EXPECT_EQ(QuestFaults(), "") << "the event tab scrolled to its last rows";
}

// The bank of the real map on the screens that take the 4:3 layout, whose tab bar stands 40 units
// right of the middle: on a 4:3 tablet and on a 3:2 phone (a view 1080 units wide, where the bar's
// background used to end inside the left of the screen and past its right) it passes the check, and
// its bar reaches past both sides of the screen.
using BankScreenCheck = ShapedMap;

TEST_P(BankScreenCheck, TheTabBarOfThe43LayoutReachesPastBothSides)
{
    BootOnTheShape();
    // A cash offer and a boost sale run: their tabs show the sale's word, which the 4:3 layout's
    // shrunk bar once made 9 pixels high.
    system->userData.curIdSpecialCashPackByGun = 6;
    system->userData.lastTimeOpenSpecialCashPack = engine::Clock::Now().Ticks();
    system->userData.idBoostSale = 1;
    GuiPayment* bank = GuiPayment::Find();
    ASSERT_NE(bank, nullptr);
    bank->ShowPayment(BankShopTab::Pack); // the pack tab's cards mark the cash tab's sale
    Step(5);
    bank->ShowPayment(BankShopTab::PayMoney);
    Step(30);
    EXPECT_EQ(bank->lbSaleOffCash->text(), "Sale");
    EXPECT_EQ(bank->lbSaleOfBoost->text(), "Sale");
    EXPECT_EQ(FaultsOn("90BigBank"), "");

    engine::GameObject* back = bank->BigBank_TagGroup_BG.Get();
    ASSERT_NE(back, nullptr);
    const auto* bar = back->GetComponent<engine::UIWidget>();
    const engine::UICamera* camera = engine::UICamera::ForObject(back);
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 left = camera->transform()->InverseTransformPoint(
        back->transform()->TransformPoint(engine::Vector3(-bar->width() * 0.5f, 0.0f, 0.0f)));
    const engine::Vector3 right = camera->transform()->InverseTransformPoint(
        back->transform()->TransformPoint(engine::Vector3(bar->width() * 0.5f, 0.0f, 0.0f)));
    const float half = camera->viewSize().x * 0.5f;
    EXPECT_LT(left.x, -half);
    EXPECT_GT(right.x, half);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BankScreenCheck,
                         ::testing::Values(std::pair{1024, 768}, std::pair{960, 640}, std::pair{2048, 1536}));

// On a tall phone with a notch the bank's back button moves 50 units right, and on a phone its
// tab bar starts right of it: on either the button keeps clear of the first tab.
using BankBackButtonScreenCheck = ShapedMap;

TEST_P(BankBackButtonScreenCheck, TheBackButtonKeepsClearOfTheFirstTab)
{
    BootOnTheShape();
    GuiPayment* bank = GuiPayment::Find();
    ASSERT_NE(bank, nullptr);
    bank->ShowPayment(BankShopTab::PayMoney);
    Step(30);
    EXPECT_EQ(FaultsOn("90BigBank"), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BankBackButtonScreenCheck,
                         ::testing::Values(std::pair{2436, 1125}, std::pair{2688, 1242}, std::pair{1280, 720}));

// The bank's cash tab while a strong gun's cash offer runs: its two cards, each with a struck-out
// price under the amount, stand before the tab's own, and the tab passes the check on a phone and
// on a wide phone (the struck-out price once stood on the amount).
using CashOfferScreenCheck = ShapedMap;

TEST_P(CashOfferScreenCheck, TheCashTabWithAGunsCashOfferPasses)
{
    BootOnTheShape();
    system->userData.curIdSpecialCashPackByGun = 6;
    system->userData.lastTimeOpenSpecialCashPack = engine::Clock::Now().Ticks();
    GuiPayment* bank = GuiPayment::Find();
    ASSERT_NE(bank, nullptr);
    bank->ShowPayment(BankShopTab::GameMoney);
    Step(30);
    int32_t struck = 0;
    for (const UILabel* label : bank->gameObject()->GetComponentsInChildren<UILabel>(false))
        if (label->gameObject()->name() == "FakePrice" && !label->text().empty())
            ++struck;
    EXPECT_EQ(struck, 2) << "the offer's two cards";
    EXPECT_EQ(FaultsOn("90BigBank"), "");
}

// The same offer as the not-enough dialog of an upgrade brings it: its cards, their count-downs in
// them, stand under the dialog's title (the count-downs once stood over it).
TEST_P(CashOfferScreenCheck, TheNotEnoughDialogOfAnUpgradeWithTheOfferPasses)
{
    BootOnTheShape();
    system->userData.inventory[GunInfos::mapGunIds()[13]] = 1; // a gun strong enough for an offer
    AddGameMoney(*system, -(system->gameMoney() + 1),
                 static_cast<int32_t>(DialogNotEnough::ePopupNotEnoughResourceOpenFrom::UpgradeWeapon));
    Step(60);
    ASSERT_GT(system->userData.curIdSpecialCashPackByGun, 0) << "the offer is on";
    int checked = 0;
    for (const PromoPackObject* card : engine::FindObjectsOfType<PromoPackObject>())
        checked += card->gameObject()->activeInHierarchy() && card->lifeTimeText->gameObject()->activeInHierarchy();
    EXPECT_EQ(checked, 2) << "two cards, each with its count-down";
    EXPECT_EQ(FaultsOn("NotEnough"), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, CashOfferScreenCheck,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}));

// The map's free-gold box: each of its three ways to gold (the two offer walls and the video) has a
// caption above its button, and the offer walls a picture (their buttons once stood under an empty
// box), and the box passes the check on a phone, a tablet and a tall phone.
using MapDialogScreenCheck = ShapedMap;

TEST_P(MapDialogScreenCheck, TheFreeGoldBoxNamesEachWayToGoldAboveItsButton)
{
    BootOnTheShape();
    ControlMap2D* map = GuiManager::Existing()->bigMap.Get();
    ASSERT_NE(map, nullptr);
    Step(2);
    map->FreeCashOpen();
    Step(30);
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->GroupCustomOfferWall->activeInHierarchy());
    const std::vector<UILabel*> labels = box->GroupCustomOfferWall->GetComponentsInChildren<UILabel>(false);
    const std::vector<UISprite*> sprites = box->GroupCustomOfferWall->GetComponentsInChildren<UISprite>(false);
    for (const char* name : {"BtnYes", "BtnNo", "BtnTri"}) {
        const engine::Transform* button = box->GroupCustomOfferWall->transform()->Find(name);
        ASSERT_NE(button, nullptr) << name;
        const Vector3 at = button->localPosition();
        const auto above = [&](const engine::Component* widget) {
            const Vector3 p = widget->transform()->localPosition();
            return widget->transform()->parent() == box->GroupCustomOfferWall->transform() &&
                   std::abs(p.x - at.x) < 1.0f && p.y > at.y + 35.0f && p.y < at.y + 200.0f;
        };
        int captions = 0, pictures = 0;
        for (const UILabel* label : labels)
            captions += above(label) && !label->text().empty();
        for (const UISprite* sprite : sprites)
            pictures += above(sprite) && !sprite->spriteName().empty();
        EXPECT_EQ(captions, 1) << name;
        // The video's coin shows only while a video is there to watch; the caption says which.
        if (std::string_view(name) != "BtnTri" || box->lbVideoAvailble->activeInHierarchy()) {
            EXPECT_GE(pictures, 1) << name;
        }
    }
    EXPECT_EQ(FaultsOn("220KMessageBox"), "");
}

// The not-enough dialog of the kinds that show a single full-size card (diamonds, tickets): the
// title's box stands clear above the card (its foot stood on the card's top edge, the title's
// letters touching the card) and the dialog passes the check.
TEST_P(MapDialogScreenCheck, TheNotEnoughTitleStandsAboveItsCard)
{
    BootOnTheShape();
    using Kind = DialogNotEnough::eTypeMoney;
    for (const auto& [kind, group] : {std::pair{Kind::Diamond, "DiamondMoney"}, std::pair{Kind::Ticket, "Ticket"}}) {
        DialogNotEnoughController::Open({kind, 500, -1});
        Step(60);
        DialogNotEnough* dialog = engine::FindObjectOfType<DialogNotEnough>();
        ASSERT_NE(dialog, nullptr);
        const engine::Transform* title = dialog->transform()->Find(std::string(group) + "/Title");
        ASSERT_NE(title, nullptr) << group;
        const std::vector<PromoPackObject*> cards = dialog->gameObject()->GetComponentsInChildren<PromoPackObject>(false);
        ASSERT_EQ(cards.size(), 1u) << group;
        const engine::Transform* back = cards[0]->transform()->Find("Background");
        ASSERT_NE(back, nullptr) << group;
        const UISprite* card = back->GetComponent<UISprite>();
        EXPECT_GT(title->GetComponent<UILabel>()->worldCorners()[0].y, card->worldCorners()[1].y) << group;
        EXPECT_EQ(FaultsOn("DialogNotEnough"), "") << group;
        PressBack();
        Step(30);
    }
}

// The map's free-gold dialog (the page like's reward) and the social log-in reminder take the
// taps on them and beside them: a tap on their text once opened the mission point under it.
TEST_P(MapDialogScreenCheck, TheSocialDialogsKeepTheTapsOffTheMapUnderThem)
{
    BootOnTheShape();
    // The map alone is under the dialogs.
    PutOffTheFirstOfferOnceItComes();
    Step(30);
    GuiFreeGoldFB* gold = GuiFreeGoldFB::Existing();
    ASSERT_NE(gold, nullptr);
    // A tap on the dialog's text, and one on the map beside it, land on the dialog.
    const auto landsOn = [](const engine::Component& dialog, const engine::Vector2& at) {
        GameObject* hit = engine::UICamera::RaycastAll(at);
        return hit && hit->transform()->IsChildOf(dialog.transform());
    };
    const engine::Vector2 corner(8.0f, engine::UICamera::screenSize().y * 0.5f);
    gold->Show(true, true, "Free gold", "Like our page and get 5 gold", 5, 0, false);
    Step(60);
    EXPECT_EQ(FaultsOn("FreeGoldFB"), "");
    EXPECT_TRUE(
        landsOn(*gold, engine::UICamera::ScreenPointOf(*gold->transform()->Find("BaseDialog/Desc")->gameObject())));
    EXPECT_TRUE(landsOn(*gold, corner));
    gold->OnBtnNo();
    Step(30);
    RemindLoginFB* remind = GuiManager::Existing()->remindLoginFB->GetComponent<RemindLoginFB>();
    ASSERT_NE(remind, nullptr);
    remind->Show();
    Step(60);
    ASSERT_TRUE(remind->IsShowing());
    EXPECT_EQ(FaultsOn("RemindLoginFB"), "");
    EXPECT_TRUE(landsOn(
        *remind, engine::UICamera::ScreenPointOf(*remind->transform()->Find("BaseDialog/Popup/Desc1")->gameObject())));
    EXPECT_TRUE(landsOn(*remind, corner));
}

// The map's first offer as it comes, on every shape: its countdown stands clear of its later
// button (a 4:3 screen brings the button in, and it once stood over "Ends in").
TEST_P(MapDialogScreenCheck, TheFirstOffersCountdownStandsClearOfItsLaterButton)
{
    device_.emplace(engine::testing::Screen(GetParam().first, GetParam().second));
    BootToMap();
    DialogPromoPack* dialog = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        DialogPromoPackController* controller = DialogPromoPackController::Get();
        dialog = controller ? controller->dialog.Get() : nullptr;
        return dialog && dialog->gameObject()->activeInHierarchy() && dialog->goScale.Get() &&
               dialog->goScale.Get()->transform()->localScale().x > 0.95f;
    }, 300));
    Step(60);
    EXPECT_EQ(FaultsOn("DialogPromoPack"), "");
    // The countdown's letters and the later button's face stand apart.
    const UILabel* countdown = dialog->countDownTimeLbl.Get();
    const engine::Transform* later = dialog->transform()->Find("Content/BtnLater");
    ASSERT_TRUE(countdown && later);
    const engine::UICorners face = later->gameObject()->GetComponent<UISprite>()->worldCorners();
    const engine::UICorners box = countdown->worldCorners();
    const float middle = (box[0].x + box[2].x) * 0.5f;
    const float half = countdown->printedSize().x * 0.5f * std::abs(countdown->transform()->lossyScale().x);
    EXPECT_TRUE(middle - half >= face[2].x || middle + half <= face[0].x)
        << "\"" << countdown->printedText() << "\" stands over the later button";
}

// The shop's question of the slot for a gun just equipped, both slots full: it dims the shop under
// it (the shop's rows and buttons showed through at full brightness around it).
TEST_P(MapDialogScreenCheck, TheShopsSlotQuestionDimsTheShopUnderIt)
{
    BootOnTheShape();
    system->userData.equipedItems[0] = 2;
    system->userData.equipedItems[1] = 1;
    InventoryUpdate(*system, 9, 0);
    ControlShop::Open(9);
    Step(30);
    ControlShop* shop = ControlShop::Find();
    ASSERT_NE(shop, nullptr);
    engine::Transform* equip = shop->transform()->Find("MainInfo/Right/RightControl/ButtonLeft");
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(equip->gameObject()));
    Step(30);
    ASSERT_TRUE(shop->transform()->Find("DialogEquip")->gameObject()->activeInHierarchy());
    EXPECT_EQ(FaultsOn("0BigShop"), "");
}

// The casino's milestones popup, opened over the wheels on every shape: it stands over the
// wheels' prize rows (their clipped windows drew over it) and a tap on a spin button under it
// stays with the popup.
TEST_P(MapDialogScreenCheck, TheCasinosMilestonesStandOverTheWheelsAndKeepTheirTaps)
{
    BootOnTheShape();
    system->userData.totalSpinCount = 12;
    gui->bigMap.Get()->TimingGift(0);
    Step(30);
    TimingGiftController* controller = gui->timingGiftController.Get();
    ControlTimingGift* casino = controller ? controller->controlTimingGift.Get() : nullptr;
    ASSERT_NE(casino, nullptr);
    casino->OnShowSpinInfo();
    Step(60);
    engine::GameObject* popup = casino->popupProgressBonusSpin.Get();
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    EXPECT_EQ(FaultsOn("TimingGift"), "");
    engine::Transform* spin = casino->transform()->Find("PanelItems/Wheel1/btnFreeSpin1");
    ASSERT_NE(spin, nullptr);
    GameObject* hit = engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*spin->gameObject()));
    EXPECT_TRUE(hit && hit->transform()->IsChildOf(popup->transform())) << (hit ? hit->name() : "nothing");
}

// The equip screen on every shape: the armour's column, the guns' and the start button stand apart
// inside the screen's panel and on the screen (on a tablet the armour's cover stood over the first
// gun's bullets, on a wide phone the armour and the start button stood past the panel's sides).
TEST_P(MapDialogScreenCheck, TheEquipScreensColumnsStandApartInsideItsPanel)
{
    BootOnTheShape();
    BattleEquip* equip = OpenFirstMissionsEquipScreen();
    ASSERT_NE(equip, nullptr);
    const auto box = [&](const char* path) {
        const engine::Transform* at = equip->transform()->Find(path);
        EXPECT_NE(at, nullptr) << path;
        const engine::UIWidget* widget = at ? at->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
        EXPECT_NE(widget, nullptr) << path;
        return widget ? widget->worldCorners() : engine::UICorners{};
    };
    const auto inside = [](const engine::UICorners& in, const engine::UICorners& out) {
        return in[0].x >= out[0].x - 0.5f && in[2].x <= out[2].x + 0.5f && in[0].y >= out[0].y - 0.5f &&
               in[2].y <= out[2].y + 0.5f;
    };
    const auto apart = [](const engine::UICorners& a, const engine::UICorners& b) {
        return a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
    };
    const engine::UICorners board = box("Background");
    const engine::UICorners view = engine::UICamera::ForObject(equip->gameObject())->worldCorners();
    const engine::UICorners cover = box("Items/Armor/Lock/Cover");
    for (const char* part : {"Items/Armor/Lock/Cover", "Items/BtnPlay", "Items/Gun1/Bullets", "Items/Gun2/Bullets"}) {
        const engine::UICorners shown = box(part);
        EXPECT_TRUE(inside(shown, board)) << part << " stands past the panel";
        EXPECT_TRUE(inside(shown, view)) << part << " stands past the screen";
    }
    for (const char* part : {"Items/Gun1/Bullets", "Items/Gun1/Name", "Items/BtnBuyGrenades"}) {
        EXPECT_TRUE(apart(cover, box(part))) << "the armour's cover stands over " << part;
    }
    EXPECT_EQ(FaultsOn("0BigInventory"), "");
}

// The equip screen's line of the boost tapped: its name and, under it, what it does read apart
// on one line each inside the screen (what it does once ran over the name in three lines).
TEST(ScreenCheck, TheEquipScreensBoostNameAndWhatItDoesReadApart)
{
    DialogScene scene;
    scene.dialog->SetActive(false);
    GameObject* equip = scene.Shipped("Prefab/Equip/BattleEquip");
    ASSERT_NE(equip, nullptr);
    // The screen's own rows wait for a player's guns: only the boost's two lines show.
    for (int i = 0; i < equip->transform()->childCount(); ++i)
        equip->transform()->GetChild(i)->gameObject()->SetActive(false);
    engine::Transform* items = equip->transform()->Find("Items");
    ASSERT_NE(items, nullptr);
    items->gameObject()->SetActive(true);
    for (int i = 0; i < items->childCount(); ++i)
        items->GetChild(i)->gameObject()->SetActive(false);
    for (const auto& [path, text] :
         {std::pair{"BoostName", "Infinite Bullets"},
          std::pair{"BoostDetail", "NO NEED TO RELOAD IN BATTLE AND NO AMMUNITION TO BUY"}}) {
        engine::Transform* line = items->Find(path);
        ASSERT_NE(line, nullptr) << path;
        line->gameObject()->SetActive(true);
        line->gameObject()->GetComponent<UILabel>()->text(text);
    }
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapDialogScreenCheck,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2436, 1125}));

// The battle pass's own offer in the offer dialog, as the popup queue brings it: its title stands
// inside the screen (it stood 16 pixels past the top).
class PassOfferScreenCheck : public OfferStoreBoot
{
protected:
    void SetUp() override
    {
        OfferStoreBoot::SetUp();
        atlas_.emplace();
    }
    void TearDown() override
    {
        atlas_.reset();
        OfferStoreBoot::TearDown();
    }

private:
    std::optional<EventAtlasProvided> atlas_;
};

TEST_F(PassOfferScreenCheck, ThePassOffersDialogPasses)
{
    DialogPromoPackController* controller = DialogPromoPackController::Get();
    ASSERT_NE(controller, nullptr);
    if (DialogPromoPack* open = controller->dialog.Get(); open && open->gameObject()->activeInHierarchy()) {
        open->BtnLater();
        Step(30);
    }
    ASSERT_TRUE(GuiManager::Existing()->ShowController(
        controller, GuiParams{static_cast<int32_t>(RecommendPackMng::TYPE::EVENT_BATTLE_PASS), 0}));
    Step(120);
    DialogPromoPack* dialog = controller->dialog.Get();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(FaultsOn("DialogPromoPack"), "");
}

// The endless page of the mission panel once its arena is in hand, after a best run of wave 12
// with two guns and the first wave's reward taken: the nine wave rewards, the best run and its
// guns read apart inside the panel (the rewards once stood on one another, on the best run's
// lines and past the panel's right edge).
using EndlessPageScreenCheck = ShapedMap;

TEST_P(EndlessPageScreenCheck, TheWaveRewardsAndTheBestRunReadApartInsideThePanel)
{
    BootOnTheShape();
    UserData& data = system->userData;
    data.FirstTimeShowUnlockEndless = false;
    data.FirstTimeEndlessMission = false;
    data.CurrentEndlessWave = 11;
    data.CurrentEndlessZombieKilled = 87;
    data.CurrentBonusEndlessWave = 10;
    data.EndlessGunUsed_v2 = {{GunInfos::mapGunIds()[1], {3, 0}}, {GunInfos::mapGunIds()[2], {2, 0}}};
    ControlMap2D* map = GuiManager::Existing()->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    const auto savedScenes = ControlMission::cdnSceneInRam;
    ControlMission::cdnSceneInRam["Railroad"] = true;
    system->missiontype = MissionType::Endless;
    panel->ShowEndlessMissionInfo();
    panel->BattleEndlessCDNMode(true);
    Step(60);
    ControlMission::cdnSceneInRam = savedScenes;
    ASSERT_TRUE(panel->btnStart.Get() && panel->btnStart.Get()->gameObject()->activeInHierarchy());

    const engine::Transform* background = panel->transform()->Find("Background");
    ASSERT_NE(background, nullptr);
    const engine::UICorners frame = background->gameObject()->GetComponent<UISprite>()->worldCorners();
    const engine::Transform* grid = panel->goRewardEndlessGrid.Get()->transform();
    ASSERT_EQ(grid->childCount(), 9);
    int shownRewards = 0;
    for (const UILabel* label : grid->gameObject()->GetComponentsInChildren<UILabel>(false)) {
        const engine::UICorners box = label->worldCorners();
        EXPECT_TRUE(box[0].x >= frame[0].x && box[2].x <= frame[2].x && box[0].y >= frame[0].y &&
                    box[2].y <= frame[2].y)
            << label->transform()->parent()->name() << " \"" << label->text() << "\" lies past the panel";
        shownRewards += label->gameObject()->name() == "GNumber";
    }
    EXPECT_EQ(shownRewards, 8) << "every wave's gold and cash but the first's, which is taken";
    int guns = 0;
    for (const engine::Ref<GameObject>& badge : {panel->gunUsed1, panel->gunUsed2})
        guns += badge.Get() && badge.Get()->activeInHierarchy();
    EXPECT_EQ(guns, 2);
    EXPECT_EQ(FaultsOn("0StartBattleUI"), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndlessPageScreenCheck,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}));

// The battle pass on tier 3 of the shipped board, on a phone and on a tablet, where the board is
// shown at three quarters: the claim buttons and the boxes' counts, which pulse at about six tenths
// of their size, and a boost's two-word name ("Infinite Bullets") read (their letters were 9 pixels
// high on the tablet).
class BattlePassScreenCheck : public BattlePassMap, public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
    void BeforeBoot() override
    {
        device_.emplace(engine::testing::Screen(GetParam().first, GetParam().second));
        StartPeer();
    }

private:
    std::optional<engine::ScopedDeviceOverride> device_;
};

TEST_P(BattlePassScreenCheck, TheBoardsClaimButtonsAndNamesReadOnEachShape)
{
    system->userData.lazyEventTokens = 400;
    system->userData.SilverBoxOpened = 2; // the boxes' counts pulse with the claim buttons
    system->userData.GoldenBoxOpened = 1;
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    Step(60);
    int claims = 0;
    for (const UILabel* label : screen->gameObject()->GetComponentsInChildren<UILabel>(false))
        claims += label->text() == "CLAIM";
    EXPECT_EQ(claims, 6) << "tiers 1 to 3, their free and pass rows";
    EXPECT_EQ(FaultsOn("BattlePassEvent"), "");
}

// On tier 1 the later tiers' slots are locked, each under its grey cover: the two-line name of tier
// 3's boost ("Infinite Bullets") stands clear of the locked slot below it, and the preview of tier
// 5's reward holds its wide slot of a skin inside its column.
TEST_P(BattlePassScreenCheck, ALockedBoardAndTheNextBigRewardRead)
{
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    Step(60);
    EXPECT_EQ(system->userData.battlePassTier, 1);
    EXPECT_EQ(FaultsOn("BattlePassEvent"), "");
    // A name under its icon keeps above the slot under it, whose cover shows while it is locked.
    int covered = 0;
    for (const BattlePassEventItem* column :
         screen->gameObject()->GetComponentsInChildren<BattlePassEventItem>(false)) {
        const BattlePassRewardSlot* upper = column->slotPass1.Get();
        const BattlePassRewardSlot* lower = column->slotPass2.Get();
        if (column == screen->highlightItem.Get() || !upper || !lower || !lower->itemDisableBG.Get() ||
            !upper->rewardNum.Get())
            continue;
        ++covered;
        const engine::UILabel& name = *upper->rewardNum.Get();
        const float nameBottom = upper->transform()->localPosition().y + name.transform()->localPosition().y -
                                 static_cast<float>(name.height()) / 2.0f;
        const float coverTop =
            lower->transform()->localPosition().y + static_cast<float>(lower->itemDisableBG->height()) / 2.0f;
        EXPECT_GE(nameBottom, coverTop) << "tier " << column->record.RandId << " \"" << name.text() << "\"";
    }
    EXPECT_GT(covered, 0) << "the board's columns";
    BattlePassEventItem* preview = screen->highlightItem.Get();
    ASSERT_NE(preview, nullptr);
    const engine::UIWidget* column = preview->itemWidget.Get();
    const engine::UIWidget* wide = nullptr;
    for (const engine::Ref<BattlePassRewardSlot>* slot : {&preview->slotFree, &preview->slotPass1, &preview->slotPass2})
        if (const BattlePassRewardSlot* s = slot->Get(); s && s->itemBG.Get() && s->itemBG->width() > 80)
            wide = s->itemBG.Get();
    ASSERT_TRUE(column && wide) << "tier 5 pays a skin";
    EXPECT_LE(wide->width(), column->width());
}

// The pass's upgrade screen: the pass's two offer cards (once drawn under the screen's background,
// so that the screen showed only the event's own packs) and those packs apart from them; and the
// dialog that buys tiers, whose buy button shows its diamond price alone.
TEST_P(BattlePassScreenCheck, TheUpgradeScreenAndTheTiersDialogPass)
{
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    screen->ShowBattlePassPacks();
    Step(60);
    BattlePassUpgrade* upgrade = BattlePassUpgrade::Find();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Container.Get()->childCount(), 2) << "the pass and the pass plus";
    EXPECT_EQ(FaultsOn("BattlePassUpgrade"), "");
    upgrade->Hide();
    Step(10);
    screen->ShowPurchaseTier();
    Step(60);
    EXPECT_EQ(FaultsOn("BattlePassBuyMoreTier"), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattlePassScreenCheck,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2048, 1536}));

// Shipped screens as their templates build them, with the texts the game puts in them: the pause
// screen's three quests of the longest descriptions, and the save and load dialog opened over a
// screen whose button lies under the dialog's cancel.
TEST(ScreenCheck, ThePauseScreenAndTheSaveDialogAsShippedPass)
{
    DialogScene scene;
    scene.dialog->SetActive(false);
    {
        GameObject* pause = scene.Shipped("Prefab/Battle/PauseGameUI");
        ASSERT_NE(pause, nullptr);
        const char* quests[] = {"Kill 20 Fat Daddy zombies with headshots",
                                "Kill 2 or more zombies with one shot 3 times",
                                "Kill 15 zombies while your health is low"};
        for (int i = 0; i < 3; ++i) {
            engine::Transform* row = pause->transform()->Find("Quests/Quest" + std::to_string(i));
            ASSERT_NE(row, nullptr);
            row->gameObject()->GetComponent<UILabel>()->text(quests[i]);
            row->Find("Count")->gameObject()->GetComponent<UILabel>()->text("(0/10)");
        }
        const std::vector<app::ScreenFault> faults = scene.Check();
        EXPECT_TRUE(faults.empty()) << Listed(faults);
        pause->SetActive(false);
    }
    {
        // A button half under the dialog's cancel, half below the dialog.
        scene.Button(scene.map, "Spin", 0, -240, 200, 60, 1);
        GameObject* dialog = scene.Shipped("Prefab/UI/SyncData");
        ASSERT_NE(dialog, nullptr);
        const std::vector<app::ScreenFault> faults = scene.Check();
        EXPECT_TRUE(faults.empty()) << Listed(faults);
    }
}

// The item-collection event's reward dialog, as its exchange hands a reward over the event's
// rows: it dims the rows under it (their reward counts once stood cut by the dialog's panel).
TEST(ScreenCheck, TheEventRewardDialogDimsTheRowsUnderIt)
{
    DialogScene scene;
    scene.dialog->SetActive(false);
    GameObject* screen = scene.Shipped("Prefab/UI/GuiManager/_UICamera/EventController");
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    // The event's item, as its bundle's picture shows it.
    for (engine::UITexture* item : screen->GetComponentsInChildren<engine::UITexture>(true))
        item->mainTexture.path = "Atlas/UI1";
    for (int i = 0; i < 3; ++i) {
        engine::Transform* row = screen->transform()->Find("Rows/Row" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        row->gameObject()->SetActive(true);
        row->Find("NumberReward")->gameObject()->GetComponent<UILabel>()->text(std::to_string(50 * (i + 1)));
        row->Find("NumberItem")->gameObject()->GetComponent<UILabel>()->text("3/10");
    }
    engine::Transform* dialog = screen->transform()->Find("EventDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->gameObject()->SetActive(true);
    dialog->Find("Number")->gameObject()->GetComponent<UILabel>()->text("50");
    const std::vector<app::ScreenFault> faults = scene.Check();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The skin and glove popups that the event screens and challenge mode open from a reward's icon,
// with the longest texts the game puts in them (a skin's four bonus lines, once shrunk to
// unreadable letters in a box of one line; a glove's two): each reads, and dims the screen under it.
TEST(ScreenCheck, TheSkinAndGloveDetailsReadTheirBonusesAndDimTheScreenUnderThem)
{
    const std::string skinBonuses = "[ffd200]Bonus damage[-]\n[8ae65c]Larger clip[-]\n[8ae65c]Faster fire rate[-]\n"
                                    "[ffd200]Extra cash for headshots[-]\n";
    const std::string gloveBonuses = "[8ae65c]Clip size +5[-]\n[ffd200]Damage +10%[-]";
    const struct
    {
        const char* screen;
        const char* content;
        const char* popup;
        bool glove;
    } popups[] = {
        {"GuiChallenge", "SelectDifficulty", "SelectDifficulty/SkinDetail", false},
        {"StPatrickEvent", "Content", "Content/SkinDetail", false},
        {"StPatrickEvent", "Content", "Content/GloveDetail", true},
        {"BattlePassEvent", "Content", "Content/SkinDetail", false},
        {"BattlePassEvent", "Content", "Content/GloveDetail", true},
        {"EventGunTrial", "Content/EventInfo", "Content/EventInfo/SkinDetail", false},
        {"EventGunTrial", "Content/EventInfo", "Content/EventInfo/GlovesDetail", true},
    };
    for (const auto& at : popups) {
        SCOPED_TRACE(at.popup);
        DialogScene scene;
        scene.dialog->SetActive(false);
        GameObject* screen = scene.Shipped((std::string("Prefab/UI/GuiManager/_UICamera/") + at.screen).c_str());
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);
        engine::Transform* content = screen->transform()->Find(at.content);
        engine::Transform* popup = screen->transform()->Find(at.popup);
        ASSERT_TRUE(content && popup);
        for (engine::Transform* up = content; up && up != screen->transform(); up = up->parent())
            up->gameObject()->SetActive(true);
        popup->gameObject()->SetActive(true);
        const auto text = [&](const char* path, const std::string& value) {
            engine::Transform* label = popup->Find(path);
            ASSERT_NE(label, nullptr) << path;
            label->gameObject()->GetComponent<UILabel>()->text(value);
        };
        text(at.glove ? "Name" : "Title", at.glove ? "Tactical Gloves" : "Golden Eagle");
        text("Hint", at.glove ? "A firm grip and steady hands: more bullets per clip."
                              : "Win challenge battles to collect the pieces of this skin.");
        text("Detail", at.glove ? gloveBonuses : skinBonuses);
        std::vector<app::ScreenFault> faults;
        for (const app::ScreenFault& fault : scene.Check())
            if (fault.path.find(at.popup) != std::string::npos || fault.kind == Kind::DialogNotDimmed)
                faults.push_back(fault);
        EXPECT_TRUE(faults.empty()) << Listed(faults);
    }
}

// The equip screen's warning before a battle, over the map, in both its forms with the texts the
// game puts in it: the title, the question and the two answers each read in their own boxes.
TEST(ScreenCheck, TheWarningBeforeABattleReadsInBothForms)
{
    DialogScene scene;
    scene.dialog->SetActive(false);
    GameObject* equip = scene.Shipped("Prefab/Equip/BattleEquip");
    ASSERT_NE(equip, nullptr);
    engine::Transform* warning = equip->transform()->Find("Warning");
    ASSERT_NE(warning, nullptr);
    // The equip screen's own rows wait for a player's guns: only the warning shows.
    for (int i = 0; i < equip->transform()->childCount(); ++i)
        equip->transform()->GetChild(i)->gameObject()->SetActive(false);
    warning->gameObject()->SetActive(true);
    const auto text = [&](const char* path, const std::string& value) {
        engine::Transform* at = warning->Find(path);
        ASSERT_NE(at, nullptr) << path;
        at->gameObject()->GetComponent<UILabel>()->text(value);
    };
    const char* forms[][4] = {
        {"WARNING", "Your guns are too weak for this mission. Fight anyway?", "FIGHT ANYWAY", "Upgrade gun"},
        {"WARNING", "This mission needs extra data. Download it now?", "NO", "YES"}};
    for (const auto& form : forms) {
        text("Title", form[0]);
        text("Caption", form[1]);
        text("BtnYes/Label", form[2]);
        text("BtnNo/Label", form[3]);
        const std::vector<app::ScreenFault> faults = scene.Check();
        EXPECT_TRUE(faults.empty()) << form[1] << "\n" << Listed(faults);
    }
    // Each answer takes its own tap, over the dim that takes every other (an answer closes the
    // warning: it is put up again for the next).
    for (const char* answer : {"BtnYes", "BtnNo"}) {
        warning->gameObject()->SetActive(true);
        scene.ui.Step();
        EXPECT_TRUE(engine::UICamera::Tap(warning->Find(answer)->gameObject())) << answer;
    }
}
