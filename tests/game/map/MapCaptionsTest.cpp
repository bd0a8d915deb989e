// The words the booted world map draws (points' names and captions, the bars' badges, the header's
// counts) each stand clear of the others, so every one of them reads; so do the mission panel's,
// and its divider keeps below them.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "tests/game/map/MapBoot.h"

namespace {

struct Words
{
    size_t label; // which label drew them: a label's outline copies its own words
    std::string widget;
    std::u32string text;
    float x0, y0, x1, y1;
};

// The screen box of each label's letters (screen y runs up): from a little under the baseline to
// the capitals' height. Spaces break a label into words, each with its own box.
std::vector<Words> DrawnWords(const engine::UICamera& camera)
{
    std::vector<Words> words;
    const engine::UIDrawList list = engine::UIDrawList::Build(camera);
    for (size_t n = 0; n < list.commands.size(); ++n) {
        const engine::UIDrawCommand& command = list.commands[n];
        if (command.kind != engine::UIDrawCommand::Kind::Glyphs || command.color.a < 0.05f)
            continue;
        Words* current = nullptr;
        float lastEnd = 0.0f, lastBaseline = 0.0f;
        for (const engine::UIGlyph& g : command.glyphs) {
            if (g.color.a < 0.05f)
                continue;
            const float size = static_cast<float>(g.pixelSize);
            // A new word after a gap (a space) or on a new line.
            if (!current || g.pen.x > lastEnd + size * 0.2f || g.pen.y != lastBaseline) {
                words.push_back({n, command.widgetName, {}, g.pen.x, g.pen.y - size * 0.2f, g.pen.x, g.pen.y + size * 0.7f});
                current = &words.back();
            }
            current->text += g.character;
            current->x1 = std::max(current->x1, g.pen.x + g.advance);
            lastEnd = g.pen.x + g.advance;
            lastBaseline = g.pen.y;
        }
    }
    return words;
}

std::string Utf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::vector<std::string> Overlapping(const std::vector<Words>& words)
{
    std::vector<std::string> overlaps;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const Words &a = words[i], &b = words[j];
            if (a.label != b.label && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                overlaps.push_back(fmt::format("\"{}\" ({} at {:.0f}, {:.0f}) and \"{}\" ({} at {:.0f}, {:.0f})", Utf8(a.text), a.widget, a.x0, a.y0, Utf8(b.text),
                                               b.widget, b.x0, b.y0));
        }
    return overlaps;
}

class MapCaptionsTest : public MapBoot
{
protected:
    // The idle map, its first offer come and put off.
    void BootToTheIdleMap()
    {
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        PutOffTheFirstOfferOnceItComes();
        Step(30);
    }
};

} // namespace

