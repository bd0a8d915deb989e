/*
 * Fills and animates the announcement of a new game mode, then leads to that mode if the player
 * asked for it. Show resets the flags and grows the content; Go records the wish and calls Hide;
 * Hide shrinks the content and starts HideMe, which pops the queue and opens the mission once the
 * animation is over.
 */
#include "game/ui/NewFeaturePopup.h"

#include <any>

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/PopupController.h"

namespace {
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        LocalizeLabel::SetText(l, text);
}
// A MissionTrialId of 0 means that there is no trial, and a missing profile counts the same.
bool HasGunTrialMission()
{
    const UserData* profile = Profile();
    return profile && profile->MissionTrialId != 0;
}
} // namespace

NewFeaturePopup::NewFeaturePopup()
{
    RegisterMessage<NewFeaturePopup>("Go", &NewFeaturePopup::Go);
    RegisterMessage<NewFeaturePopup>("Hide", &NewFeaturePopup::Hide);
}

void NewFeaturePopup::Show(NewFeature feature)
{
    // One instance serves many showings, so the close guard and both wishes must be cleared, or an
    // earlier Go would still open its mission.
    isHide = false;
    willopenendless = false;
    willopenguntrial = false;
    transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::GameObject* content = goContent.Get();
    if (content) {
        content->SetActive(true);
        engine::TweenScale* tween = tweenScale.Get();
        // The tween is taken from the scene, then from the content, and is added as a last resort;
        // it is kept in the Ref so that Hide can play it too.
        if (!tween) {
            tween = content->GetComponent<engine::TweenScale>();
            if (!tween)
                tween = content->AddComponent<engine::TweenScale>();
            tweenScale = tween;
        }
        tween->from = engine::Vector3(0.0f, 0.0f, 0.0f);
        tween->to = engine::Vector3(1.0f, 1.0f, 1.0f);
        tween->duration = 0.25f;
        // Rewinding is needed because the same tween has usually finished an earlier run.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    newfeature = feature;
    if (feature == NewFeature::GunTrial) {
        // Without a trial mission the button keeps the text it already has.
        if (HasGunTrialMission())
            SetText(lbGo, "Go");
        SetText(Tittle, KUtil::GetString(5429));
        SetText(Des, KUtil::GetString(5423) + "\n\n" + KUtil::GetString(5424) + "\n\n" + KUtil::GetString(5425));
        if (engine::UISprite* b = Banner.Get())
            b->spriteName("GunTrial");
    } else {
        SetText(lbGo, "Go");
        SetText(Tittle, KUtil::GetString(5430));
        SetText(Des, KUtil::GetString(5426) + "\n\n" + KUtil::GetString(5427) + "\n\n" + KUtil::GetString(5428));
        if (engine::UISprite* b = Banner.Get())
            b->spriteName("Endless");
    }
}

// Sets the wish before Hide, since HideMe reads it after the wait.
void NewFeaturePopup::Go()
{
    if (newfeature == NewFeature::GunTrial)
        willopenguntrial = true;
    else
        willopenendless = true;
    Hide();
}

void NewFeaturePopup::Hide()
{
    if (isHide)
        return; // one close per showing, so the queue is popped once
    isHide = true;
    if (engine::TweenScale* tween = tweenScale.Get()) {
        tween->from = engine::Vector3(1.0f, 1.0f, 1.0f);
        tween->to = engine::Vector3(0.0f, 0.0f, 0.0f);
        tween->duration = 0.25f;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // A routine needs an active object to run on. The wait equals the tween's 0.25 seconds, so the
    // two values should change together.
    if (gameObject()->activeInHierarchy())
        StartRoutine(HideMe(0.25f));
}

engine::Routine NewFeaturePopup::HideMe(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (engine::GameObject* content = goContent.Get())
        content->SetActive(false);
    // The queue is popped before a mission opens, so this popup has already left it when the map
    // moves on.
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
    ControlMap2D* map = ControlMap2D::Running();
    if (willopenendless && map)
        map->GotoEndlessMission();
    // The trial is looked up again because it may have ended since the popup was shown.
    if (willopenguntrial && HasGunTrialMission() && map)
        map->GotoGunTrialMission();
}

SP_REGISTER_COMPONENT(NewFeaturePopup, "NewFeaturePopup", engine::Field("goContent", &NewFeaturePopup::goContent),
                      engine::Field("Tittle", &NewFeaturePopup::Tittle), engine::Field("Des", &NewFeaturePopup::Des),
                      engine::Field("lbGo", &NewFeaturePopup::lbGo), engine::Field("Banner", &NewFeaturePopup::Banner),
                      engine::Field("tweenScale", &NewFeaturePopup::tweenScale));
