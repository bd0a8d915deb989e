// The words the booted world map draws (points' names and captions, the bars' badges, the header's
// counts) each stand clear of the others, so every one of them reads.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "game/map/ControlMap2D.h"
#include "tests/game/map/MapBoot.h"

namespace {

struct Words
{
    std::string widget;
    std::u32string text;
    float x0, y0, x1, y1;
};

// The screen box of each label's letters (screen y runs up): from a little under the baseline to
// the capitals' height. Spaces break a label into words, each with its own box.
std::vector<Words> DrawnWords(const engine::UICamera& camera)
{
    std::vector<Words> words;
    for (const engine::UIDrawCommand& command : engine::UIDrawList::Build(camera).commands) {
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
                words.push_back({command.widgetName, {}, g.pen.x, g.pen.y - size * 0.2f, g.pen.x, g.pen.y + size * 0.7f});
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

class MapCaptionsTest : public MapBoot
{
};

} // namespace

TEST_F(MapCaptionsTest, EveryWordTheMapDrawsStandsClearOfTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    PutOffTheOffer();
    Step(30);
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

    std::vector<std::string> overlaps;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const Words &a = words[i], &b = words[j];
            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                overlaps.push_back(fmt::format("\"{}\" ({}) and \"{}\" ({})", Utf8(a.text), a.widget, Utf8(b.text),
                                               b.widget));
        }
    EXPECT_EQ(overlaps, std::vector<std::string>{});
}
