/*
 * Exercises the UI controls from the outside: objects are built in a UIScene, touched, and judged
 * by the state and callbacks that result. Every test makes its own scene, so nothing carries over
 * between them. Input goes in by two routes: the UICamera tap and drag helpers, whose effects are
 * checked straight after the call, and the world's input queue, whose events are checked after a
 * Step. Callbacks are recorded in local counters and lists, or in a Receiver when a control sends
 * a named message to another object. Tests that load atlases or templates first point the content
 * root at the fixtures.
 */
#include "UITestScene.h"

#include "engine/resources/Resources.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"

#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace engine {

using testing::UIScene;

namespace {

// Answers the messages a template binds, counting them.
class Receiver : public Component
{
public:
    // Names in order of arrival with repeats kept, so one comparison checks both the order and the
    // number of messages.
    std::vector<std::string> got;
    // With no names nothing is registered here, and a test can add its own handler through
    // RegisterMessage, as the "OnClose" one does.
    explicit Receiver(std::vector<std::string> names = {})
    {
        // The name is captured by value because the handler outlives the loop variable it came
        // from.
        for (const std::string& name : names)
            RegisterMessage(name, [this, name](const MessageArg&) { got.push_back(name); });
    }
};

} // namespace

TEST(UIButton, ClickRunsHandlersOnlyWhileEnabled)
{
    UIScene ui;
    GameObject* go = ui.Touchable("BtnOK", 0, 0, 100, 50, 1);
    auto* button = go->AddComponent<UIButton>();
    GameObject* screen = ui.Plain("Screen");
    auto* receiver = screen->AddComponent<Receiver>(std::vector<std::string>{"OnBtnOK"});
    int clicks = 0;
    UIEvents::Add(button->onClick, [&] {
        ++clicks;
        // The static current pointer names the running button while its handlers run, and is null
        // again after the tap.
        EXPECT_EQ(UIButton::current, button);
    });
    UIEvents::Add(button->onClick, screen, "OnBtnOK");
    UIEvents::Add(button->onClick, screen, "OnBtnOK"); // the same binding is kept once
    ui.Step();
    EXPECT_TRUE(UICamera::TapObject("BtnOK"));
    EXPECT_EQ(clicks, 1);
    // A single entry although the binding was added twice. Were duplicates kept, one tap would
    // record two.
    EXPECT_EQ(receiver->got, std::vector<std::string>{"OnBtnOK"});
    EXPECT_EQ(UIButton::current, nullptr);

    // Disabled: the collider is off, so the tap reaches nothing and runs nothing.
    button->isEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    // Enabling and disabling work through the collider, which is why the next tap finds no target
    // and returns false.
    EXPECT_FALSE(go->GetComponent<UIBoxCollider>()->enabled());
    EXPECT_FALSE(UICamera::TapObject("BtnOK"));
    EXPECT_EQ(clicks, 1);
    button->isEnabled(true);
    EXPECT_TRUE(UICamera::TapObject("BtnOK"));
    EXPECT_EQ(clicks, 2);
}

TEST(UIButton, MessagesAndListenersBindTouchesToOtherObjects)
{
    UIScene ui;
    GameObject* screen = ui.Plain("Screen");
    auto* receiver = screen->AddComponent<Receiver>(std::vector<std::string>{"OnTapMap", "OnPressMap"});
    GameObject* map = ui.Touchable("Map", 0, 0, 400, 400, 1);
    auto* onClick = map->AddComponent<UIButtonMessage>();
    onClick->target = screen;
    // The trigger stays at its default here, and the expected messages show that this means a
    // click.
    onClick->functionName = "OnTapMap";
    auto* onPress = map->AddComponent<UIButtonMessage>();
    onPress->target = screen;
    onPress->functionName = "OnPressMap";
    onPress->trigger = UIButtonMessage::Trigger::OnPress;
    std::vector<std::string> heard;
    UIEventListener* listener = UIEventListener::Get(map);
    // A second Get hands back the listener already on the object, so callbacks set through either
    // pointer land in the same place.
    EXPECT_EQ(UIEventListener::Get(map), listener);
    listener->onClick = [&](GameObject* go) { heard.push_back("click " + go->name()); };
    listener->onPress = [&](GameObject*, bool down) { heard.push_back(down ? "down" : "up"); };
    ui.Step();
    ui.world.inputQueue().Tap(UIScene::Screen(0, 0));
    ui.Step(2);
    ui.world.inputQueue().Tap(UIScene::Screen(5, 5)); // a quick second tap: a double click too
    ui.Step(2);
    // One OnPressMap per tap: this trigger sends on the way down and not on release, while the
    // listener below hears both "down" and "up".
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"OnPressMap", "OnTapMap", "OnPressMap", "OnTapMap"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click Map", "down", "up", "click Map"}));
    // Two taps make one double click, reported on the second tap in addition to its ordinary
    // click.
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "Map.OnDoubleClick"), 1);
}

