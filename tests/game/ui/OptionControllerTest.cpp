/*
 * Drives the option dialog through a test UI world, with headless games and notification services
 * and a scripted game server in place of real ones. The fixture opens the dialog through the
 * screen manager; the tests then call its click handlers and read the results from the profile,
 * the store, the labels, the pending notifications and the requests sent. Opening takes a snapshot
 * that closing restores, while accepting keeps the changes and saves them. The scene and the
 * profile therefore have to be set before the dialog opens. The layout test instead asks the UI
 * camera what a tap would hit, and the deletion cases run the whole talk with the server.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"
#include "platform/games/GamesService.h"
#include "platform/notifications/LocalNotifications.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionControllerController.h"
#include "game/battle/fx/SoundProcssBar.h"
#include "tests/game/server/ScriptedGameServer.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

// Counts the uses the dialog reports to the slider's tutorial node.
class CountingNode : public TutorialNode
{
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class OptionsDialog : public ::testing::Test
{
protected:
    // The scene and the device id go in before any test opens the dialog, which picks its rows by
    // the scene and prints the id in its user label.
    void SetUp() override
    {
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->curSceneID = SceneID::Map;
        system->userData.udid = "device-1";
        notifications = ui.world.CreateObject("Notifications")->AddComponent<LocalNotificationManager>();
        system->notificationManager = notifications;
        controller = ui.world.CreateObject("OptionControllerController")->AddComponent<OptionControllerController>();
        controller->PrefabName = "OptionDialog";
        ui.Frame();
    }

    // A failed show is reported here but does not stop the test, so callers check the returned
    // pointer themselves. Tests that reopen the dialog take the pointer anew from this call.
    OptionController* Open()
    {
        EXPECT_TRUE(ui.gui->ShowController(controller, {}));
        ui.Frame();
        return controller->optionController.Get();
    }
    // One option's key stands witness for the whole save: the result is 0 or 1, not a count of
    // keys.
    int StoredKeys() { return ui.store.HasKey("isEnableSoundBG") ? 1 : 0; }
    // A frame of the test world lasts about 1/30 s, so 7 frames make 0.23 s and 70 make 2.33 s.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            ui.Frame();
    }
    KMessageBox& Box() { return *KMessageBox::instance(); }

    // Members are built in this order and destroyed in reverse: the services and their overrides
    // exist before the world and outlive it, so components never run without them.
    platform::HeadlessGamesService games;
    platform::ScopedCurrentService<platform::GamesService> gamesOverride{games};
    platform::HeadlessLocalNotifications plugin;
    platform::ScopedCurrentService<platform::LocalNotifications> pluginOverride{plugin};
    UiTestWorld ui;
    // Takes the world by reference in its construction, so it has to stay below it.
    ScriptedGameServer server{ui.world};
    // These three point to components of objects created in the world; the fixture does not own
    // them.
    KSystem* system = nullptr;
    LocalNotificationManager* notifications = nullptr;
    OptionControllerController* controller = nullptr;
};

TEST_F(OptionsDialog, OpeningAndClosingWithoutAChangeSavesNothing)
{
    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_OPTION);
    EXPECT_EQ(options->musicLb->text(), "ON");
    EXPECT_EQ(options->userId->text(), "ID: device-1");
    // On the map the damage row is turned away and switched off.
    EXPECT_FALSE(options->goShowDamage->activeSelf());
    // Filling in the labels and the slider on opening must not count as a change, or accepting
    // would write the store.
    EXPECT_FALSE(options->isOptionChanged());
    options->OnAcceptClick();
    EXPECT_EQ(StoredKeys(), 0);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(OptionsDialog, TheDamageModeCyclesAndCloseRestoresIt)
{
    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    // Both labels name the mode just chosen: the first with the row's title before it, the second
    // as a short word, so WHEN CRITICAL becomes CRITICAL.
    const char* expected[][2] = {{"SHOW DAMAGE : NEVER", "NEVER"},
                                 {"SHOW DAMAGE : ALWAYS", "ALWAYS"},
                                 {"SHOW DAMAGE : WHEN CRITICAL", "CRITICAL"}};
    for (const auto& e : expected) {
        options->OnShowDamageClick();
        EXPECT_EQ(options->showDamageCurStt->text(), e[0]);
        EXPECT_EQ(options->showDamageNextStt->text(), e[1]);
    }
    // Three clicks went once round the modes, so the fourth lands on the first one again, stored
    // as 1. Closing then brings back the 0 the dialog was opened with.
    options->OnShowDamageClick(); // Never
    EXPECT_EQ(system->userData.showDamageType, 1);
    options->OnCloseClick();
    EXPECT_EQ(system->userData.showDamageType, 0);

    // Changed and accepted: saved.
    options = Open();
    // One click away from the restored mode is enough to count as a change, and accepting then
    // writes the store.
    options->OnShowDamageClick();
    EXPECT_TRUE(options->isOptionChanged());
    options->OnAcceptClick();
    EXPECT_EQ(StoredKeys(), 1);
}

TEST_F(OptionsDialog, TheSliderSetsTheSensitivityAtOnceAndCloseRestoresIt)
{
    // Set before opening, since this is the value closing has to bring back.
    system->userData.sensitivity = 1.0f;
    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    options->SenRelease(); // the report of the slider being set up is not the player's
    EXPECT_FLOAT_EQ(system->userData.sensitivity, 1.0f);
    // The slider's ends map to the ends of the sensitivity: 1 gives 3.0 and 0 gives 0.1. Both
    // reach the profile without an accept.
    options->sendSlider->Set(1.0f, false);
    options->SenRelease();
    EXPECT_FLOAT_EQ(system->userData.sensitivity, 3.0f);
    options->sendSlider->Set(0.0f, false);
    options->SenRelease();
    EXPECT_FLOAT_EQ(system->userData.sensitivity, 0.1f);
    options->OnCloseClick();
    // Compared with a small tolerance, as a restored float need not match to the last bit.
    EXPECT_NEAR(system->userData.sensitivity, 1.0f, 1e-5f);
}

TEST_F(OptionsDialog, ClosingReplansNotificationsOnlyWhenTheSwitchIsRestored)
{
    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    platform::LocalNotification planned;
    planned.id = static_cast<int32_t>(NotificationID::DAILY_NOTIFICAION_V2_01);
    // Far in the future, so the entry cannot fall due while the test runs.
    planned.triggerAtMs = INT64_MAX / 2;
    plugin.Schedule(planned);
    // The handler has to work without a sender object as well; the next test passes the switch's
    // own.
    options->NotificationOnOffClick(nullptr);
    EXPECT_FALSE(system->userData.isUseNotification);
    EXPECT_EQ(plugin.pending().count(planned.id), 0u); // switched off: the series is withdrawn
    options->OnCloseClick();
    EXPECT_TRUE(system->userData.isUseNotification);
    EXPECT_EQ(plugin.pending().count(planned.id), 1u); // restored: planned again

    // With the entry taken out by hand, a needless replanning on close would show up as a count of
    // 1.
    plugin.Cancel(planned.id);
    Open()->OnCloseClick();
    EXPECT_EQ(plugin.pending().count(planned.id), 0u); // nothing changed: nothing planned
}

TEST_F(OptionsDialog, TheNotificationsSwitchShowsTheProfilesFlagOnEveryOpening)
{
    // The second pass reopens the dialog with the flag flipped, so a label or sprite left over
    // from the first opening fails here. The loop ends with the flag on, which the click below
    // relies on to switch it off.
    for (const bool on : {false, true}) {
        system->userData.isUseNotification = on;
        OptionController* options = Open();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->notifyLb->text(), on ? "ON" : "OFF");
        EXPECT_EQ(options->notifySP->spriteName(), on ? "btn_blue" : "btn_black");
        options->OnCloseClick();
    }
    // Switched off, then closed without accepting: the flag comes back on and the switch with it.
    OptionController* options = Open();
    options->NotificationOnOffClick(options->notifySP->gameObject());
    EXPECT_EQ(options->notifyLb->text(), "OFF");
    options->OnCloseClick();
    options = Open();
    EXPECT_EQ(options->notifyLb->text(), "ON");
    EXPECT_EQ(options->notifySP->spriteName(), "btn_blue");
}

TEST_F(OptionsDialog, OpenedInAnARBattleHidesTheSensitivityRowToo)
{
    system->curSceneID = static_cast<SceneID>(5);
    system->missiontype = MissionType::AR;
    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    // Passed through a quaternion and back, the angles take the same form the transforms report,
    // so they can be compared exactly.
    const engine::Vector3 edgeOn = engine::Quaternion::Euler(engine::Vector3(0, 90, 0)).eulerAngles();
    // Five of these rows are turned away in any battle; the sensitivity row is the sixth, added by
    // the AR mission.
    for (auto* row : {&options->goSyn, &options->goGiftcode, &options->goNotification, &options->goCustomerSupport,
                      &options->goGameService, &options->goSensitive})
        EXPECT_EQ((*row)->transform()->localEulerAngles(), edgeOn);
    EXPECT_TRUE(options->goShowDamage->activeSelf());
}

// Every button the dialog shows takes its own taps and lies clear of the others: none lies under
// another row, on the map (the damage row switched off) or in a battle (five rows turned away,
// the damage row shown). The map's rows covered the accept button, whose tap opened the customer
// support; in a battle the accept button covered the lower half of the account deletion's.
// The dialog is the one the map opened, then the battle started from there: the damage row the
// map turned away faces the player again in the battle, and the rows the battle turned away on
// the map after it.
TEST_F(OptionsDialog, EveryButtonShownTakesItsOwnTap)
{
    // Gives the smaller x and y, then the larger x and y, from two opposite corners of the widget.
    auto box = [](const engine::GameObject& button) {
        const engine::UIWidget* widget = button.GetComponent<engine::UIWidget>();
        EXPECT_NE(widget, nullptr) << button.name();
        const engine::UICorners c = widget->worldCorners();
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    for (const bool onMap : {true, false, true}) {
        SCOPED_TRACE(onMap ? "on the map" : "in a battle");
        system->curSceneID = onMap ? SceneID::Map : static_cast<SceneID>(5);
        OptionController* options = Open();
        ASSERT_NE(options, nullptr);
        std::vector<engine::GameObject*> buttons;
        for (engine::UIButton* button : options->gameObject()->GetComponentsInChildren<engine::UIButton>(false)) {
            bool facing = true; // a row turned away shows no face
            // The turn sits on the row and not on the button, so the walk climbs the parents up to
            // the dialog itself. One ancestor turned by 90 degrees is enough to drop the button.
            for (engine::Transform* t = button->transform(); t && t != options->transform(); t = t->parent())
                facing = facing && std::abs(t->localEulerAngles().y) < 1.0f;
            if (facing)
                buttons.push_back(button->gameObject());
        }
        ASSERT_GE(buttons.size(), onMap ? 8u : 5u); // the loop below meets the buttons at all
        const bool damageFaces = std::abs(options->goShowDamage->transform()->localEulerAngles().y) < 1.0f;
        // The damage row and the gift code row swap places: the first faces the player in a
        // battle, the second on the map. The damage row must also be active, since the map
        // switches it off besides turning it.
        EXPECT_EQ(damageFaces && options->goShowDamage->activeInHierarchy(), !onMap);
        EXPECT_EQ(std::abs(options->goGiftcode->transform()->localEulerAngles().y) < 1.0f, onMap);
        // What a finger at the button's centre meets, without running the click.
        for (engine::GameObject* button : buttons) {
            SCOPED_TRACE(button->transform()->parent()->gameObject()->name() + "/" + button->name());
            EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*button)), button);
        }
        // Starting b after a meets each pair once: 8 buttons give 28 pairs.
        for (size_t a = 0; a < buttons.size(); ++a)
            for (size_t b = a + 1; b < buttons.size(); ++b) {
                const auto p = box(*buttons[a]), q = box(*buttons[b]);
                // Two boxes are apart when one ends before the other begins on either axis. Shared
                // edges are allowed: 0 to 100 beside 100 to 200 passes, 0 to 100 beside 99 to 200
                // fails if their heights overlap too.
                const bool apart = p[2] <= q[0] || q[2] <= p[0] || p[3] <= q[1] || q[3] <= p[1];
                EXPECT_TRUE(apart) << buttons[a]->transform()->parent()->gameObject()->name() << "/"
                                   << buttons[a]->name() << " and "
                                   << buttons[b]->transform()->parent()->gameObject()->name() << "/"
                                   << buttons[b]->name() << " overlap";
            }
        options->OnCloseClick();
        ui.Frame();
    }
}

// Account deletion against a scripted game server.
struct DeletionCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of characters
    // GoogleTest accepts.
    const char* name;
    bool signedIn;
    // The result code the scripted server answers with: 1 lets the deletion go on, 902 stops it.
    int32_t code;
    int replyKey0; // -2: no reply key 0
    // Whether the local store is wiped, which also happens when no request is sent at all.
    bool deletesLocally;
    // Decides the location reported to analytics: LocalAndCloud when true, otherwise LocalOnly.
    bool serverDeleted;
};

// The fixture is already a GoogleTest test, so the parameter comes from the bare interface;
// TestWithParam would bring in a second Test base.
class AccountDeletion : public OptionsDialog, public ::testing::WithParamInterface<DeletionCase>
{};

TEST_P(AccountDeletion, SendsForTheSignedInAccountAndWipesTheStore)
{
    const DeletionCase& c = GetParam();
    AnalyticsLog::Clear();
    auto* tracking = ui.world.CreateObject("Tracking")->AddComponent<TrackingManager>();
    system->trackingManager = tracking;
    if (c.signedIn)
        games.SignInNow("gg-42");
    system->userData.ggid = c.signedIn ? "gg-42" : "";
    FBEncode reply;
    if (c.replyKey0 != -2)
        reply.addInt(0, c.replyKey0);
    // The answer is scripted before the dialog can send anything.
    server.Answer(c.code, reply.toByteArray());
    // A key unrelated to the options: its loss shows that the store as a whole was wiped.
    ui.store.SetInt("someKey", 7);
    ui.store.Save();

    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    options->DeleteAccountClick();
    EXPECT_EQ(Box().shownCaption, KUtil::GetString(5627));
    Box().PressYes();
    // Without a sign-in a second question follows, and its yes deletes locally without contacting
    // the server.
    if (!c.signedIn) {
        EXPECT_EQ(Box().shownCaption, KUtil::ParseString(5628, std::string("Google")));
        Box().PressYes();
        EXPECT_TRUE(server.sent().empty());
    } else {
        ASSERT_EQ(server.sent().size(), 1u);
        EXPECT_EQ(server.sent()[0].cmd, KXCmd::KX_CMD_DELETE_ACCOUNT);
        FBDecode sent;
        ASSERT_TRUE(sent.decode(std::span<const uint8_t>(server.sent()[0].payload)));
        EXPECT_EQ(sent.getString(1, ""), "gg-42");
        EXPECT_FALSE(sent.getString(3, "").empty()) << "the games service's token proves the account";
        Frames(3); // the answer comes on a later frame
    }
    // A refused deletion must leave everything in place: the store keeps its key and no deletion
    // is reported.
    if (!c.deletesLocally) {
        EXPECT_EQ(Box().shownCaption, KUtil::GetString(5629));
        EXPECT_TRUE(ui.store.HasKey("someKey"));
        EXPECT_EQ(AnalyticsLog::Count("Delete Account"), 0);
        return;
    }
    EXPECT_FALSE(ui.store.HasKey("someKey"));
    ASSERT_EQ(AnalyticsLog::Count("Delete Account"), 1);
    EXPECT_EQ(AnalyticsLog::Last("Delete Account")->Param("AccountLocation"),
              c.serverDeleted ? "LocalAndCloud" : "LocalOnly");
    EXPECT_FALSE(system->gPGSManager->IsSignedIn());
    // The final box comes 2 s later, in real time: over the pause screen the game clock stands.
    ui.world.clock().SetTimeScale(0.0);
    // 70 frames are about 2.33 s of real time, past the 2 s wait. With the game clock at zero, a
    // wait counted in game time would never end.
    Frames(70);
    ui.world.clock().SetTimeScale(1.0);
    EXPECT_EQ(Box().shownCaption,
              KUtil::GetString(5630) + "\n" + KUtil::GetString(5632) + "\n\n" + KUtil::GetString(5631));
}

// A reply with code 1 but no key 0 still wipes the store, yet is reported as LocalOnly. In the
// last case the code and the reply go unused, as no request is sent.
INSTANTIATE_TEST_SUITE_P(Server, AccountDeletion,
                         ::testing::Values(DeletionCase{"DeletedOnTheServer", true, 1, 1, true, true},
                                           DeletionCase{"ReplyWithoutKey0", true, 1, -2, true, false},
                                           DeletionCase{"ServerError", true, 902, 1, false, false},
                                           DeletionCase{"NotSignedIn", false, 1, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(OptionsDialog, DuringTheTutorialTheSliderNodeIsUsedFromTheSecondPressEvent)
{
    // The flag is needed just while the dialog opens, when the press listener is hooked up, so it
    // is cleared at once and does not leak into other tests.
    KTutorialManager::isTutorialPlay = true;
    OptionController* options = Open();
    KTutorialManager::isTutorialPlay = false;
    ASSERT_NE(options, nullptr);
    // Added after the opening, so the listener has to find the node at the time of the press.
    auto* node = options->sendSlider->gameObject()->AddComponent<CountingNode>();
    ASSERT_NE(options->uiEventListener.Get(), nullptr);
    auto& onPress = options->uiEventListener->onPress;
    // Presses and releases count alike: the first event is skipped, the release makes 1 and the
    // second press makes 2.
    onPress(nullptr, true);
    EXPECT_EQ(node->clicks, 0);
    onPress(nullptr, false);
    onPress(nullptr, true);
    EXPECT_EQ(node->clicks, 2);
}

TEST_F(OptionsDialog, DraggingTheSensitivitySliderClicksOnceAfterABurstOfChanges)
{
    OptionController* options = Open();
    ASSERT_NE(options, nullptr);
    engine::UISlider* slider = options->sendSlider.Get();
    ASSERT_NE(slider, nullptr);
    SoundProcssBar* click = slider->GetComponent<SoundProcssBar>();
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->soundLenghtTime, 0.3f);
    EXPECT_FALSE(click->checkSliding);
    slider->value(0.2f);
    Frames(3);
    // This change comes 0.1 s into the burst and must not restart its time. At the last check 11
    // frames, 0.37 s, have passed since the first change but just 8, 0.27 s, since this one, so a
    // restarted count would still be sliding.
    slider->value(0.4f); // the same burst
    Frames(4);
    EXPECT_TRUE(click->checkSliding); // 0.23 s after the first change
    Frames(4);
    EXPECT_FALSE(click->checkSliding); // past 0.3 s: one click for the burst
    // The time is back at zero, ready for the next burst.
    EXPECT_FLOAT_EQ(click->countTime, 0.0f);
}