TEST_F(MapCaptionsTest, EveryWordTheMapDrawsStandsClearOfTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(BootToTheIdleMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    const engine::UICamera* camera = engine::UICamera::ForObject(map->gameObject());
    ASSERT_NE(camera, nullptr);
    const std::vector<Words> words = DrawnWords(*camera);
    // The feature row's captions are among them (the shop's "OPEN", "QUESTS", "ENDLESS"...).
    const auto drawn = [&](const std::u32string& text) {
        return std::any_of(words.begin(), words.end(), [&](const Words& w) { return w.text == text; });
    };
    EXPECT_TRUE(drawn(U"QUESTS"));
    EXPECT_TRUE(drawn(U"ENDLESS"));

    EXPECT_EQ(Overlapping(words), std::vector<std::string>{});
}

// Every point wearing a badge word at once (as a seasoned player's map has them: "New" on the
// features, counts on the battles): no badge meets the name of a point in the row above, and the
// feature row's names stand above the bottom bar.
TEST_F(MapCaptionsTest, PointBadgesClearTheNamesAboveThemAndNamesClearTheBottomBar)
{
    ASSERT_NO_FATAL_FAILURE(BootToTheIdleMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    const std::vector<ControlPointMap2D*> points = map->gameObject()->GetComponentsInChildren<ControlPointMap2D>();
    ASSERT_GT(points.size(), 6u);
    for (ControlPointMap2D* point : points)
        if (engine::UILabel* badge = point->numR.Get())
            badge->text("New");
    const engine::UICamera* camera = engine::UICamera::ForObject(map->gameObject());
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(map->listGoIconMission.empty());
    engine::GameObject* battle = map->listGoIconMission.front().Get();
    ASSERT_NE(battle, nullptr);
    // A new player's battle stands in the top row: it is moved (its place with it) to each of the
    // last row's places, right above the feature row, where a seasoned player's battles stand.
    for (const char* place : {"131", "151", "161"}) {
        engine::Transform* anchor = map->transform()->Find(std::string("OBMapStater/Map/OBListPos/") + place);
        ASSERT_NE(anchor, nullptr) << place;
        battle->transform()->parent()->localPosition(anchor->localPosition());
        Step(2);
        const std::vector<Words> words = DrawnWords(*camera);
        EXPECT_GE(std::count_if(words.begin(), words.end(), [](const Words& w) { return w.text == U"New"; }), 4)
            << place;
        EXPECT_EQ(Overlapping(words), std::vector<std::string>{}) << place;

        const engine::UIDrawList list = engine::UIDrawList::Build(*camera);
        const auto bar = std::find_if(list.commands.begin(), list.commands.end(),
                                      [](const engine::UIDrawCommand& c) { return c.widgetName == "BottomBar"; });
        ASSERT_NE(bar, list.commands.end());
        float barTop = -1e9f;
        for (const engine::UIDrawVertex& v : bar->vertices)
            barTop = std::max(barTop, v.position.y);
        size_t names = 0;
        for (const Words& w : words)
            if (w.widget == "Text") {
                ++names;
                EXPECT_GE(w.y0, barTop) << "\"" << Utf8(w.text) << "\" at " << w.x0 << ", " << w.y0;
            }
        EXPECT_GE(names, 6u) << place;
    }
}

// A feature point's name gives way to its count-down (the wheel's next free spin, a trial's
// cooldown), wider than any name: with every point of the feature row showing one, side by side,
// none meets its neighbour's.
TEST_F(MapCaptionsTest, CountDownsSideBySideInTheFeatureRowStandClearOfEachOther)
{
    ASSERT_NO_FATAL_FAILURE(BootToTheIdleMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    size_t counting = 0;
    for (ControlPointMap2D* point : map->gameObject()->GetComponentsInChildren<ControlPointMap2D>()) {
        const engine::Transform* anchor = point->transform()->parent();
        if (!anchor || std::stoi(anchor->gameObject()->name()) < 170 || !point->text)
            continue;
        point->text->text("23 : 59 : 59");
        ++counting;
    }
    ASSERT_GE(counting, 4u);
    Step(2);
    const engine::UICamera* camera = engine::UICamera::ForObject(map->gameObject());
    ASSERT_NE(camera, nullptr);
    const std::vector<Words> words = DrawnWords(*camera);
    EXPECT_GE(std::count_if(words.begin(), words.end(), [](const Words& w) { return w.text == U"59"; }), 8);
    EXPECT_EQ(Overlapping(words), std::vector<std::string>{});
}

TEST_F(MapCaptionsTest, TheMissionPanelsWordsStandClearOfEachOtherAndOfItsDivider)
{
    ASSERT_NO_FATAL_FAILURE(BootToTheIdleMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ControlPointMap2D* point = nullptr;
    for (const engine::Ref<engine::GameObject>& go : map->listGoIconMission)
        if (go && !point)
            point = go->GetComponent<ControlPointMap2D>();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
    Step(20);
    const engine::UICamera* camera = engine::UICamera::ForObject(panel->gameObject());
    ASSERT_NE(camera, nullptr);
    std::vector<Words> words = DrawnWords(*camera);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(Overlapping(words), std::vector<std::string>{});

    // The divider, as drawn, meets none of the words.
    const engine::UIDrawList list = engine::UIDrawList::Build(*camera);
    const auto divider = std::find_if(list.commands.begin(), list.commands.end(),
                                      [](const engine::UIDrawCommand& c) { return c.widgetName == "Separator"; });
    ASSERT_NE(divider, list.commands.end());
    Words line{list.commands.size(), "Separator", U"|", 1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::UIDrawVertex& v : divider->vertices) {
        line.x0 = std::min(line.x0, v.position.x), line.x1 = std::max(line.x1, v.position.x);
        line.y0 = std::min(line.y0, v.position.y), line.y1 = std::max(line.y1, v.position.y);
    }
    ASSERT_LT(line.y0, line.y1);
    words.push_back(line);
    EXPECT_EQ(Overlapping(words), std::vector<std::string>{});
}

// A 4:3 tablet shows less of the map's width: the menu keeps to its sides and shrinks towards
// them, and the map shows its points smaller, so that every button and point the map offers is
// whole on the screen and its words still stand clear of each other.
TEST_F(MapCaptionsTest, OnATabletEveryButtonAndPointIsWholeOnTheScreenAndItsWordsStandClear)
{
    engine::DeviceSettings& device = engine::Device::Current();
    const engine::DeviceSettings before = device;
    device.screenWidth = 1024;
    device.screenHeight = 768;
    struct Restore
    {
        engine::DeviceSettings& device;
        engine::DeviceSettings saved;
        ~Restore() { device = saved; }
    } restore{device, before};
    ASSERT_NO_FATAL_FAILURE(BootToTheIdleMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    const engine::UICamera* camera = engine::UICamera::ForObject(map->gameObject());
    ASSERT_NE(camera, nullptr);
    std::vector<std::string> outside;
    size_t buttons = 0;
    for (engine::UIBoxCollider* box : map->gameObject()->GetComponentsInChildren<engine::UIBoxCollider>()) {
        engine::Transform* at = box->transform();
        const std::string name = at->gameObject()->name();
        // The bars reach past the sides of every screen by design.
        if (name == "TopBar" || name == "BottomBar")
            continue;
        ++buttons;
        for (const float sx : {-0.5f, 0.5f})
            for (const float sy : {-0.5f, 0.5f}) {
                const engine::Vector3 corner(box->center.x + box->size.x * sx, box->center.y + box->size.y * sy, 0.0f);
                const engine::Vector2 p = camera->WorldToScreenPoint(at->TransformPoint(corner));
                if (p.x < -1.0f || p.x > 1025.0f || p.y < -1.0f || p.y > 769.0f)
                    outside.push_back(fmt::format("{} at {:.0f}, {:.0f}", name, p.x, p.y));
            }
    }
    EXPECT_GT(buttons, 20u) << "the menu's buttons and the map's points";
    EXPECT_EQ(outside, std::vector<std::string>{});
    EXPECT_EQ(Overlapping(DrawnWords(*camera)), std::vector<std::string>{});
}