TEST(UIButton, HandlersMayDestroyTheButtonTheyRunFor)
{
    UIScene ui;
    GameObject* go = ui.Touchable("Close", 0, 0, 100, 50, 1);
    auto* button = go->AddComponent<UIButton>();
    int after = 0;
    // The first handler destroys the object that owns the onClick list being run. The second must
    // still run, so the dispatch cannot depend on the button staying alive.
    UIEvents::Add(
        button->onClick, [&] { ui.world.DestroyImmediate(go); }, true);
    UIEvents::Add(
        button->onClick, [&] { ++after; }, true);
    ui.Step();
    ui.world.inputQueue().Tap(UIScene::Screen(0, 0));
    ui.Step(2);
    EXPECT_EQ(ui.world.FindObject("Close"), nullptr);
    EXPECT_EQ(after, 1); // the handlers of that click still all ran
    // The camera remembers what it last hit, and after the destruction that must read as empty,
    // not as a pointer to the dead object.
    EXPECT_FALSE(UICamera::lastHit);
}

// A message that reaches the button's own object again under the same name (its target is itself)
// is passed on once, not round and round until the stack runs out; a button whose handler
// destroys it while its message is on the way leaves nothing behind.
TEST(UIButton, AMessageSentBackToItsOwnButtonIsNotPassedAgain)
{
    UIScene ui;
    GameObject* cell = ui.Touchable("Cell", 0, 0, 100, 50, 1);
    auto* receiver = cell->AddComponent<Receiver>(std::vector<std::string>{"OnClick"});
    auto* message = cell->AddComponent<UIButtonMessage>();
    // Target and sender are the same object and the function has the name of the click message
    // itself, which is the set-up that could recurse without end.
    message->target = cell;
    message->functionName = "OnClick";
    GameObject* close = ui.Touchable("Close", 300, 0, 100, 50, 1);
    GameObject* screen = ui.Plain("Screen");
    // This handler runs while the Close button is still sending its message, so the sender
    // disappears in the middle of its own call.
    screen->AddComponent<Receiver>()->RegisterMessage("OnClose", [&](const MessageArg&) { ui.world.DestroyImmediate(close); });
    auto* closing = close->AddComponent<UIButtonMessage>();
    closing->target = screen;
    closing->functionName = "OnClose";
    ui.Step();
    EXPECT_TRUE(UICamera::TapObject("Cell"));
    // The tap itself, and the button's message once.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"OnClick", "OnClick"}));
    EXPECT_TRUE(UICamera::TapObject("Cell"));
    // Two more for the second tap, 2 + 2 = 4: the block on passing the message again lasts for one
    // delivery and does not silence later taps.
    EXPECT_EQ(receiver->got.size(), 4u);
    // The tap still counts as delivered although its object is gone by the time the call returns.
    EXPECT_TRUE(UICamera::TapObject("Close"));
    EXPECT_EQ(ui.world.FindObject("Close"), nullptr);
}

