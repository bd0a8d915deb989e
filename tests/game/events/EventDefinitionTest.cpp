/*
 * Checks how an event definition in JSON becomes the static event settings, and how those settings
 * then drive the event windows, the saved-progress keys and the colours shown in play. Most tests
 * feed a text to LoadConfigText and read the statics back, covering omitted keys, loose value
 * formats, broken dates and the shipped definition. The rest cover the server and local time
 * windows and the splitting of compound reward ids. Because the settings are shared by the whole
 * program, the fixture holds a guard that copies them before a test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "game/battle/ShotPopup.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/results/Gift.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// The settings a test changes, put back afterwards: the rest of the program's tests run with the
// built-in event.
class EventStaticsGuard
{
public:
    EventStaticsGuard()
        : form(EventStatics::Form), name(EventStatics::currentEventCodeName),
          number(EventStatics::currentEventCodeNumer), monkey(EventStatics::currentMonkeyEventCodeNumer),
          fullUi(EventStatics::FULL_UI), boss(EventStatics::EVENT_BOSS_CHALLENGE),
          equip(EventStatics::EVENT_EQUIP_FOR_ZOMBIE), skin(EventStatics::EVENT_SKIN_FOR_ZOMBIE),
          hat(EventStatics::eventHatEquip), pumpkin(EventStatics::PERCENT_PUMPKIN),
          colour1(EventStatics::eventItemEffectColor1), colour2(EventStatics::eventItemEffectColor2),
          colour3(EventStatics::eventItemEffectColor3), start(EventStatics::s_mStartEventTime),
          end(EventStatics::s_mEndEventTime), weeks(EventStatics::miniEventInfos)
    {}
    // The copied settings go back first. The server flags are then switched off and the server
    // time reset, rather than restored to earlier values.
    ~EventStaticsGuard()
    {
        EventStatics::Form = form;
        EventStatics::currentEventCodeName = name;
        EventStatics::currentEventCodeNumer = number;
        EventStatics::currentMonkeyEventCodeNumer = monkey;
        EventStatics::FULL_UI = fullUi;
        EventStatics::EVENT_BOSS_CHALLENGE = boss;
        EventStatics::EVENT_EQUIP_FOR_ZOMBIE = equip;
        EventStatics::EVENT_SKIN_FOR_ZOMBIE = skin;
        EventStatics::eventHatEquip = hat;
        EventStatics::PERCENT_PUMPKIN = pumpkin;
        EventStatics::eventItemEffectColor1 = colour1;
        EventStatics::eventItemEffectColor2 = colour2;
        EventStatics::eventItemEffectColor3 = colour3;
        EventStatics::s_mStartEventTime = start;
        EventStatics::s_mEndEventTime = end;
        EventStatics::miniEventInfos = weeks;
        EventServerWindow::isSpecEventValid = false;
        EventServerWindow::isMonkeyEventValid = false;
        ServerConfigManager::ResetServerTime();
        // Has to come last: the saved-progress keys are built from the event's code name and
        // numbers, so they must be rebuilt after those are back.
        LazyEventController::ReInitAllStaticVariables();
    }

private:
    // Declared in the order of the constructor's initialiser list, which is the order C++
    // initialises them in; keep the two in step.
    int32_t form;
    std::string name;
    int32_t number, monkey;
    bool fullUi, boss, equip, skin, hat;
    int32_t pumpkin;
    engine::Color colour1, colour2, colour3;
    engine::DateTime start, end;
    std::vector<MiniEventInfo> weeks;
};

// Channels come from divisions such as 128/255, so they are compared within a small tolerance.
// Alpha is expected to be 1 throughout, since the definition gives only three channels.
void ExpectColour(const engine::Color& c, float r, float g, float b)
{
    EXPECT_NEAR(c.r, r, 1e-5f);
    EXPECT_NEAR(c.g, g, 1e-5f);
    EXPECT_NEAR(c.b, b, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

// Holds just the form, the window and the three effect colours, so that each other key counts as
// omitted. Dates are day first: 11/06/2027 is 11 June. Colour channels are written as fractions.
constexpr const char* kMinimal = R"({"FORM": "2", "TIME_START": "01/10/2026 00:00:00",
    "TIME_END": "11/06/2027 12:00:00",
    "EVENT_ITEM_EFFECT_COLOR1": ["255/255", "128/255", "0/255"],
    "EVENT_ITEM_EFFECT_COLOR2": ["0/255", "255/255", "0/255"],
    "EVENT_ITEM_EFFECT_COLOR3": ["0/1", "0/1", "1/1"]})";

class EventDefinitionTest : public ::testing::Test
{
protected:
    // Declared before the world so that it copies the settings before the world is built and, as
    // members are destroyed in reverse, restores them after the world is gone.
    EventStaticsGuard guard;
    KSystemTestWorld t;
};

} // namespace

TEST_F(EventDefinitionTest, AKeyTheDefinitionOmitsIsClearedUnlessItIsReadOnlyWhenPresent)
{
    // Values are planted before loading, so that a key left alone can be told from one reset to a
    // default. The drop rate starts without a value to show that omission does not create one.
    EventStatics::miniEventInfos = {{MiniEventForm::Form3}};
    EventStatics::KILL_BOSS_TOKEN = 20;
    EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE.reset();
    ASSERT_TRUE(EventStatics::LoadConfigText(kMinimal));

    EXPECT_EQ(EventStatics::Form, 2);
    // These fall back to an empty or zero value, whatever an earlier definition had set, so one
    // event's settings do not leak into the next.
    EXPECT_EQ(EventStatics::currentEventCodeName, "");
    EXPECT_EQ(EventStatics::currentEventCodeNumer, 0);
    EXPECT_EQ(EventStatics::PERCENT_PUMPKIN, 0);
    EXPECT_FALSE(EventStatics::FULL_UI);
    EXPECT_TRUE(EventStatics::zombieHaveEquip.empty());
    EXPECT_TRUE(EventStatics::iapInfos.empty());
    EXPECT_FLOAT_EQ(EventStatics::eventFarmSkinScale.x, 0.0f);
    // A colour name that is not given reads as white, unlike the scale above, which drops to zero.
    ExpectColour(EventStatics::eventFarmSkinColorName, 1, 1, 1);
    // Read only when present: they keep what they held.
    EXPECT_EQ(EventStatics::KILL_BOSS_TOKEN, 20);
    EXPECT_FALSE(EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE.has_value());
    ASSERT_EQ(EventStatics::miniEventInfos.size(), 1u);
    EXPECT_EQ(EventStatics::miniEventInfos[0].form, MiniEventForm::Form3);
    // The 24-hour clock: "12" is noon.
    EXPECT_EQ(EventStatics::s_mEndEventTime.Ticks(),
              engine::DateTime::FromCivil(2027, 6, 11, 12, 0, 0, 0, engine::DateTimeKind::Local).Ticks());
    // The middle channel is 128 divided by 255, about 0.502, which shows that the fraction is
    // worked out and not just its first number taken.
    ExpectColour(EventStatics::eventItemEffectColor1, 1.0f, 128.0f / 255.0f, 0.0f);
    // The keys follow the new (empty) code name.
    EXPECT_EQ(LazyEventController::crtUserDataEventTokenCode, "tokens");
}

TEST_F(EventDefinitionTest, FlagsNumbersNamesAndListsReadByTheirRules)
{
    struct Case
    {
        const char* fullUi;
        bool expected;
    };
    // Text is compared without regard to case, and a word such as "yes" also switches the flag on.
    // A bare number 0 counts as on too, so a definition has to write "false" to switch it off.
    for (const Case c : {Case{"\"TRUE\"", true}, Case{"\"yes\"", true}, Case{"\"false\"", false}, Case{"0", true},
                         Case{"\"\"", false}}) {
        const std::string text = std::string(R"({"FULL_UI": )") + c.fullUi + "}";
        // The text holds a single key, with no dates or colours, and still loads.
        ASSERT_TRUE(EventStatics::LoadConfigText(text));
        EXPECT_EQ(EventStatics::FULL_UI, c.expected) << c.fullUi;
    }

    // Mixes numbers written as text with plain ones, and includes values that need cleaning or
    // cannot be read, so that one load covers the reading rule of each kind of key.
    const std::string definition = R"({"CRT_EVT_SKIN_ID": "65843", "EVENT_FARM_SKIN_COLOR_NAME": "Red",
        "EVENT_PAY_SKIN_COLOR_NAME": "GREEN", "CRT_EVT_CODENAME": "\"halloween\"", "CRT_EVT_CODENUMBER": "x7",
        "KILL_ZOMBIE_TOKEN_DROP_RATE": [50, 1, 10, 2], "MONKEY_EVENT_GUN_NAME": "Crossbow",
        "MONKEY_EVENT_SKIN_ID": "3",
        "IAP_PRODUCTS": [{"index": 4, "iap": "event.tokens", "price": "1.99", "type": "TOKEN", "value": "50"}],
        "MINI_EVENT_INFO": [{"week": 2, "form": 3, "gameplay": 1, "ticketperday": 5}]})";
    ASSERT_TRUE(EventStatics::LoadConfigText(definition));
    ASSERT_TRUE(EventStatics::LoadConfigText(definition)); // read twice: lists replace, never add up
    // 65843 is 65536 + 307, so dropping everything above the low 16 bits leaves 307.
    EXPECT_EQ(EventStatics::currentEventSkinID, 307);      // the low 16 bits
    // "Red" is not accepted as a colour name and gives white, while "GREEN" is accepted.
    ExpectColour(EventStatics::eventFarmSkinColorName, 1, 1, 1);
    ExpectColour(EventStatics::eventPaySkinColorName, 0, 1, 0);
    // The definition wraps the name in an extra pair of quotes, which are stripped; otherwise they
    // would end up in the saved-progress keys built from it.
    EXPECT_EQ(EventStatics::currentEventCodeName, "halloween");
    // "x7" is not a number, so it reads as 0 and not as the 7 inside it.
    EXPECT_EQ(EventStatics::currentEventCodeNumer, 0);
    ASSERT_TRUE(EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE.has_value());
    EXPECT_EQ(*EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE, (std::vector<int32_t>{50, 1, 10, 2}));
    EXPECT_EQ(EventStatics::monkeyEventGunName, "Crossbow");
    EXPECT_EQ(EventStatics::monkeyEventSkinId, 3);
    ASSERT_EQ(EventStatics::iapInfos.size(), 1u);
    EXPECT_EQ(EventStatics::iapInfos[0].index, 4);
    EXPECT_EQ(EventStatics::iapInfos[0].iap, "event.tokens");
    // Price and value are given as text and come out as a float and an integer.
    EXPECT_FLOAT_EQ(EventStatics::iapInfos[0].price, 1.99f);
    EXPECT_EQ(EventStatics::iapInfos[0].rewardType, "TOKEN");
    EXPECT_EQ(EventStatics::iapInfos[0].rewardValue, 50);
    ASSERT_EQ(EventStatics::miniEventInfos.size(), 1u);
    EXPECT_EQ(EventStatics::miniEventInfos[0].week, 2);
    EXPECT_EQ(EventStatics::miniEventInfos[0].form, MiniEventForm::Form3);
    EXPECT_EQ(EventStatics::miniEventInfos[0].ticketperday, 5);
}

TEST_F(EventDefinitionTest, ABrokenDateOrColourKeepsItsValueAndTextThatIsNotJsonChangesNothing)
{
    // An afternoon hour reads on the 24-hour clock.
    ASSERT_TRUE(EventStatics::LoadConfigText(R"({"TIME_START": "01/12/2026 09:30:00",
        "TIME_END": "11/06/2027 23:59:59"})"));
    EXPECT_EQ(EventStatics::s_mEndEventTime.Ticks(),
              engine::DateTime::FromCivil(2027, 6, 11, 23, 59, 59, 0, engine::DateTimeKind::Local).Ticks());
    // Dates that do not read are logged and keep the window; the rest of the definition applies.
    const engine::DateTime start = EventStatics::s_mStartEventTime;
    // Copies of what the load above set; each broken definition below must leave them as they are.
    const engine::DateTime end = EventStatics::s_mEndEventTime;
    const engine::Color colour = EventStatics::eventItemEffectColor2;
    // In turn: an hour past 23, a day February does not have, the year written first, and a month
    // and hour of one digit. The last shows that two digits are required.
    for (const char* date : {"11/06/2017 24:00:00", "31/02/2027 10:00:00", "2027/06/11 10:00:00", "11/6/2027 1:00:00"}) {
        // "255" has no divisor and "1/0" divides by zero, so the colour is kept whole, even though
        // its third channel would read. FORM is a bare number here and text in other definitions;
        // both are accepted.
        const std::string text = std::string(R"({"FORM": 4, "CRT_EVT_CODENAME": "later", "TIME_START": ")") + date +
                                 R"(", "TIME_END": ")" + date + R"(", "EVENT_ITEM_EFFECT_COLOR2": ["255", "1/0", "0/1"]})";
        // A broken date does not fail the load: it still returns true, and the form and code name
        // below are applied.
        ASSERT_TRUE(EventStatics::LoadConfigText(text)) << date;
        EXPECT_EQ(EventStatics::Form, 4) << date;
        EXPECT_EQ(EventStatics::currentEventCodeName, "later") << date;
        EXPECT_EQ(EventStatics::s_mStartEventTime.Ticks(), start.Ticks()) << date;
        EXPECT_EQ(EventStatics::s_mEndEventTime.Ticks(), end.Ticks()) << date;
    }
    ExpectColour(EventStatics::eventItemEffectColor2, colour.r, colour.g, colour.b);

    // The closing brace is missing, so the load returns false and the form stays at the 4 set by
    // the loop instead of becoming 1. A null passed to LoadConfig leaves it at 4 as well.
    EXPECT_FALSE(EventStatics::LoadConfigText("{\"FORM\": 1"));
    EXPECT_EQ(EventStatics::Form, 4);
    EventStatics::LoadConfig(nullptr);
    EXPECT_EQ(EventStatics::Form, 4);
}

TEST_F(EventDefinitionTest, TheServerWindowEndsAtItsEndAndTheLocalWindowIncludesOnlyItsStart)
{
    // The window's end and the server clock are both the server's wall clock, whatever the
    // device's zone.
    const engine::ManualClockSource device(engine::DateTime::FromCivil(2026, 3, 1), engine::TimeSpan::FromHours(-5));
    // Declared after the clock it installs, so it is destroyed first and the clock outlives its
    // use.
    const engine::ScopedClockSource scoped(device);
    // The device's date, 1 March, is well before this end. If the window were judged by the device
    // clock it would still be open at the last server time below, so that check shows the server
    // time is the one used.
    EventServerWindow::endSpecEvent = engine::DateTime::FromCivil(2026, 3, 10, 0, 0, 0, 0, engine::DateTimeKind::Local);
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/03/09 23:59:59", "yyyy/MM/dd HH:mm:ss"));

    EXPECT_FALSE(LazyEventController::isValidEventTime()); // the flag is off
    // The server time is already inside the window, so the flag alone turns the answer from false
    // to true.
    EventServerWindow::isSpecEventValid = true;
    EXPECT_TRUE(LazyEventController::isValidEventTime());
    EXPECT_TRUE(static_cast<bool>(LazyEventController::isValidEventTime));
    // No event bundle in use: valid, but not shown.
    EXPECT_FALSE(LazyEventController::isValidEventTimeAndDownloadDone());
    // One second after the open check above, the server time equals the end exactly, and the
    // window is closed: the end itself is outside.
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/03/10 00:00:00", "yyyy/MM/dd HH:mm:ss"));
    EXPECT_FALSE(LazyEventController::isValidEventTime());

    // The local window is judged by the device clock, which is the manual one installed above, so
    // the time read here still holds when the checks run.
    const engine::DateTime now = engine::Clock::Now();
    EventStatics::s_mStartEventTime = now;
    EventStatics::s_mEndEventTime = now.AddTicks(engine::TimeSpan::TicksPerDay);
    EXPECT_TRUE(LazyEventController::isValidLocalEventTime());
    // Start and end now both equal the current time. The start would let it in, as it just did,
    // but the end is exclusive and wins.
    EventStatics::s_mEndEventTime = now;
    EXPECT_FALSE(LazyEventController::isValidLocalEventTime());

    EXPECT_FALSE(LazyEventController::isValidMonkeyEventTime());
    // Here the flag is the only thing changed between the two checks. As with the main event, a
    // valid time is not enough for the variant that also wants the download done.
    EventServerWindow::isMonkeyEventValid = true;
    EXPECT_TRUE(LazyEventController::isValidMonkeyEventTime());
    EXPECT_FALSE(LazyEventController::isValidMonkeyEventTimeAndDownloadDone());
}

// A compound id reads as a leading digit for the kind, two digits for the item and two for the
// skin.
TEST(EventRewardIds, CompoundIdsSplitIntoKindItemAndSkin)
{
    struct Case
    {
        int32_t id;
        bool split;
        int32_t kind, item, skin;
    };
    // 20305 splits into 2, 03 and 05: kind 200, item 3, skin 5. 5000 has no leading kind digit,
    // giving kind 0 and item 50, and 50101 gives kind 500; both return false, yet the three parts
    // are still written, so a caller must check the result before using them.
    for (const Case c : {Case{20305, true, 200, 3, 5}, Case{20712, true, 200, 7, 12}, Case{10402, true, 100, 4, 2},
                         Case{30500, true, 300, 5, 0}, Case{40900, true, 400, 9, 0}, Case{5000, false, 0, 50, 0},
                         Case{50101, false, 500, 1, 1}}) {
        // No expected part is negative, so an output the call failed to write would show up as -1.
        int32_t kind = -1, item = -1, skin = -1;
        EXPECT_EQ(LazyEventController::GetRewardDetail(c.id, kind, item, skin), c.split) << c.id;
        EXPECT_EQ(kind, c.kind) << c.id;
        EXPECT_EQ(item, c.item) << c.id;
        EXPECT_EQ(skin, c.skin) << c.id;
    }
    // An id with a name gives that name, and one without gives its digits. The sprite lookup
    // differs: an unknown id such as 100 gives an empty name.
    EXPECT_EQ(LazyEventRewardName(1), "GOLD");
    EXPECT_EQ(LazyEventRewardName(7), "7");
    EXPECT_EQ(LazyEventController::GetSpriteNameByRewardId(17), "InfiBullet");
    EXPECT_EQ(LazyEventController::GetSpriteNameByRewardId(100), "");
}

// The event's look is kept once: a definition that sets it reaches the gift layer's token burst
// and the battle's floating token text alike.
TEST_F(EventDefinitionTest, TheEventLookReachesTheGiftBurstAndTheBattleText)
{
    // Pure red, green and blue, so that each check below can tell which of the three colours
    // reached a part.
    ASSERT_TRUE(EventStatics::LoadConfigText(R"({"FULL_UI": "true", "TIME_START": "01/10/2026 00:00:00",
        "TIME_END": "01/11/2026 00:00:00", "EVENT_ITEM_EFFECT_COLOR1": ["255/255", "0/255", "0/255"],
        "EVENT_ITEM_EFFECT_COLOR2": ["0/255", "255/255", "0/255"],
        "EVENT_ITEM_EFFECT_COLOR3": ["0/255", "0/255", "255/255"]})"));

    // The burst: three sparks in the first colour, a fourth in the second, its child in the third.
    engine::GameObject* effect = t.world.CreateObject("EventBurst");
    // The burst's parts sit one level down, under its first child. Their order matters, as the
    // colour depends on a part's place among its siblings.
    engine::GameObject* first = t.world.CreateObject("Sparks");
    first->transform()->SetParent(effect->transform(), false);
    std::vector<engine::ParticleSystem*> parts;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* part = t.world.CreateObject("Part");
        part->transform()->SetParent(first->transform(), false);
        parts.push_back(part->AddComponent<engine::ParticleSystem>());
    }
    engine::GameObject* glow = t.world.CreateObject("Glow");
    // Hung below the fourth part and not beside it, so parts[4] is that part's child and takes the
    // third colour.
    glow->transform()->SetParent(parts[3]->transform(), false);
    parts.push_back(glow->AddComponent<engine::ParticleSystem>());
    Gift* gifts = t.world.CreateObject("Gift")->AddComponent<Gift>();
    gifts->CustomEventEffect(effect);
    for (int i = 0; i < 3; ++i)
        ExpectColour(parts[static_cast<size_t>(i)]->startColor, 1, 0, 0);
    ExpectColour(parts[3]->startColor, 0, 1, 0);
    ExpectColour(parts[4]->startColor, 0, 0, 1);

    // The battle's floating text of a token (icon 4).
    Text3D* text = t.world.CreateObject("Text3D")->AddComponent<Text3D>();
    // White is passed in, yet the label ends up red: for the token icon the event's first colour
    // replaces the caller's.
    text->Init("+3", engine::Vector3{}, engine::Color::white(), 4);
    ExpectColour(text->labelColor, 1, 0, 0);
}

// The event the game ships: its definition reads, and it switches on a boss challenge whose
// tables and looks are all there.
TEST_F(EventDefinitionTest, TheShippedEventDefinitionReadsAndNamesItsBossChallenge)
{
    // Reads the real resource, so the form, code name and week count below have to change together
    // with the shipped definition.
    const std::optional<std::string> text = engine::Resources::LoadText("Bundles/gameConst_v2/eventConfigs");
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(EventStatics::LoadConfigText(*text));
    EXPECT_EQ(EventStatics::Form, 1);
    EXPECT_TRUE(EventStatics::EVENT_BOSS_CHALLENGE);
    EXPECT_EQ(EventStatics::currentEventCodeName, "halloween2026");
    EXPECT_EQ(EventStatics::miniEventInfos.size(), 4u);
    // Also catches a window whose dates were swapped, which could never be open.
    EXPECT_LT(EventStatics::s_mStartEventTime.Ticks(), EventStatics::s_mEndEventTime.Ticks());
    EXPECT_FALSE(EventStatics::iapInfos.empty());
    // The token key is the code name followed by "tokens", so renaming the event also moves the
    // key its saved tokens are found under.
    EXPECT_EQ(LazyEventController::crtUserDataEventTokenCode, "halloween2026tokens");
}
