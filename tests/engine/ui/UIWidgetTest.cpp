/*
 * Checks UI layout, visibility, text measuring and sprite lookup against exact numbers. Each test
 * builds its own UIScene, hangs components on plain objects, changes their settings and reads back
 * the outcome. Some results are there as soon as a setter returns; others need ui.Step(), which
 * runs a frame in which anchors, stretches and grids write to their widgets and transforms. The
 * numbers rest on a view 720 units high, 1280 wide by default and 960 wide once a test puts a
 * 1024x768 device in place. Y grows upwards, so lower rows have smaller y.
 */
#include "UITestScene.h"

#include "engine/device/DeviceSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"

#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace engine {

using testing::UIScene;

TEST(UIWidget, AnchorsHoldSidesToWidgetsAndTheCamera)
{
    UIScene ui;
    GameObject* frame = ui.Plain("Frame");
    frame->transform()->localPosition(Vector3(100.0f, 0.0f, 0.0f));
    auto* frameWidget = frame->AddComponent<UIWidget>();
    frameWidget->SetDimensions(400, 200);

    GameObject* bar = ui.Plain("Bar", frame);
    auto* w = bar->AddComponent<UIWidget>();
    w->rawPivot(UIPivot::Left);
    // Left at the frame's left + 10, right at its centre, bottom and top 20 inside.
    w->leftAnchor = {frame->transform(), 0.0f, 10};
    w->rightAnchor = {frame->transform(), 0.5f, 0};
    w->bottomAnchor = {frame->transform(), 0.0f, 20};
    w->topAnchor = {frame->transform(), 1.0f, -20};
    ui.Step();
    // In the frame's space the left side is -200 + 10 = -190 and the right side is the centre, 0,
    // which makes 190. Bottom and top are -100 + 20 = -80 and 100 - 20 = 80, which makes 160.
    EXPECT_EQ(w->width(), 190);
    EXPECT_EQ(w->height(), 160);
    // With a Left pivot the transform sits in the middle of the left edge, so x is the left side
    // and y is halfway between -80 and 80. The frame's own x of 100 does not show because the bar
    // is its child.
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(-190.0f, 0.0f, 0.0f));

    // Anchored every frame: the frame grows, the bar follows.
    frameWidget->width(600);
    ui.Step();
    // The frame's left side is now at -300, so the bar runs from -290 to 0.
    EXPECT_EQ(w->width(), 290);

    // Stretched over the camera's view, 5 pixels in.
    GameObject* blocker = ui.Plain("Blocker");
    auto* full = blocker->AddComponent<UIWidget>();
    full->SetAnchor(ui.camera->gameObject(), 5, 5, -5, -5);
    // No step comes between SetAnchor and these reads, so the call itself has to fit the widget:
    // 1280 - 5 - 5 and 720 - 5 - 5.
    EXPECT_EQ(full->width(), 1270);
    EXPECT_EQ(full->height(), 710);
    EXPECT_EQ(blocker->transform()->localPosition(), Vector3(0.0f, 0.0f, 0.0f));

    // Anchors set once on enable do not follow later changes.
    w->updateAnchors = UIWidget::AnchorUpdate::OnEnable;
    frameWidget->width(200);
    ui.Step();
    // Following the frame would have given 100 - 10 = 90.
    EXPECT_EQ(w->width(), 290);
}

TEST(UIStretch, CoversTheScreenUntilSwitchedOff)
{
    UIScene ui;
    GameObject* back = ui.Plain("Back");
    auto* widget = back->AddComponent<UIWidget>();
    auto* stretch = back->AddComponent<UIStretch>();
    stretch->style = UIStretch::Style::Both;
    ui.Step();
    EXPECT_EQ(widget->width(), 1280);
    EXPECT_EQ(widget->height(), 720);
    stretch->style = UIStretch::Style::FitInternalKeepingRatio;
    stretch->initialSize = Vector2(1024.0f, 768.0f);
    ui.Step();
    // Height is the tighter side: 720 / 768 = 0.9375 against 1280 / 1024 = 1.25. The smaller scale
    // keeps the picture inside the view, so the width is 1024 * 0.9375 = 960.
    EXPECT_EQ(widget->width(), 960);
    EXPECT_EQ(widget->height(), 720);
    stretch->enabled(false);
    // The size is set after the switch-off, because an enabled stretch would write its own size
    // over it in the next step.
    widget->SetDimensions(300, 300);
    ui.Step();
    EXPECT_EQ(widget->width(), 300);
}