TEST(UIButton, PressAndHoverLooksTintAndScaleTheTarget)
{
    // Declared before the scene, so it is destroyed after it and the fixture root stays in force
    // for the scene's whole life.
    ScopedContentRoot content(SP_FIXTURES_DIR "/ui");
    UIScene ui;
    GameObject* go = ui.Plain("Btn");
    auto* sprite = go->AddComponent<UISprite>();
    sprite->atlas("Atlas/Buttons");
    sprite->spriteName("btn_green");
    sprite->SetDimensions(100, 50);
    // Plain objects get no collider from this test's helper call, so one is added in the sprite's
    // size to make the button touchable.
    go->AddComponent<UIBoxCollider>()->size = Vector3(100.0f, 50.0f, 0.0f);
    auto* button = go->AddComponent<UIButton>();
    button->pressedSprite = "btn_gray";
    button->duration = 0.25f;
    auto* scale = go->AddComponent<UIButtonScale>();
    scale->duration = 0.25f;
    ui.Step();

    ui.world.inputQueue().TouchDown(0, UIScene::Screen(0, 0));
    // Three steps have to outlast the 0.25 transitions, because the checks below compare with the
    // exact end values.
    ui.Step(3);
    EXPECT_EQ(button->state(), UIButtonColor::State::Pressed);
    EXPECT_EQ(sprite->spriteName(), "btn_gray");
    EXPECT_EQ(sprite->color(), button->pressed);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.05f, 1.05f, 1.05f));

    ui.world.inputQueue().TouchUp(0, UIScene::Screen(0, 0));
    ui.Step(3);
    EXPECT_EQ(button->state(), UIButtonColor::State::Normal);
    // The normal sprite name was not set on the button, so it must have been remembered from the
    // sprite before the pressed one replaced it.
    EXPECT_EQ(sprite->spriteName(), "btn_green");
    EXPECT_EQ(sprite->color(), Color::white());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());

    // The mouse over it shows the hover look.
    ui.world.inputQueue().MouseMove(UIScene::Screen(400, 0));
    // The mouse first rests at x = 400, well outside the button's half width of 50, so the next
    // move is a real entry.
    ui.Step();
    ui.world.inputQueue().MouseMove(UIScene::Screen(0, 0));
    ui.Step(3);
    EXPECT_EQ(button->state(), UIButtonColor::State::Hover);
    EXPECT_EQ(sprite->color(), button->hover);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.1f, 1.1f, 1.1f));

    // The mouse is still over the button here, so the disabled look has to win over the hover
    // look.
    button->isEnabled(false);
    ui.Step(3);
    EXPECT_EQ(sprite->color(), button->disabledColor);
}

TEST(UIToggle, GroupsKeepOneOptionOnAndReportChanges)
{
    UIScene ui;
    std::vector<UIToggle*> options;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Type" + std::to_string(i + 1);
        GameObject* go = ui.Touchable(name, static_cast<float>(i) * 150.0f, 0, 100, 100, 1);
        auto* toggle = go->AddComponent<UIToggle>();
        // Sharing a non-zero group number is what ties the three together; the check box further
        // down sets no group and flips alone.
        toggle->group = 7;
        toggle->startsActive = i == 0;
        // The toggle and name are loop locals and are captured by value; the list of changes lives
        // as long as the test and is captured by reference.
        UIEvents::Add(toggle->onChange, [&changes, toggle, name] {
            EXPECT_EQ(UIToggle::current, toggle);
            changes.push_back(name + (toggle->value() ? "+" : "-"));
        });
        options.push_back(toggle);
    }
    ui.Step(); // the first frame applies the starting values and reports each of them
    EXPECT_EQ(changes, (std::vector<std::string>{"Type1+", "Type2-", "Type3-"}));
    EXPECT_EQ(UIToggle::GetActiveToggle(7), options[0]);

    changes.clear();
    EXPECT_TRUE(UICamera::TapObject("Type3"));
    // The option losing its place reports "-" before the chosen one reports "+". Type2 was off
    // already and reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Type1-", "Type3+"}));
    EXPECT_EQ(UIToggle::GetActiveToggle(7), options[2]);

    // Clicking the chosen option keeps it; with optionCanBeNone it turns off.
    changes.clear();
    EXPECT_TRUE(UICamera::TapObject("Type3"));
    EXPECT_TRUE(options[2]->value());
    EXPECT_TRUE(changes.empty());
    options[2]->optionCanBeNone = true;
    EXPECT_TRUE(UICamera::TapObject("Type3"));
    EXPECT_FALSE(options[2]->value());
    // Once the last option is off, the group has no active toggle and the lookup gives null.
    EXPECT_EQ(UIToggle::GetActiveToggle(7), nullptr);

    // A plain check box flips both ways; its active sprite shows the state.
    GameObject* box = ui.Touchable("Check", 0, -200, 50, 50, 1);
    GameObject* mark = ui.Plain("Mark", box);
    auto* markWidget = mark->AddComponent<UIWidget>();
    auto* check = box->AddComponent<UIToggle>();
    check->activeSprite = markWidget;
    // No Step follows the tap below, so the mark's alpha has to reach its end value at once
    // instead of fading.
    check->instantTween = true;
    ui.Step();
    EXPECT_EQ(markWidget->alpha(), 0.0f);
    EXPECT_TRUE(UICamera::TapObject("Check"));
    EXPECT_TRUE(check->value());
    EXPECT_EQ(markWidget->alpha(), 1.0f);
    EXPECT_TRUE(UICamera::TapObject("Check"));
    EXPECT_FALSE(check->value());
}

