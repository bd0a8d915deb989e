/*
 * Runs the sniper survey: it opens through the popup queue, gathers one score per question, hands
 * the scores and the typed text to tracking, and records in the save that the survey is done. Show
 * only pushes a callback, and the dialog object is switched on when the queue runs it. Submitting
 * and declining both end in Hide, the one place that pops the queue, sets the saved flag and takes
 * the sniper icon off the map. IsShowFeedBackSniper reads that same flag, so a declined survey
 * counts as answered too.
 */
#include "game/ui/GuiFeedBackSniper.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/profile/ProfileSave.h"
#include "game/server/HttpClient.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

#include "game/map/ControlMap2D.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/QuestionSniper.h"

namespace {

constexpr int kTextSniperTitle = 5495;
constexpr int kTextSniperDescription = 5496;
// In the order of the question slots: question[0] takes text 5491 and question[3] takes 5494. Code
// that indexes this array must stay below 4.
constexpr int kTextSniperQuestions[4] = {5491, 5492, 5493, 5494};

std::string Upper(std::string text)
{
    // The unsigned char parameter matters, since toupper is undefined for negative values other
    // than EOF. The work is done byte by byte, so in the default C locale just a to z change and
    // multi-byte letters stay as they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

GuiFeedBackSniper::GuiFeedBackSniper()
{
    RegisterMessage<GuiFeedBackSniper>("OnBtnSubmit", &GuiFeedBackSniper::OnBtnSubmit);
    RegisterMessage<GuiFeedBackSniper>("OnBtnNo", &GuiFeedBackSniper::OnBtnNo);
}

// Tests the saved flag alone and counts no missions. Without a KSystem it answers false.
bool GuiFeedBackSniper::IsShowFeedBackSniper()
{
    KSystem* system = KSystem::instance();
    return system && !system->userData.isFeedBackSniper;
}

void GuiFeedBackSniper::OnFirstFrame()
{
    dataScore = {0, 0, 0, 0};
    for (const auto& q : question) {
        if (QuestionSniper* s = q.Get())
            s->EnableBtn(false);
    }
    if (engine::UILabel* t = txtTitle.Get())
        LocalizeLabel::SetText(t, Upper(KUtil::GetString(kTextSniperTitle)));
    if (engine::UILabel* d = txtDis.Get())
        LocalizeLabel::SetText(d, KUtil::GetString(kTextSniperDescription));
    // Bounded by both the linked questions and the four text ids, so a shorter or longer list in
    // the scene is accepted.
    for (size_t i = 0; i < question.size() && i < 4; ++i) {
        if (QuestionSniper* s = question[i].Get(); s && s->txtQuest)
            LocalizeLabel::SetText(s->txtQuest.Get(), KUtil::GetString(kTextSniperQuestions[i]));
    }
}

void GuiFeedBackSniper::Show()
{
    PopupController* popups = PopupController::Instance();
    if (!popups)
        return;
    // The callback may run after Show has returned, so it holds a Ref and looks the dialog up
    // again instead of keeping a raw this.
    engine::Ref<GuiFeedBackSniper> self(this);
    popups->Push(
        [self](const PopupController::Parameters&) {
            GuiFeedBackSniper* dialog = self.Get();
            if (!dialog)
                return;
            if (engine::GameObject* base = dialog->_BaseDialog.Get())
                base->SetActive(true);
            for (const auto& q : dialog->question) {
                if (QuestionSniper* s = q.Get())
                    s->EnableBtn(false);
            }
        },
        PopupController::POPUP_NAME::FEEDBACKSNIPER, PopupController::POPUP_TYPE::CONTROLLER,
        PopupController::DISPLAY_TYPE::WORLDMAP);
}

void GuiFeedBackSniper::OnBtnSubmit()
{
    // A slot with no question behind it is written as 0, so tracking gets four numbers whatever
    // the scene links. Two questions scored 5 and 3 give {5, 3, 0, 0}.
    for (size_t i = 0; i < dataScore.size(); ++i) {
        QuestionSniper* q = i < question.size() ? question[i].Get() : nullptr;
        dataScore[i] = q ? q->score : 0;
    }
    KSystem* system = KSystem::instance();
    if (system) {
        if (TrackingManager* tracking = system->trackingManager.Get())
            tracking->LogFBSurveySniper(std::vector<int>(dataScore.begin(), dataScore.end()),
                                        txtInput ? txtInput->text() : std::string());
    }
    Hide();
}

void GuiFeedBackSniper::Hide()
{
    if (engine::GameObject* base = _BaseDialog.Get())
        base->SetActive(false);
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
    // The flag has to be set before SaveGame, or the save would be written with the survey still
    // open.
    if (KSystem* system = KSystem::instance()) {
        system->userData.isFeedBackSniper = true;
        system->isGameResourceChanged = true;
        SaveGame(*system);
    }
    if (ControlMap2D* map = ControlMap2D::Running())
        map->RemoveSniperIcon();
}

// dataScore is not listed, being filled at run time from the questions' own scores.
SP_REGISTER_COMPONENT(GuiFeedBackSniper, "GuiFeedBackSniper", engine::Field("txtTitle", &GuiFeedBackSniper::txtTitle),
                      engine::Field("txtDis", &GuiFeedBackSniper::txtDis),
                      engine::Field("txtInput", &GuiFeedBackSniper::txtInput),
                      engine::Field("_BaseDialog", &GuiFeedBackSniper::_BaseDialog),
                      engine::Field("question", &GuiFeedBackSniper::question));