// A corner's group keeps its place from the corner on a 16:9 and a 4:3 screen alike, and an anchor
// to a side keeps the other axis centred.
TEST(UIAnchor, KeepsItsObjectAtItsSideOfTheViewOnEveryShape)
{
    UIScene ui;
    GameObject* topLeft = ui.Plain("TopLeft");
    auto* corner = topLeft->AddComponent<UIAnchor>();
    corner->side = UIAnchor::Side::TopLeft;
    corner->pixelOffset = Vector2(170.0f, -40.0f);
    GameObject* right = ui.Plain("Right");
    auto* side = right->AddComponent<UIAnchor>();
    side->side = UIAnchor::Side::Right;
    side->pixelOffset = Vector2(-100.0f, 0.0f);
    ui.Step();
    // The view's corner is (-640, 360), and the offset of (170, -40) leads inwards from it. The
    // right side is 640 - 100 = 540 with y at the centre.
    EXPECT_EQ(topLeft->transform()->localPosition(), Vector3(-470.0f, 320.0f, 0.0f));
    EXPECT_EQ(right->transform()->localPosition(), Vector3(540.0f, 0.0f, 0.0f));

    DeviceSettings tablet;
    tablet.screenWidth = 1024;
    tablet.screenHeight = 768;
    // The override lasts to the end of the test, so the later steps run on the 4:3 screen too.
    ScopedDeviceOverride device(tablet);
    ui.Step();
    // The view is still 720 high but only 720 * 1024 / 768 = 960 wide. X becomes -480 + 170 = -310
    // and 480 - 100 = 380, while y does not change.
    EXPECT_EQ(topLeft->transform()->localPosition(), Vector3(-310.0f, 320.0f, 0.0f));
    EXPECT_EQ(right->transform()->localPosition(), Vector3(380.0f, 0.0f, 0.0f));

    // Under a group shrunk to nothing (a screen hidden by its scale) it keeps its place.
    GameObject* hidden = ui.Plain("Hidden");
    GameObject* inner = ui.Plain("Inner", hidden);
    auto* innerAnchor = inner->AddComponent<UIAnchor>();
    innerAnchor->side = UIAnchor::Side::TopLeft;
    ui.Step();
    // The corner is (-512, 384) in screen pixels; the factor turns it into view units, (-480,
    // 360).
    EXPECT_EQ(inner->transform()->localPosition(), Vector3(-512.0f, 384.0f, 0.0f) * (720.0f / 768.0f));
    // A zero scale cannot be inverted, so no world position can be turned into a place under this
    // parent. The step before gave the anchor a finite position to hold on to.
    hidden->transform()->localScale(Vector3::zero());
    ui.Step();
    EXPECT_EQ(inner->transform()->localPosition(), Vector3(-512.0f, 384.0f, 0.0f) * (720.0f / 768.0f));

    // Switched off, it leaves its object where it is.
    corner->enabled(false);
    topLeft->transform()->localPosition(Vector3(1.0f, 2.0f, 0.0f));
    ui.Step();
    EXPECT_EQ(topLeft->transform()->localPosition(), Vector3(1.0f, 2.0f, 0.0f));
}

TEST(UIWidget, PivotChangeKeepsTheRectangleAndAlphaMultipliesDown)
{
    UIScene ui;
    GameObject* go = ui.Plain("W");
    auto* w = go->AddComponent<UIWidget>();
    w->SetDimensions(100, 50);
    const UICorners before = w->worldCorners();
    w->pivot(UIPivot::TopLeft);
    // The transform moves by half the size, -100 / 2 and 50 / 2, to stand on the new pivot. The
    // corner compared below shows that the rectangle itself did not move with it.
    EXPECT_NEAR(go->transform()->localPosition().x, -50.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localPosition().y, 25.0f, 1e-3f);
    EXPECT_NEAR(w->worldCorners()[0].x, before[0].x, 1e-6f);

    GameObject* screen = ui.Plain("Screen");
    screen->AddComponent<UIPanel>()->alpha(0.5f);
    GameObject* group = ui.Plain("Group", screen);
    auto* parent = group->AddComponent<UIWidget>();
    parent->alpha(0.5f);
    GameObject* leaf = ui.Plain("Leaf", group);
    auto* child = leaf->AddComponent<UIWidget>();
    child->alpha(0.8f);
    // Panel 0.5 * parent 0.5 * own 0.8 = 0.2. No step runs in this test, so the product has to be
    // current right after the setters.
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
    EXPECT_TRUE(child->isVisible());
    parent->alpha(0.0f);
    // The child's own alpha is still 0.8; the zero of its parent is enough to hide it.
    EXPECT_FALSE(child->isVisible());
}