TEST(UISlider, PressesAndDragsSetTheValueAndRunChangeHandlers)
{
    UIScene ui;
    GameObject* slider = ui.Touchable("Slider", 0, 0, 400, 40, 1);
    auto* bar = slider->AddComponent<UISlider>();
    // The background gives the bar its range: 400 wide about 0 runs from -200 to 200, so value =
    // (x + 200) / 400.
    bar->backgroundWidget = slider->GetComponent<UIWidget>();
    GameObject* fg = ui.Plain("Fill", slider);
    auto* fill = fg->AddComponent<UISprite>();
    fill->type = UISprite::Type::Filled;
    fill->fillDirection = UISprite::FillDirection::Horizontal;
    bar->foregroundWidget = fill;
    // Depth 5 puts the thumb above the bar's 1, so a touch where they overlap goes to the thumb.
    GameObject* thumb = ui.Touchable("Thumb", 0, 0, 40, 40, 5, slider);
    bar->thumb = thumb->transform();
    std::vector<float> seen;
    UIEvents::Add(bar->onChange, [&] {
        EXPECT_EQ(UIProgressBar::current, bar);
        seen.push_back(bar->value());
    });
    bar->value(0.5f);
    ui.Step();
    // The value set before the first Step is reported exactly once.
    EXPECT_EQ(seen, std::vector<float>{0.5f});
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_NEAR(thumb->transform()->localPosition().x, 0.0f, 1e-3f);

    // A press on the bar jumps to the point; a drag follows the finger.
    ui.world.inputQueue().TouchDown(0, UIScene::Screen(-100, 0));
    ui.Step();
    // (-100 + 200) / 400 = 0.25; the move to x = 100 below gives 300 / 400 = 0.75 in the same way.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_NEAR(thumb->transform()->localPosition().x, -100.0f, 1e-3f);
    ui.world.inputQueue().TouchMove(0, UIScene::Screen(100, 0));
    ui.Step();
    ui.world.inputQueue().TouchUp(0, UIScene::Screen(100, 0));
    ui.Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);

    // Pressing the thumb off its centre does not jump; dragging moves by the drag.
    seen.clear();
    // The thumb stands at 100 and is 40 wide, so it covers 80 to 120 and x = 110 grabs it 10 off
    // its centre.
    ui.world.inputQueue().TouchDown(1, UIScene::Screen(110, 0));
    ui.Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    EXPECT_TRUE(seen.empty());
    ui.world.inputQueue().TouchMove(1, UIScene::Screen(10, 0));
    ui.Step();
    ui.world.inputQueue().TouchUp(1, UIScene::Screen(10, 0));
    ui.Step();
    // The drag of -100 is a quarter of 400, so 0.75 - 0.25 = 0.5. Jumping to the finger would give
    // 210 / 400 = 0.525, so the grab offset must be kept.
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    // Out of range values are kept within 0..1; steps snap; unchanged values run nothing.
    seen.clear();
    bar->value(1.7f);
    bar->value(1.0f);
    // 1.7 is clamped to 1 and reported; setting 1.0 afterwards changes nothing, so there is one
    // entry, not two.
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    bar->numberOfSteps = 5;
    bar->value(0.3f);
    // Five steps mean the stops 0, 0.25, 0.5, 0.75 and 1; 0.3 lies nearest to 0.25.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST(UIProgressBar, PlainForegroundDrawsPartOfItself)
{
    UIScene ui;
    GameObject* go = ui.Plain("Health");
    auto* bar = go->AddComponent<UIProgressBar>();
    // A plain widget has no fill amount as the slider's sprite does, so the bar shows its value by
    // narrowing the widget's drawRegion.
    auto* fg = ui.Plain("Fg", go)->AddComponent<UIWidget>();
    bar->foregroundWidget = fg;
    bar->fillDirection = UIProgressBar::FillDirection::RightToLeft;
    bar->value(0.25f);
    // The region holds left, bottom, right, top as fractions. Filling from the right, a quarter
    // runs from 1 - 0.25 = 0.75 to 1.
    EXPECT_EQ(fg->drawRegion, Vector4(0.75f, 0.0f, 1.0f, 1.0f));
    bar->fillDirection = UIProgressBar::FillDirection::BottomToTop;
    // The direction is a plain field and the value has not changed, so the new direction needs an
    // explicit update to show.
    bar->ForceUpdate();
    EXPECT_EQ(fg->drawRegion, Vector4(0.0f, 0.0f, 1.0f, 0.25f));
}

