#include "UITestScene.h"

#include "engine/resources/Resources.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "SourcePaths.h"

namespace engine {

using testing::UIScene;

namespace {

UISprite* Sprite(UIScene& ui, const std::string& name, GameObject* parent, float x, float y, int w, int h, int depth)
{
    GameObject* go = ui.Plain(name, parent);
    go->transform()->localPosition(Vector3(x, y, 0.0f));
    auto* sprite = go->AddComponent<UISprite>();
    sprite->spriteName("btn"); // no atlas: drawn as a tinted rectangle
    sprite->SetDimensions(w, h);
    sprite->depth(depth);
    return sprite;
}

UIPanel* Panel(UIScene& ui, const std::string& name, int depth, GameObject* parent = nullptr)
{
    auto* panel = ui.Plain(name, parent)->AddComponent<UIPanel>();
    panel->depth(depth);
    return panel;
}

const UIDrawCommand* Find(const UIDrawList& list, const std::string& name)
{
    for (const UIDrawCommand& c : list.commands)
        if (c.widgetName == name)
            return &c;
    return nullptr;
}

// The area the triangles cover, in screen pixels.
float Area(const UIDrawCommand& c)
{
    float area = 0.0f;
    for (size_t i = 0; i + 2 < c.vertices.size(); i += 3) {
        const Vector2 a = c.vertices[i].position, b = c.vertices[i + 1].position, d = c.vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
    }
    return area;
}

Rect Extent(const UIDrawCommand& c)
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UIDrawVertex& v : c.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

} // namespace

TEST(UIDrawList, WidgetsGoBackToFrontByPanelDepthThenWidgetDepth)
{
    UIScene ui;
    GameObject* front = Panel(ui, "Front", 1)->gameObject();
    GameObject* back = Panel(ui, "Back", 0)->gameObject();
    Sprite(ui, "FrontHigh", front, 0, 0, 50, 50, 5);
    Sprite(ui, "FrontLow", front, 0, 0, 50, 50, 2);
    Sprite(ui, "BackHigh", back, 0, 0, 50, 50, 900); // still behind every widget of the front panel
    Sprite(ui, "Hidden", back, 0, 0, 50, 50, 3)->gameObject()->SetActive(false);
    Sprite(ui, "Clear", back, 0, 0, 50, 50, 4)->alpha(0.0f);
    UIPanel* off = Panel(ui, "Off", 5);
    Sprite(ui, "InDisabledPanel", off->gameObject(), 0, 0, 50, 50, 1);
    off->enabled(false);

    const UIDrawList list = UIDrawList::Build(*ui.camera);
    std::vector<std::string> names;
    std::vector<int> depths;
    for (const UIDrawCommand& c : list.commands) {
        names.push_back(c.widgetName);
        depths.push_back(c.depth);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BackHigh", "FrontLow", "FrontHigh"}));
    EXPECT_EQ(depths, (std::vector<int>{900, 1002, 1005}));
}

TEST(UIDrawList, SpritesLandWhereTheirRectanglesAreOnTheScreen)
{
    UIScene ui;
    UISprite* sprite = Sprite(ui, "Button", nullptr, 100, -50, 80, 40, 0);
    sprite->color(Color(0.2f, 0.4f, 0.6f, 0.5f));
    const UIDrawList list = UIDrawList::Build(*ui.camera);
    ASSERT_EQ(list.commands.size(), 1u);
    const UIDrawCommand& c = list.commands[0];
    EXPECT_EQ(c.vertices.size(), 6u);
    EXPECT_EQ(c.texture, ""); // no atlas: the tint alone
    EXPECT_EQ(c.color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    ExpectNear(Extent(c), Rect(640 + 100 - 40, 360 - 50 - 20, 80, 40));
    EXPECT_FALSE(c.clipped);
}

TEST(UIDrawList, ClippingPanelsGiveTheirRegionIntersectedWithTheirParents)
{
    UIScene ui;
    UIPanel* outer = Panel(ui, "Outer", 0);
    outer->clipping = UIPanel::Clipping::SoftClip;
    outer->baseClipRegion = Vector4(0, 0, 200, 100);
    UIPanel* inner = Panel(ui, "Inner", 1, outer->gameObject());
    inner->clipping = UIPanel::Clipping::SoftClip;
    inner->baseClipRegion = Vector4(100, 0, 200, 200); // x 0..200, y -100..100 under the root
    UIPanel* plain = Panel(ui, "Plain", 2);
    Sprite(ui, "InOuter", outer->gameObject(), 0, 0, 10, 10, 0);
    Sprite(ui, "InInner", inner->gameObject(), 0, 0, 10, 10, 0);
    Sprite(ui, "Unclipped", plain->gameObject(), 0, 0, 10, 10, 0);

    const UIDrawList list = UIDrawList::Build(*ui.camera);
    const UIDrawCommand* a = Find(list, "InOuter");
    const UIDrawCommand* b = Find(list, "InInner");
    const UIDrawCommand* c = Find(list, "Unclipped");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->clipped);
    ExpectNear(a->clip, Rect(540, 310, 200, 100));
    EXPECT_TRUE(b->clipped);
    ExpectNear(b->clip, Rect(640, 310, 100, 100));
    EXPECT_FALSE(c->clipped);
}

TEST(UIDrawList, SlicedSpritesKeepTheirBordersAndFilledOnesShowTheirShare)
{
    ScopedContentRoot content(SP_FIXTURES_DIR "/ui");
    UIScene ui;
    UISprite* sliced = Sprite(ui, "Sliced", nullptr, 0, 0, 100, 60, 0);
    sliced->atlas("Atlas/Frames");
    sliced->spriteName("frame");
    sliced->type = UISprite::Type::Sliced;

    const UIDrawList list = UIDrawList::Build(*ui.camera);
    ASSERT_EQ(list.commands.size(), 1u);
    const UIDrawCommand& c = list.commands[0];
    EXPECT_EQ(c.texture, "Atlas/FramesTexture");
    ASSERT_EQ(c.vertices.size(), 9u * 6u);
    // The bottom-left patch: the 10-pixel border on the screen and in the picture (the sprite's
    // bottom rows are at 30..40 of the 64-pixel-high picture).
    const UIDrawVertex& corner = c.vertices[0];
    const UIDrawVertex& inner = c.vertices[2];
    EXPECT_EQ(corner.position, Vector2(590, 330));
    EXPECT_EQ(inner.position, Vector2(600, 340));
    EXPECT_FLOAT_EQ(corner.uv.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.uv.y, 40.0f / 64.0f);
    EXPECT_FLOAT_EQ(inner.uv.x, 10.0f / 128.0f);
    EXPECT_FLOAT_EQ(inner.uv.y, 30.0f / 64.0f);
    EXPECT_FLOAT_EQ(Area(c), 100.0f * 60.0f);

    // Smaller than both borders: they shrink in proportion, nothing overlaps.
    sliced->SetDimensions(10, 60);
    const UIDrawList small = UIDrawList::Build(*ui.camera);
    EXPECT_FLOAT_EQ(Area(small.commands[0]), 10.0f * 60.0f);
}

TEST(UIDrawList, FilledSpritesCoverTheirShareOfTheRectangle)
{
    struct Case
    {
        UISprite::FillDirection direction;
        float amount;
        bool invert;
        float share; // of the rectangle's area
        Rect extent; // of the drawn part, rectangle 0..100 x 0..80 (screen offset removed)
    };
    using D = UISprite::FillDirection;
    const Case cases[] = {
        {D::Horizontal, 0.25f, false, 0.25f, Rect(0, 0, 25, 80)},
        {D::Horizontal, 0.25f, true, 0.25f, Rect(75, 0, 25, 80)},
        {D::Vertical, 0.5f, false, 0.5f, Rect(0, 0, 100, 40)},
        {D::Vertical, 0.5f, true, 0.5f, Rect(0, 40, 100, 40)},
        // Radial360 from the top, clockwise: a quarter is the top-right quarter, a half the right half.
        {D::Radial360, 0.25f, false, 0.25f, Rect(50, 40, 50, 40)},
        {D::Radial360, 0.5f, false, 0.5f, Rect(50, 0, 50, 80)},
        {D::Radial360, 0.25f, true, 0.25f, Rect(0, 40, 50, 40)},
        {D::Radial360, 0.75f, false, 0.75f, Rect(0, 0, 100, 80)},
        // Radial180 about the bottom middle from the left: half is the left half.
        {D::Radial180, 0.5f, false, 0.5f, Rect(0, 0, 50, 80)},
        // Radial90 about the bottom-left corner from the top: half is 45 degrees, the triangle
        // from the top edge down to the line y = x (80 x 80 / 2 of the 100 x 80 rectangle).
        {D::Radial90, 0.5f, false, 0.4f, Rect(0, 0, 80, 80)},
        {D::Radial360, 0.0f, false, 0.0f, Rect()},
        {D::Radial360, 1.0f, false, 1.0f, Rect(0, 0, 100, 80)},
    };
    for (const Case& k : cases) {
        UIScene ui;
        UISprite* s = Sprite(ui, "Timer", nullptr, 50, 40, 100, 80, 0); // rectangle 0..100 x 0..80 under the root
        s->type = UISprite::Type::Filled;
        s->fillDirection = k.direction;
        s->invert = k.invert;
        s->fillAmount(k.amount);
        const UIDrawList list = UIDrawList::Build(*ui.camera);
        const std::string what = std::to_string(static_cast<int>(k.direction)) + " " + std::to_string(k.amount) +
                                 (k.invert ? " inverted" : "");
        if (k.share == 0.0f) {
            EXPECT_TRUE(list.commands.empty()) << what;
            continue;
        }
        ASSERT_EQ(list.commands.size(), 1u) << what;
        EXPECT_NEAR(Area(list.commands[0]), k.share * 8000.0f, 0.5f) << what;
        const Rect e = Extent(list.commands[0]);
        EXPECT_NEAR(e.x - 640, k.extent.x, 0.02f) << what;
        EXPECT_NEAR(e.y - 360, k.extent.y, 0.02f) << what;
        EXPECT_NEAR(e.width, k.extent.width, 0.02f) << what;
        EXPECT_NEAR(e.height, k.extent.height, 0.02f) << what;
    }
}

TEST(UIDrawList, LabelGlyphsStandWhereLayoutMeasuredThemInTheirColours)
{
    UIScene ui;
    GameObject* go = ui.Plain("Title");
    auto* label = go->AddComponent<UILabel>();
    label->rawPivot(UIPivot::Left);
    label->overflowMethod(UILabel::Overflow::ResizeFreely);
    label->fontSize(20);
    label->color(Color(1, 0.5f, 1, 1));
    label->text("[FF0000]A[-]B C");
    ui.Step();

    const UIDrawList list = UIDrawList::Build(*ui.camera);
    ASSERT_EQ(list.commands.size(), 1u);
    const UIDrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, UIDrawCommand::Kind::Glyphs);
    ASSERT_EQ(c.glyphs.size(), 3u); // the space is no glyph
    // Fixed-width measure: 10 pixels a character at size 20; the rectangle starts at the pivot.
    EXPECT_EQ(c.glyphs[0].character, U'A');
    EXPECT_FLOAT_EQ(c.glyphs[0].pen.x, 640.0f);
    EXPECT_FLOAT_EQ(c.glyphs[1].pen.x, 650.0f);
    EXPECT_FLOAT_EQ(c.glyphs[2].pen.x, 670.0f);
    EXPECT_EQ(c.glyphs[0].pixelSize, 20);
    EXPECT_EQ(c.glyphs[0].color, Color(1, 0, 0, 1)); // the code's colour tinted by the label's
    EXPECT_EQ(c.glyphs[1].color, Color(1, 0.5f, 1, 1));
    // The baseline sits inside the line box, below its top.
    EXPECT_LT(c.glyphs[0].pen.y, 360.0f + 10.0f);
    EXPECT_GT(c.glyphs[0].pen.y, 360.0f - 10.0f);

    // A shadow: the glyphs again in the effect colour, moved down and right, drawn first.
    label->effectStyle = UILabel::Effect::Shadow;
    label->effectColor = Color(0, 0, 0, 0.5f);
    label->effectDistance = Vector2(2, 3);
    const UIDrawList shadowed = UIDrawList::Build(*ui.camera);
    const std::vector<UIGlyph>& g = shadowed.commands[0].glyphs;
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[0].pen, c.glyphs[0].pen + Vector2(2, -3));
    EXPECT_EQ(g[0].color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(g[3].pen, c.glyphs[0].pen);
    EXPECT_EQ(g[3].color, c.glyphs[0].color);
}

// A sign turned away about its upright axis (as the map turns its under-construction sign once
// missions stand) shows nothing: neither its picture nor its caption's glyphs piled on one spot.
TEST(UIDrawList, AWidgetTurnedEdgeOnDrawsNothing)
{
    UIScene ui;
    GameObject* sign = ui.Plain("Sign");
    Sprite(ui, "Pic", sign, 0, 0, 80, 80, 1);
    auto* label = ui.Plain("Name", sign)->AddComponent<UILabel>();
    label->overflowMethod(UILabel::Overflow::ResizeFreely);
    label->fontSize(20);
    label->text("COMING SOON");
    ui.Step();
    ASSERT_NE(Find(UIDrawList::Build(*ui.camera), "Name"), nullptr) << "facing the player it reads";

    sign->transform()->localEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    ui.Step();
    const UIDrawList list = UIDrawList::Build(*ui.camera);
    EXPECT_EQ(Find(list, "Name"), nullptr);
    if (const UIDrawCommand* pic = Find(list, "Pic")) {
        EXPECT_LT(Area(*pic), 1.0f);
    }
    // Half turned, it still reads, narrower.
    sign->transform()->localEulerAngles(Vector3(0.0f, 60.0f, 0.0f));
    ui.Step();
    const UIDrawList turned = UIDrawList::Build(*ui.camera);
    const UIDrawCommand* name = Find(turned, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->glyphs.size(), 10u);
}

// A panel scaled away (a count-down folded to nothing) leaves no one-pixel specks of its text: a
// label under half a pixel tall draws nothing, one just over it still draws.
TEST(UIDrawList, TextShrunkBelowHalfAPixelDrawsNothing)
{
    UIScene ui;
    GameObject* clock = ui.Plain("Clock");
    auto* label = ui.Plain("Minute", clock)->AddComponent<UILabel>();
    label->overflowMethod(UILabel::Overflow::ResizeFreely);
    label->fontSize(20);
    label->text("05");
    const struct
    {
        float scale;
        bool drawn;
    } cases[] = {{1.0f, true}, {0.03f, true}, {0.02f, false}, {0.0001f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        clock->transform()->localScale(Vector3(c.scale, c.scale, c.scale));
        ui.Step();
        EXPECT_EQ(Find(UIDrawList::Build(*ui.camera), "Minute") != nullptr, c.drawn);
    }
}

TEST(UIDrawList, ARealFontMeasuresLayoutAndPlacesGlyphsAlike)
{
    std::string error;
    std::shared_ptr<FontFace> face = FontFace::OpenDefault(error);
    if (!face)
        GTEST_SKIP() << error;
    FontTextMetrics metrics(face);
    ScopedTextMetrics installed(&metrics);

    // A proportional font: "i" is narrower than "W", unlike the fixed-width measure.
    EXPECT_LT(face->Advance(U'i', 20), face->Advance(U'W', 20));
    EXPECT_GT(face->Ascender(20), 0.0f);
    const GlyphBitmap& w = face->Glyph(U'W', 20);
    EXPECT_GT(w.width, 0);
    EXPECT_GT(w.height, 0);
    EXPECT_EQ(w.coverage.size(), static_cast<size_t>(w.width * w.height));

    UIScene ui;
    auto* label = ui.Plain("Name")->AddComponent<UILabel>();
    label->rawPivot(UIPivot::Left);
    label->overflowMethod(UILabel::Overflow::ResizeFreely);
    label->fontSize(20);
    label->text("Wii");
    const float expected = face->Advance(U'W', 20) + 2.0f * face->Advance(U'i', 20);
    EXPECT_FLOAT_EQ(label->printedSize().x, expected);

    const UIDrawList list = UIDrawList::Build(*ui.camera);
    ASSERT_EQ(list.commands.size(), 1u);
    const std::vector<UIGlyph>& glyphs = list.commands[0].glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(glyphs[1].pen.x - glyphs[0].pen.x, face->Advance(U'W', 20));
    EXPECT_FLOAT_EQ(glyphs[2].pen.x + glyphs[2].advance - glyphs[0].pen.x, expected);
}

} // namespace engine