TEST(UILabel, MeasuresTextWithoutCodesAndFitsItToTheRectangle)
{
    UIScene ui;
    auto* label = ui.Plain("Label")->AddComponent<UILabel>();
    label->fontSize(20);
    label->overflowMethod(UILabel::Overflow::ResizeFreely);
    label->text("[FF0000]99[-] kills");
    EXPECT_EQ(label->printedText(), "99 kills");
    // Eight printed characters at 10 pixels each; the colour codes take no width.
    EXPECT_EQ(label->width(), 80);
    EXPECT_EQ(label->height(), 20);
    const auto runs = label->runs();
    // One run is the red "99", the other the rest after the closing code. The assert stops the
    // test before runs[0] could be read from an empty list.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, Color::red());

    // Clamp: two lines of 20 fit in 45 pixels with 2 pixels between lines.
    label->overflowMethod(UILabel::Overflow::ClampContent);
    label->spacingY(2);
    // The size is set only after ResizeFreely is left, since that mode takes the size from the
    // text.
    label->SetDimensions(100, 45);
    label->text("one two three four five six");
    // A line holds 100 / 10 = 10 characters, so "three four" just fits and "one two three" does
    // not. Two lines need 20 + 2 + 20 = 42 of the 45 pixels and a third would need 64, so "five
    // six" is dropped and fits() is false.
    EXPECT_EQ(label->printedLines(), (std::vector<std::string>{"one two", "three four"}));
    EXPECT_FALSE(label->fits());

    // Shrink: the font gets smaller until everything fits.
    label->overflowMethod(UILabel::Overflow::ShrinkContent);
    EXPECT_TRUE(label->fits());
    EXPECT_LT(label->finalFontSize(), 20);
    EXPECT_LE(label->printedSize().y, 45.0f);

    // Resize height: wraps to the width, grows down.
    label->overflowMethod(UILabel::Overflow::ResizeHeight);
    // The width is still 100, so the words wrap to three lines with two gaps between them: 64
    // pixels, past the 45 set before.
    EXPECT_EQ(label->height(), 20 * 3 + 2 * 2);

    // The touch area follows the text.
    GameObject* go = label->gameObject();
    auto* box = go->AddComponent<UIBoxCollider>();
    label->autoResizeBoxCollider = true;
    label->overflowMethod(UILabel::Overflow::ResizeFreely);
    label->text("OK");
    // Two characters of 10 pixels on one line of 20. The box follows although only the label was
    // changed.
    EXPECT_EQ(box->size, Vector3(20.0f, 20.0f, 0.0f));
}

TEST(UISprite, LooksSpritesUpInItsAtlasAndTakesTheirSize)
{
    // The content root has to be in place before the atlas is looked up by its path.
    ScopedContentRoot content(SP_FIXTURES_DIR "/ui");
    UIScene ui;
    auto* sprite = ui.Plain("Icon")->AddComponent<UISprite>();
    sprite->atlas("Atlas/Buttons");
    sprite->spriteName("btn_green");
    EXPECT_TRUE(sprite->isValid());
    EXPECT_TRUE(sprite->HasSprite("Icon_Gold0"));
    EXPECT_FALSE(sprite->HasSprite("Icon_Money0"));
    sprite->gameObject()->transform()->localPosition(Vector3(10.4f, -3.6f, 0.0f));
    // Takes the sprite's size from the atlas and rounds the position to whole pixels, 10.4 to 10
    // and -3.6 to -4.
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 124);
    EXPECT_EQ(sprite->height(), 50);
    EXPECT_EQ(sprite->gameObject()->transform()->localPosition(), Vector3(10.0f, -4.0f, 0.0f));

    sprite->spriteName("missing");
    EXPECT_FALSE(sprite->isValid());
    sprite->MakePixelPerfect(); // keeps its size
    EXPECT_EQ(sprite->width(), 124);

    sprite->fillAmount(1.5f);
    // Amounts outside 0 to 1 are clamped to the nearer end.
    EXPECT_EQ(sprite->fillAmount(), 1.0f);
    sprite->fillAmount(-1.0f);
    EXPECT_EQ(sprite->fillAmount(), 0.0f);

    auto* orphan = ui.Plain("Orphan")->AddComponent<UISprite>();
    orphan->spriteName("btn_green");
    EXPECT_FALSE(orphan->isValid()); // no atlas
}