TEST(UIScrollBar, ItsThumbIsTheVisibleShareLongAndStandsAtTheScrollPosition)
{
    UIScene ui;
    GameObject* go = ui.Plain("Bar");
    auto* back = go->AddComponent<UIWidget>();
    back->SetDimensions(400, 8);
    auto* thumb = ui.Plain("Thumb", go)->AddComponent<UIWidget>();
    thumb->SetDimensions(300, 8);
    auto* bar = go->AddComponent<UIScrollBar>();
    bar->backgroundWidget = back;
    bar->foregroundWidget = thumb;
    bar->barSize(0.4f);
    const struct
    {
        // The thumb keeps its middle pivot in these cases, so its local x is its centre. With 160
        // of 400 covered it travels 240, giving -120 + 240 * value; 0.25 gives -60.
        float value, centre;
    } cases[] = {{0.0f, -120.0f}, {0.5f, 0.0f}, {1.0f, 120.0f}, {0.25f, -60.0f}};
    for (const auto& c : cases) {
        bar->value(c.value);
        // 0.4 * 400 = 160 at every scroll position; the width of 300 set above is replaced.
        EXPECT_EQ(thumb->width(), 160) << c.value;
        EXPECT_NEAR(thumb->transform()->localPosition().x, c.centre, 1e-3f) << c.value;
        EXPECT_EQ(thumb->drawRegion, Vector4(0.0f, 0.0f, 1.0f, 1.0f)) << "the whole thumb is drawn";
    }
    // A left-pivoted thumb stands at its left end; a content that fits fills the bar.
    thumb->pivot(UIPivot::Left);
    bar->barSize(1.0f);
    EXPECT_EQ(thumb->width(), 400);
    // With the pivot at the left the position names the left end, and a full-length thumb starts
    // at the bar's left edge, -400 / 2.
    EXPECT_NEAR(thumb->transform()->localPosition().x, -200.0f, 1e-3f);
}

