// The world map's event, boss challenge and crossbow buttons: their icon and name are the shipped
// ones until the event's atlas (for the crossbow, its bundle's) is in, then the atlas's pictures and
// the event's names, and the shipped ones again once the atlas is gone; on each button the icon and
// the name stand inside it, clear of its other words.
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/map/ControlMap2D.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleUtil.h"
#include "tests/game/map/MapBoot.h"

namespace {

constexpr const char* kEventAtlas = "DataEvents/UI_Event_CDN";
constexpr const char* kCrossbowAtlas = "DataEvents/SpecialWeaponTrial1";

class MapEventButtonsTest : public MapBoot
{
protected:
    void TearDown() override
    {
        if (provider)
            engine::Resources::RemoveProvider(provider.get());
        BundleUtil::Clear();
    }

    // The event's and the crossbow's atlases as their bundles carry them, answered by name.
    void ProvideTheBundlesAtlases()
    {
        const auto event = engine::Resources::LoadText("Bundles/EventBundles/UI_Event_CDN");
        const auto crossbow = engine::Resources::LoadText("Bundles/EventMultiBundles/SpecialWeaponTrial1");
        ASSERT_TRUE(event && crossbow);
        provider = std::make_shared<MemoryBundle>(
            "atlases", std::map<std::string, std::string, std::less<>>{{"UI_Event_CDN", *event},
                                                                       {"SpecialWeaponTrial1", *crossbow}});
        engine::Resources::AddProvider(provider);
    }

    engine::UISprite* Icon(const engine::Ref<engine::UIButton>& button)
    {
        engine::Transform* icon = button.Get() ? button->transform()->Find("Icon") : nullptr;
        return icon ? icon->gameObject()->GetComponent<engine::UISprite>() : nullptr;
    }

    std::shared_ptr<MemoryBundle> provider;
};

struct Look
{
    std::string atlas, sprite;
};

Look LookOf(const engine::UISprite* icon)
{
    return icon ? Look{icon->atlasPath(), icon->spriteName()} : Look{};
}

bool operator==(const Look& a, const Look& b)
{
    return a.atlas == b.atlas && a.sprite == b.sprite;
}

void PrintTo(const Look& look, std::ostream* out)
{
    *out << look.atlas << ":" << look.sprite;
}

} // namespace

TEST_F(MapEventButtonsTest, TheButtonsTakeTheEventsPicturesAndNamesWhileItsAtlasIsIn)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ASSERT_NO_FATAL_FAILURE(ProvideTheBundlesAtlases());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    engine::UISprite* eventIcon = Icon(map->eventBtn);
    engine::UISprite* bossIcon = Icon(map->bossChallengeBtn);
    engine::UISprite* crossbowIcon = map->eventCrossBowIcon.Get();
    engine::Transform* bossNameAt = map->bossChallengeBtn->transform()->Find("lbName");
    engine::UILabel* bossName = bossNameAt ? bossNameAt->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    engine::UILabel* crossbowName = map->eventCrossBowName.Get();
    ASSERT_TRUE(eventIcon && bossIcon && crossbowIcon && bossName && crossbowName);
    ASSERT_EQ(crossbowIcon, Icon(map->eventCrossBowBtn));

    const Look shippedEvent{"Atlas/UI1", "icon_btn_event"}, shippedBoss{"Atlas/UI1", "icon_btn_boss"},
        shippedCrossbow{"Atlas/UI1", "icon_btn_crossbow"};
    const auto expectShipped = [&](const char* when) {
        EXPECT_EQ(LookOf(eventIcon), shippedEvent) << when;
        EXPECT_EQ(LookOf(bossIcon), shippedBoss) << when;
        EXPECT_EQ(bossName->text(), "Boss") << when;
        EXPECT_EQ(LookOf(crossbowIcon), shippedCrossbow) << when;
        EXPECT_EQ(crossbowName->text(), "Bow") << when;
    };
    // No event bundle and no crossbow bundle: the shipped pictures and words.
    gui->uiAtlasEventCDN.clear();
    map->CheckShowBtnEvent();
    expectShipped("without the atlases");

    // The event's atlas is in: its icon and boss icon, the boss challenge's own name.
    gui->uiAtlasEventCDN = kEventAtlas;
    map->CheckShowBtnEvent();
    EXPECT_EQ(LookOf(eventIcon), (Look{kEventAtlas, "EventIcon"}));
    EXPECT_TRUE(eventIcon->isValid());
    EXPECT_EQ(LookOf(bossIcon), (Look{kEventAtlas, "Boss_Challenge_Icon"}));
    EXPECT_TRUE(bossIcon->isValid());
    EXPECT_EQ(bossName->text(), "Boss Challenge");
    // It fits the button whole, one word a line.
    EXPECT_TRUE(bossName->fits());
    EXPECT_EQ(bossName->printedLines(), (std::vector<std::string>{"Boss", "Challenge"}));
    EXPECT_EQ(LookOf(crossbowIcon), shippedCrossbow) << "the crossbow waits for its own bundle";

    // The crossbow's bundle is in: its icon and name.
    BundleUtil::multiEventBundles = provider;
    BundleUtil::requestLoadFromMultiEventBundles = true;
    gui->uiAtlasMonkeyEvent = kCrossbowAtlas;
    map->CheckShowBtnEvent();
    EXPECT_EQ(LookOf(crossbowIcon), (Look{kCrossbowAtlas, "Icon_CrossBow"}));
    EXPECT_TRUE(crossbowIcon->isValid());
    EXPECT_EQ(crossbowName->text(), "Crossbow trial");
    EXPECT_TRUE(crossbowName->fits());
    EXPECT_EQ(crossbowName->printedLines(), (std::vector<std::string>{"Crossbow", "trial"}));

    // Before the crossbow's week starts its name is the count-down, which the map leaves standing.
    map->timeToMonkeyEventStart = 36'000'000'000LL;
    crossbowName->text("Starts in 01:00:00");
    map->CheckShowBtnEvent();
    EXPECT_EQ(crossbowName->text(), "Starts in 01:00:00");
    map->timeToMonkeyEventStart = -1;

    // An atlas that names no such pictures (an older event's) leaves the shipped ones; an event
    // without an atlas, and the crossbow's bundle gone, bring back the shipped ones.
    gui->uiAtlasEventCDN = kCrossbowAtlas;
    map->CheckShowBtnEvent();
    EXPECT_EQ(LookOf(eventIcon), shippedEvent);
    EXPECT_EQ(LookOf(bossIcon), shippedBoss);
    gui->uiAtlasEventCDN.clear();
    BundleUtil::Clear();
    map->CheckShowBtnEvent();
    expectShipped("once the atlases are gone");
}