TEST(UIGrid, RepositionLaysChildrenOutAndSkipsHiddenOnes)
{
    UIScene ui;
    GameObject* list = ui.Plain("List");
    auto* grid = list->AddComponent<UIGrid>();
    grid->cellWidth = 245.0f;
    grid->cellHeight = 100.0f;
    grid->maxPerLine = 2;
    grid->sorting = UIGrid::Sorting::Alphabetic;
    // Created out of order, so that only sorting by name can give the places below. The z of -1
    // shows that a layout leaves depth alone.
    for (const char* name : {"c", "a", "d", "b"})
        ui.Plain(name, list)->transform()->localPosition(Vector3(0.0f, 0.0f, -1.0f));
    ui.Step(); // the first frame lays out
    auto at = [&](const char* name) { return list->transform()->Find(name)->localPosition(); };
    EXPECT_EQ(at("a"), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(at("b"), Vector3(245.0f, 0.0f, -1.0f));
    // Cell i of the sorted list goes to column i % 2 and row i / 2; "c" is the third, so column 0
    // and row 1, at y -100.
    EXPECT_EQ(at("c"), Vector3(0.0f, -100.0f, -1.0f));
    EXPECT_EQ(at("d"), Vector3(245.0f, -100.0f, -1.0f));

    // Hide one and ask for a layout on the next frame.
    grid->hideInactive = true;
    list->transform()->Find("a")->gameObject()->SetActive(false);
    int repositions = 0;
    // Set after the first layout, so that one is not counted.
    grid->onReposition = [&] { ++repositions; };
    grid->repositionNow(true);
    // The request only marks the grid: nothing has moved until the next step.
    EXPECT_EQ(at("b"), Vector3(245.0f, 0.0f, -1.0f));
    ui.Step();
    // Without "a" the order is b, c, d, so "b" takes the first cell and "d" starts the second row.
    EXPECT_EQ(at("b"), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(at("d"), Vector3(0.0f, -100.0f, -1.0f));
    ui.Step();
    // The second step lays nothing out, because the first one used up the request.
    EXPECT_EQ(repositions, 1);
}

TEST(UITable, ColumnsAndRowsTakeTheirLargestCells)
{
    UIScene ui;
    GameObject* table = ui.Plain("Table");
    auto* layout = table->AddComponent<UITable>();
    layout->columns = 2;
    layout->padding = Vector2(5.0f, 5.0f);
    auto cell = [&](const char* name, int w, int h) {
        GameObject* go = ui.Plain(name, table);
        auto* widget = go->AddComponent<UIWidget>();
        // With a top left pivot a cell's position is its own corner, so the padding can be read
        // straight from the numbers below.
        widget->rawPivot(UIPivot::TopLeft);
        widget->SetDimensions(w, h);
        return go;
    };
    GameObject* a = cell("A", 100, 40);
    GameObject* b = cell("B", 60, 80);
    GameObject* c = cell("C", 120, 30);
    layout->Reposition();
    EXPECT_EQ(a->transform()->localPosition(), Vector3(5.0f, -5.0f, 0.0f));
    // The first column is as wide as C (120) plus padding on both sides.
    EXPECT_EQ(b->transform()->localPosition(), Vector3(135.0f, -5.0f, 0.0f));
    // The first row is as tall as B (80).
    EXPECT_EQ(c->transform()->localPosition(), Vector3(5.0f, -95.0f, 0.0f));
}

} // namespace engine