TEST(UIScrollView, DraggingRowsScrollsWithinTheContent)
{
    UIScene ui;
    GameObject* view = ui.Plain("Scroll");
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::ConstrainButDontClip;
    // Centre x, centre y, width, height: the window spans x from -200 to 200.
    panel->baseClipRegion = Vector4(0.0f, 0.0f, 400.0f, 200.0f);
    auto* scroll = view->AddComponent<UIScrollView>();
    scroll->movement = UIScrollView::Movement::Horizontal;
    // The positions are checked right after each drag without a Step, so nothing may go on moving
    // the content afterwards.
    scroll->dragEffect = UIScrollView::DragEffect::None;
    GameObject* barObject = ui.Plain("Bar");
    auto* bar = barObject->AddComponent<UIScrollBar>();
    scroll->horizontalScrollBar = bar;
    // Five rows of 200 side by side: 1000 wide, the window 400.
    for (int i = 0; i < 5; ++i) {
        // Row centres run from -100 to 700, so the content spans -200 to 800 and its left edge
        // meets the window's left edge at offset 0.
        GameObject* row =
            ui.Touchable("Row" + std::to_string(i), -100.0f + 200.0f * static_cast<float>(i), 0, 200, 200, 1, view);
        // The touch lands on a row, not on the view, so the row needs this component to hand its
        // drags on.
        row->AddComponent<UIDragScrollView>();
    }
    ui.Step();
    scroll->ResetPosition();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    // The visible share: window 400 / content 1000 = 0.4.
    EXPECT_NEAR(bar->barSize(), 0.4f, 1e-4f);

    // Drag left by 300: the content moves 300 left, the window shows its middle.
    EXPECT_TRUE(UICamera::DragObject(view->transform()->Find("Row1")->gameObject(), Vector2(-300.0f, 0.0f), 3));
    EXPECT_NEAR(view->transform()->localPosition().x, -300.0f, 1e-3f);
    // The panel sits on the object that moves, so its clip offset must move the opposite way to
    // hold the window still: -300 + 300 = 0.
    EXPECT_NEAR(panel->clipOffset().x, 300.0f, 1e-3f);
    // The content can scroll 1000 - 400 = 600, and 300 / 600 = 0.5.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);

    // Dragging far past the end stops at the end.
    EXPECT_TRUE(UICamera::DragObject(view->transform()->Find("Row3")->gameObject(), Vector2(-900.0f, 0.0f), 3));
    // Unlimited, the drag would end at -300 - 900 = -1200; it stops at the full scroll distance of
    // 600.
    EXPECT_NEAR(view->transform()->localPosition().x, -600.0f, 1e-3f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-3f);

    // The scroll bar moves the content too.
    bar->value(0.0f);
    EXPECT_NEAR(view->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(panel->clipOffset().x, 0.0f, 1e-3f);
}

TEST(UIInput, TouchSelectsAndTypedTextIsValidatedAndLimited)
{
    UIScene ui;
    GameObject* field = ui.Touchable("GiftCode", 0, 0, 300, 60, 1);
    GameObject* labelObject = ui.Plain("Label", field);
    auto* label = labelObject->AddComponent<UILabel>();
    label->text("Enter code");
    auto* input = field->AddComponent<UIInput>();
    input->label = label;
    input->defaultText("Enter code");
    input->validation = UIInput::Validation::Alphanumeric;
    input->characterLimit = 6;
    int changes = 0, submits = 0;
    UIEvents::Add(input->onChange, [&] { ++changes; });
    UIEvents::Add(input->onSubmit, [&] {
        ++submits;
        EXPECT_EQ(UIInput::current, input);
    });
    ui.Step();
    EXPECT_TRUE(UICamera::TapObject("GiftCode"));
    EXPECT_TRUE(input->isSelected());
    input->Insert("ab-c d12345");
    // Validation comes before the limit: without "-" and the space the text is "abcd12345", then
    // cut to 6. Counting the raw characters would leave just "abcd".
    EXPECT_EQ(input->value(), "abcd12");
    EXPECT_EQ(label->text(), "abcd12");
    input->Backspace();
    EXPECT_EQ(input->value(), "abcd1");
    // The whole insertion is one change, however many characters it brings, and the backspace is
    // the second.
    EXPECT_EQ(changes, 2);
    input->Submit();
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(input->isSelected());
    input->value("");
    // Empty and no longer selected, the field shows its default text again.
    EXPECT_EQ(label->text(), "Enter code");

    struct Case
    {
        UIInput::Validation validation;
        const char* typed;
        const char* kept;
    };
    // The cases show rules that depend on position as well as on character: a minus counts only in
    // front, a second dot is dropped, user names turn to lower case, and names get capitals at
    // word starts and single spaces.
    const Case cases[] = {
        {UIInput::Validation::Integer, "-12-3a", "-123"},   {UIInput::Validation::Float, "1.2.5-", "1.25"},
        {UIInput::Validation::Username, "Bob_99", "bob99"}, {UIInput::Validation::Name, "jOHN  o'neil", "John O'neil"},
        {UIInput::Validation::Filename, "a/b:c", "abc"},
    };
    // Zero means no limit; the old limit of 6 would cut "John O'neil", which has 11 characters.
    input->characterLimit = 0;
    for (const Case& c : cases) {
        input->validation = c.validation;
        // Insert adds to the text already there, so the previous case must be cleared out first.
        input->value("");
        input->Insert(c.typed);
        EXPECT_EQ(input->value(), c.kept) << c.typed;
    }
    input->inputType = UIInput::InputType::Password;
    input->validation = UIInput::Validation::None;
    input->value("secret");
    // One asterisk per character of the value; the label does not show the typed text.
    EXPECT_EQ(label->text(), "******");
}

TEST(UITemplates, WidgetsBuildFromTemplatesWithBoundHandlers)
{
    ScopedContentRoot content(SP_FIXTURES_DIR "/ui");
    UIScene ui;
    auto source = Template::Load("Prefab/Dialog");
    ASSERT_NE(source, nullptr);
    GameObject* dialog = Instantiate(source, ui.root->transform());
    ASSERT_NE(dialog, nullptr);
    // Added before the first Step so that it is there to hear the toggle report its starting
    // value.
    auto* receiver = dialog->AddComponent<Receiver>(std::vector<std::string>{"OnBtnYes", "OnSoundChanged", "OnOpened"});

    auto* panel = dialog->GetComponent<UIPanel>();
    EXPECT_EQ(panel->depth(), 3);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
    auto* title = dialog->transform()->Find("Title")->gameObject()->GetComponent<UILabel>();
    EXPECT_EQ(title->printedText(), "Gold pack");
    EXPECT_EQ(title->width(), 90);
    auto* sprite = dialog->transform()->Find("BtnYes")->gameObject()->GetComponent<UISprite>();
    EXPECT_TRUE(sprite->isValid());
    // Panel depth 3 * 1000 plus 4 within the panel, so a widget of a higher panel is hit first.
    EXPECT_EQ(sprite->raycastDepth(), 3004);

    ui.Step();
    // The backdrop is anchored to the dialog's panel, which shows the whole camera view.
    auto* backdrop = dialog->transform()->Find("Backdrop")->gameObject()->GetComponent<UIWidget>();
    EXPECT_EQ(backdrop->width(), 1260);
    EXPECT_EQ(backdrop->height(), 360);

    EXPECT_TRUE(UICamera::TapObject("BtnYes"));
    EXPECT_TRUE(UICamera::TapObject("Sound"));
    // The first OnSoundChanged is the toggle's starting value from the Step above; the other two
    // entries come from the two taps.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"OnSoundChanged", "OnBtnYes", "OnSoundChanged"}));

    // The template's group-1 tween plays and calls back on its end.
    UITweener::ResetAndPlayGroup(*dialog, 1);
    // The reset applies the tween's start value at once, before any Step has moved it.
    EXPECT_EQ(dialog->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    ui.Step(3);
    EXPECT_EQ(dialog->transform()->localScale(), Vector3::one());
    EXPECT_EQ(receiver->got.back(), "OnOpened");

    // A copy of the built screen routes touches like the original (its components were copied
    // with their message handlers).
    GameObject* copy = Instantiate(*dialog, ui.root->transform());
    copy->transform()->localPosition(Vector3(0.0f, -1000.0f, 0.0f));
    ui.Step();
    auto* copiedToggle = copy->transform()->Find("Sound")->gameObject()->GetComponent<UIToggle>();
    const bool before = copiedToggle->value();
    // Both dialogs now hold an object named "Sound", so the tap is given the object itself and not
    // a name that would fit either.
    EXPECT_TRUE(UICamera::Tap(copiedToggle->gameObject()));
    EXPECT_NE(copiedToggle->value(), before);
}

} // namespace engine
