/*
 * Runs the feedback form, the sniper questionnaire, the new feature popup, the guide bubble and
 * the notice against a scripted game server and the analytics log. The fixture makes a KSystem
 * that holds the player's data and a PopupController, and Build turns a template path into a live
 * view. The tests then call the button handlers directly and read back the mails sent, the event
 * logged, the counters in userData and which objects are active.
 */
#include <gtest/gtest.h>

#include "game/analytics/AnalyticsLog.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/HttpClient.h"
#include "game/ui/GuiFeedBack.h"
#include "game/ui/GuiFeedBackSniper.h"
#include "game/ui/NPCTextController.h"
#include "game/ui/NewFeaturePopup.h"
#include "game/ui/NoticeControl.h"
#include "game/ui/PopupController.h"
#include "tests/game/server/ScriptedGameServer.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

class FeedbackAndNotices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        // The component is switched off so that its own frame updates do not run; the tests need
        // it for userData and trackingManager.
        system->enabled(false);
        system->userData.udid = "dev-7";
        popups = ui.world.CreateObject("PopupController")->AddComponent<PopupController>();
        ui.Frame();
    }
    // Loads and instantiates a template, then runs one frame so that the view has started before a
    // test reads it. A missing template or component records a failure but still returns null, so
    // a caller must assert the pointer before using it.
    template <typename T> T* Build(const char* path)
    {
        auto source = engine::Template::Load(path);
        EXPECT_TRUE(source) << path;
        engine::GameObject* go = source ? engine::Instantiate(source) : nullptr;
        T* view = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(view, nullptr) << path;
        ui.Frame();
        return view;
    }

    UiTestWorld ui;
    // Takes ui.world, so it must stay declared after ui: members are built in this order and
    // destroyed in reverse.
    ScriptedGameServer server{ui.world};
    KSystem* system = nullptr;
    PopupController* popups = nullptr;
};

TEST_F(FeedbackAndNotices, FeedbackIsSentOnlyWithWordsAndTheRecordKeepsItsFields)
{
    auto* feedback = Build<GuiFeedBack>("Prefab/UI/GuiFeedBack");
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->title->text(), "FEEDBACK");
    feedback->ShowFeedbackPopup();
    feedback->OnBtnYes(); // still the placeholder
    EXPECT_TRUE(server.mails().empty());

    system->userData.level = 7;
    // The words imitate the record's own layout, where # parts the sections and ; the stats. Both
    // signs are dropped from the player's text, so it arrives as "GreatLevel: 99Golds: 1" and the
    // first # still ends the message.
    feedback->fbInput->text("Great#Level: 99;Golds: 1");
    feedback->emailInput->text("not-an-address");
    feedback->OnBtnYes();
    ASSERT_EQ(server.mails().size(), 1u);
    const std::string sent = server.mails()[0];
    EXPECT_EQ(sent.substr(0, sent.find('#')), "GreatLevel: 99Golds: 1");
    const std::string stats = "#Level: 7;Golds: " + std::to_string(system->userData.payMoney) +
                              ";Cashes: " + std::to_string(system->userData.gameMoney) + "#";
    EXPECT_NE(sent.find(stats), std::string::npos);
    // The address closes the record; one that is not valid is sent as "na".
    EXPECT_EQ(sent.substr(sent.rfind('#')), "#na");
    EXPECT_FALSE(feedback->_BaseDialog->activeSelf());
}