TEST_F(MapEventButtonsTest, AButtonWithoutTheIconOrNameIsLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ASSERT_NO_FATAL_FAILURE(ProvideTheBundlesAtlases());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    engine::UISprite* picture = map->bossChallengeBtn->gameObject()->GetComponent<engine::UISprite>();
    ASSERT_NE(picture, nullptr);
    engine::Transform* icon = map->bossChallengeBtn->transform()->Find("Icon");
    engine::Transform* name = map->bossChallengeBtn->transform()->Find("lbName");
    ASSERT_TRUE(icon && name);
    engine::Component::DestroyImmediate(icon->gameObject());
    engine::Component::DestroyImmediate(name->gameObject());
    const std::string sprite = picture->spriteName();
    gui->uiAtlasEventCDN = kEventAtlas;
    map->CheckShowBtnEvent();
    EXPECT_EQ(picture->spriteName(), sprite) << "the button's own picture is not its icon";
    EXPECT_EQ(LookOf(Icon(map->eventBtn)), (Look{kEventAtlas, "EventIcon"})) << "the other buttons still change";
}

// Each button's icon and name lie inside the button and clear of each other and of the button's
// other words and pictures (the event's name and time, the download's caption, arrow and
// percentage), shown or not.
TEST_F(MapEventButtonsTest, TheIconAndNameStandInsideTheButtonClearOfItsOtherChildren)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    struct Box
    {
        float x0, y0, x1, y1;
    };
    const auto box = [](const engine::UIWidget& w) {
        const engine::UICorners c = w.worldCorners();
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    for (const engine::Ref<engine::UIButton>* ref : {&map->eventBtn, &map->bossChallengeBtn, &map->eventCrossBowBtn}) {
        engine::UIButton* button = ref->Get();
        ASSERT_NE(button, nullptr);
        const std::string at = button->transform()->parent()->gameObject()->name();
        const engine::UISprite* picture = button->gameObject()->GetComponent<engine::UISprite>();
        ASSERT_NE(picture, nullptr) << at;
        const Box outer = box(*picture);
        std::vector<const engine::UIWidget*> mine;
        std::vector<const engine::UIWidget*> others;
        for (const engine::UIWidget* w : button->gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) {
            const std::string& name = w->gameObject()->name();
            if (w == picture)
                continue;
            (name == "Icon" || name == "lbName" || name == "Name" ? mine : others).push_back(w);
        }
        ASSERT_EQ(mine.size(), button == map->eventBtn.Get() ? 1u : 2u) << at;
        for (size_t i = 0; i < mine.size(); ++i) {
            const Box b = box(*mine[i]);
            EXPECT_TRUE(b.x0 >= outer.x0 && b.x1 <= outer.x1 && b.y0 >= outer.y0 && b.y1 <= outer.y1)
                << at << "/" << mine[i]->gameObject()->name() << " is not inside the button";
            for (size_t j = i + 1; j < mine.size(); ++j)
                EXPECT_FALSE(overlap(b, box(*mine[j]))) << at << ": the icon and the name overlap";
            for (const engine::UIWidget* other : others)
                EXPECT_FALSE(overlap(b, box(*other)))
                    << at << "/" << mine[i]->gameObject()->name() << " and " << other->gameObject()->name();
        }
    }
}