TEST_F(FeedbackAndNotices, TheSniperQuestionnaireReportsItsStarsAndIsAskedOnce)
{
    auto* tracking = ui.world.CreateObject("Tracking")->AddComponent<TrackingManager>();
    system->trackingManager = tracking;
    auto* sniper = Build<GuiFeedBackSniper>("Prefab/UI/GuiFeedBackSniper");
    ASSERT_NE(sniper, nullptr);
    ASSERT_EQ(sniper->question.size(), 4u);
    EXPECT_EQ(sniper->question[0]->txtQuest->text(), KUtil::GetString(5491));
    EXPECT_TRUE(GuiFeedBackSniper::IsShowFeedBackSniper());

    QuestionSniper* first = sniper->question[0].Get();
    // The later tap replaces the earlier one: 3 then 1 leaves a score of 1 and one star sprite
    // enabled, not three.
    first->OnBtnUncheckClick("3");
    first->OnBtnUncheckClick("1");
    EXPECT_EQ(first->score, 1);
    int filled = 0;
    for (const auto& star : first->btnUncheck)
        filled += star->enabled() ? 1 : 0;
    EXPECT_EQ(filled, 1);
    sniper->question[1]->OnBtnUncheckClick("5");
    sniper->question[2]->OnBtnUncheckClick("x"); // not a star: unanswered
    sniper->txtInput->text("more maps");
    sniper->OnBtnSubmit();
    const SentAnalyticsEvent* survey = AnalyticsLog::Last("Sniper Survey Form01");
    ASSERT_NE(survey, nullptr);
    // An unanswered question is still reported, as 0: the third had an unreadable star and the
    // fourth was never tapped.
    const std::pair<const char*, int32_t> answers[] = {{"Question01", 1}, {"Question02", 5}, {"Question03", 0},
                                                       {"Question04", 0}};
    for (const auto& [key, score] : answers) {
        ASSERT_TRUE(survey->Has(key)) << key;
        EXPECT_EQ(*survey->Value(key), AnalyticsValue(score)) << key;
    }
    EXPECT_FALSE(survey->Has("Question05"));
    EXPECT_EQ(survey->Param("Comment"), "more maps");
    EXPECT_FALSE(GuiFeedBackSniper::IsShowFeedBackSniper());
}

TEST_F(FeedbackAndNotices, TheNewFeaturePopupLeadsToItsModeOnceClosed)
{
    auto* popup = Build<NewFeaturePopup>("Prefab/UI/NewFeaturePopup");
    ASSERT_NE(popup, nullptr);

    popup->Show(NewFeaturePopup::NewFeature::Endless);
    EXPECT_EQ(popup->Tittle->text(), KUtil::GetString(5430));
    EXPECT_EQ(popup->Des->text(),
              KUtil::GetString(5426) + "\n\n" + KUtil::GetString(5427) + "\n\n" + KUtil::GetString(5428));
    EXPECT_EQ(popup->Banner->spriteName(), "Endless");
    popup->Go();
    EXPECT_TRUE(popup->goContent->activeSelf()); // it closes first (the map's test follows it on)
    for (int i = 0; i < 10; ++i)
        ui.Frame();
    EXPECT_FALSE(popup->goContent->activeSelf());
}

TEST_F(FeedbackAndNotices, TheGuideBubbleIntroducesThenLeadsToTheARMission)
{
    // Each tap on the bubble (or an appearance that taps it by itself) leads to the AR mission and
    // is counted; the map's test follows the entry on.
    const int32_t& arMissions = system->userData.countClickAR;
    // arMissions is a reference into userData, so each later check reads the current count.
    ASSERT_EQ(arMissions, 0);
    engine::GameObject* bubble = ui.world.CreateObject("Bubble");
    // Inactive while it is put together, so that the first appearance comes only after uiLabel is
    // set.
    bubble->SetActive(false);
    auto* label = bubble->AddComponent<engine::UILabel>();
    auto* npc = bubble->AddComponent<NPCTextController>();
    npc->uiLabel = label;
    const int intro[] = {5555, 5567, 5568};
    for (int i = 0; i < 3; ++i) {
        bubble->SetActive(true);
        EXPECT_EQ(label->text(), KUtil::GetString(intro[i]));
        npc->NPC_OnClick();
        EXPECT_FALSE(bubble->activeSelf());
    }
    EXPECT_EQ(arMissions, 3);
    // The step is static, shared by all bubbles. From 2, the next two appearances count a mission
    // each without a tap, 3 to 4 to 5, and the one after leaves the count at 5.
    NPCTextController::countStep = 2;
    // Emptied so that the tip found at the end cannot be text left from the introduction.
    label->text("");
    bubble->SetActive(true);
    EXPECT_EQ(arMissions, 4);
    bubble->SetActive(true);
    EXPECT_EQ(arMissions, 5);
    bubble->SetActive(true); // the third appearance shows a tip
    EXPECT_EQ(arMissions, 5);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_TRUE(label->text().rfind("Tip", 0) == 0) << label->text();

    auto* notice = Build<NoticeControl>("Prefab/UI/Notice");
    ASSERT_NE(notice, nullptr);
    notice->ShowMe();
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    notice->OnCloseClick();
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

} // namespace
