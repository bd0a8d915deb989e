/*
 * Fits the map's interface to the screen's shape by writing scales, positions and touch-area sizes
 * into elements bound by the scene. OnFirstFrame passes the device size to Measure, which derives
 * ratio_ and picks the adjustments from it and from the exact size. AutoScale34 reads ratio_, so
 * it has to run after that division. The collider sizes and the option button change relative to
 * their present values, so a second Measure would add to the first. The helpers skip an element
 * that is not bound.
 */
#include "game/ui/ManualScale.h"

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingTipCotroller.h"
#include "game/ui/GuiManager.h"

namespace {

void Scale(const engine::Ref<engine::Transform>& t, const engine::Vector3& s)
{
    if (engine::Transform* tr = t.Get())
        tr->localScale(s);
}
void ScaleAll(const engine::Ref<engine::Transform>& t, float s)
{
    Scale(t, engine::Vector3(s, s, s));
}
void SetY(const engine::Ref<engine::Transform>& t, float y)
{
    if (engine::Transform* tr = t.Get()) {
        engine::Vector3 p = tr->localPosition();
        tr->localPosition(engine::Vector3(p.x, y, p.z));
    }
}
void SetXY(const engine::Ref<engine::Transform>& t, float x, float y)
{
    if (engine::Transform* tr = t.Get())
        tr->localPosition(engine::Vector3(x, y, tr->localPosition().z));
}
// Multiplies the present size: a 100 x 40 area grown by 1 and 1.5 becomes 100 x 60, and a second
// call would make it 100 x 90.
void Grow(const engine::Ref<engine::UIBoxCollider>& c, float w, float h)
{
    if (engine::UIBoxCollider* box = c.Get())
        box->size = engine::Vector3(box->size.x * w, box->size.y * h, box->size.z);
}
void Guide(const engine::Ref<engine::Transform>& girl, const engine::Ref<engine::Transform>& back,
           const engine::Ref<engine::Transform>& backBg)
{
    // The girl decides for the whole group: without her, back and backBg keep their layout too.
    if (!girl)
        return;
    SetXY(girl, -16.0f, -68.0f);
    ScaleAll(girl, 0.8f);
    SetY(back, 162.0f);
    ScaleAll(backBg, 1.5f);
    // A stretch left running could size the background itself and undo the 1.5 scale.
    if (engine::Transform* bg = backBg.Get()) {
        if (auto* stretch = bg->gameObject()->GetComponent<engine::UIStretch>())
            stretch->enabled(false);
    }
}

// The narrow layout's scale of loading tip i (longer tips shrink more).
float TipScale(size_t i)
{
    // This test has to come first, or tip 3 would fall into the i <= 4 case. Tips 0, 1, 2 and 4
    // get 0.8, tip 3 gets 0.9, tips 5 to 13 get 0.85 and tips from 15 on get 0.9.
    if (i == 3 || i >= 15)
        return 0.9f;
    if (i <= 4)
        return 0.8f;
    if (i <= 13)
        return 0.85f;
    return 1.0f; // tip 14
}

// Scales go by list position, so reordering controller.tip changes which tip gets which scale. An
// empty slot is skipped but still counts as a position.
void ScaleLoadingTips(LoadingTipCotroller& controller)
{
    for (size_t i = 0; i < controller.tip.size(); ++i) {
        if (engine::GameObject* tip = controller.tip[i].Get()) {
            const float s = TipScale(i);
            tip->transform()->localScale(engine::Vector3(s, s, 1.0f));
        }
    }
    // Entry 1 is the one scaled in this list, so at least two entries must exist before it is
    // read.
    if (controller.tip_CNS.size() > 1) {
        if (engine::GameObject* tip = controller.tip_CNS[1].Get())
            tip->transform()->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
    }
}

} // namespace

void ManualScale::SetUpButton(engine::Transform* t, float ratio, float x, float y)
{
    if (!t)
        return;
    const engine::Vector3 s = t->localScale();
    t->localScale(engine::Vector3(ratio, ratio, s.z));
    t->localPosition(engine::Vector3(x, y, t->localPosition().z));
    // With both ends equal the tween holds the element at ratio; with its old ends, playing it
    // would bring the former scale back.
    if (auto* tween = t->gameObject()->GetComponent<engine::TweenScale>()) {
        tween->from = engine::Vector3(ratio, ratio, 1.0f);
        tween->to = engine::Vector3(ratio, ratio, 1.0f);
    }
    // The hover and pressed sizes are set as well as the switch, so enabling the behaviour again
    // would still not change the size under a finger.
    if (auto* press = t->gameObject()->GetComponent<engine::UIButtonScale>()) {
        press->enabled(false);
        press->hover = engine::Vector3(ratio, ratio, 1.0f);
        press->pressed = engine::Vector3(ratio, ratio, 1.0f);
    }
}

// Shifts from the present place: a button at x = 600 ends at 550.
void ManualScale::AutoScaleIphoneX()
{
    if (engine::Transform* option = bigMap_btnOption.Get()) {
        engine::Vector3 p = option->localPosition();
        option->localPosition(engine::Vector3(p.x - 50.0f, p.y, p.z));
    }
}

void ManualScale::AutoScale34()
{
    ScaleAll(Top, kNarrowMenuScale);
    ScaleAll(TopRight, kNarrowMenuScale);
    ScaleAll(TopLeft, kNarrowMenuScale);
    SetY(Top_GoIconRank_Center, -205.0f);
    Guide(NPCGirl, NPCGirl_Back, NPCGirl_Back_BG);
    Guide(NPCGirl_AR, NPCGirl_AR_Back, NPCGirl_AR_Back_BG);
    Scale(menuBottom, engine::Vector3(kNarrowMenuScale, kNarrowMenuScale, 1.0f));
    // The language chooser lives on the central object.
    KSystem* system = KSystem::instance();
    // These three Refs are found here by child name rather than bound by the scene. The names must
    // match the objects, or the later scaling passes over them.
    if (system && system->goLangChoose) {
        goLangChoose = system->goLangChoose->transform();
        goLangChoose_Back = goLangChoose->Find("Back");
        goLangChoose_btnBack = goLangChoose->Find("0btnBack");
        Scale(goLangChoose, engine::Vector3(0.85f, 0.85f, 1.0f));
        Scale(goLangChoose_Back, engine::Vector3(1.1f, 1.2f, 1.0f));
        SetY(goLangChoose_btnBack, -240.0f);
    }
    if (system) {
        LoadingTipCotroller* controller = nullptr;
        if (engine::Transform* tips = system->transform()->Find("SceneManager/LoadingManager/Camera/LoadingTipController"))
            controller = tips->gameObject()->GetComponent<LoadingTipCotroller>();
        // The start-up scene keeps the tips beside the loading screen, not under the central object.
        if (!controller)
            controller = engine::FindObjectOfType<LoadingTipCotroller>(true);
        if (controller)
            ScaleLoadingTips(*controller);
    }
    // The boss challenge's screen lives beside the map, not in its scene: its points and ladder
    // are found on it when the scene names none.
    if (!frankenstein_reward.Get())
        if (GuiManager* gui = GuiManager::Existing())
            if (engine::GameObject* screen = gui->frankensteinEvent.Get())
                if (engine::Transform* reward = screen->transform()->Find("Content/Reward"))
                    frankenstein_reward = engine::Ref<engine::Transform>(reward);
    SetUpButton(btnExitStPatrick.Get(), 0.8f, 29.0f, 281.0f);
    // The limit lies between 4:3 (1.333) and 3:2 (1.5): 960 x 640 takes this branch, 1024 x 768
    // the other one.
    if (ratio_ > 1.3666667f) {
        SetUpButton(StPatrickRankGrid.Get(), 0.95f, 183.0f, -90.0f);
        // Here the button keeps its own y; the other branch fixes both coordinates.
        if (engine::Transform* info = StPatrickBtnInfo.Get())
            SetXY(StPatrickBtnInfo, 420.0f, info->localPosition().y);
        SetUpButton(frankenstein_pic.Get(), 0.85f, 0.0f, 60.0f);
        SetUpButton(frankenstein_reward.Get(), 0.85f, 0.0f, -7.0f);
    } else {
        SetUpButton(StPatrickRankGrid.Get(), 0.87f, 158.0f, -100.0f);
        SetUpButton(StPatrickToken.Get(), 1.0f, 0.0f, 160.0f);
        SetUpButton(StPatrickTime.Get(), 1.0f, 0.0f, 20.0f);
        SetXY(StPatrickBtnInfo, 370.0f, 144.0f);
        SetUpButton(frankenstein_pic.Get(), 0.8f, 0.0f, 60.0f);
        SetUpButton(frankenstein_reward.Get(), 0.75f, 0.0f, -15.0f);
    }
}

void ManualScale::Measure(int width, int height)
{
    isScale = false;
    is8x5 = false;
    Grow(collider_Back, 1.0f, 1.5f);
    Grow(collider_Cash, 1.0f, 1.5f);
    Grow(collider_Gold, 1.0f, 1.5f);
    Grow(collider_Free, 1.0f, 1.5f);
    Grow(collider_Rank, 0.95f, 1.5f);
    Grow(collider_Option, 1.25f, 1.25f);
    // The casts come before the division because whole numbers would give 1 for both 1024 x 768
    // and 1920 x 1080. A height of zero or less gives 0, which then counts as narrow.
    ratio_ = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    // Exact landscape sizes are compared, so 1125 x 2436 does not match.
    if ((width == 2436 && height == 1125) || (width == 2688 && height == 1242)) {
        isIphoneX = true;
        AutoScaleIphoneX();
    }
    // 960 x 640 gives 1.5 and is narrow; 1280 x 800 gives 1.6 and is not. The limit is below the
    // 8:5 band, so one measurement never sets both isScale and is8x5.
    if (ratio_ < 1.5802469f) {
        isScale = true;
        AutoScale34();
    }
    const double r = ratio_;
    if (r > 1.59 && r < 1.61)
        is8x5 = true;
    // A tighter limit than the narrow layout's: 4:3 is below it, 3:2 is not.
    if (ratio_ < 1.4f) {
        SetUpButton(remindLoginFB_popup.Get(), 0.85f, 120.0f, 30.0f);
        SetUpButton(remindLoginFB_npcGirl.Get(), 0.85f, -375.0f, -300.0f);
    }
    // 2160 x 1080 gives 2.0 and enlarges bgpatrick; the two notched sizes, at about 2.16, are kept
    // out by the flag.
    if (ratio_ > 1.8f && !isIphoneX)
        SetUpButton(bgpatrick.Get(), 1.2f, 0.0f, 0.0f);
    // Copied last, when the flags have their final values.
    if (GuiManager* gui = GuiManager::Existing()) {
        gui->isIphoneX = isIphoneX;
        gui->isScale = isScale;
        gui->is8x5 = is8x5;
    }
}

void ManualScale::OnFirstFrame()
{
    const engine::DeviceSettings& device = engine::Device::Current();
    Measure(device.screenWidth, device.screenHeight);
}

// The strings are the names under which scene data fills the Refs, so they must stay in step with
// that data. The goLangChoose Refs are absent because AutoScale34 finds them.
SP_REGISTER_COMPONENT(
    ManualScale, "ManualScale", engine::Field("Back", &ManualScale::Back), engine::Field("Top", &ManualScale::Top),
    engine::Field("TopRight", &ManualScale::TopRight), engine::Field("TopLeft", &ManualScale::TopLeft),
    engine::Field("Top_GoIconRank_Center", &ManualScale::Top_GoIconRank_Center),
    engine::Field("NPCGirl", &ManualScale::NPCGirl), engine::Field("NPCGirl_Back", &ManualScale::NPCGirl_Back),
    engine::Field("NPCGirl_Back_BG", &ManualScale::NPCGirl_Back_BG),
    engine::Field("NPCGirl_Pic", &ManualScale::NPCGirl_Pic), engine::Field("NPCGirl_AR", &ManualScale::NPCGirl_AR),
    engine::Field("NPCGirl_AR_Back", &ManualScale::NPCGirl_AR_Back),
    engine::Field("NPCGirl_AR_Back_BG", &ManualScale::NPCGirl_AR_Back_BG),
    engine::Field("NPCGirl_AR_Pic", &ManualScale::NPCGirl_AR_Pic),
    engine::Field("collider_Back", &ManualScale::collider_Back),
    engine::Field("collider_Cash", &ManualScale::collider_Cash),
    engine::Field("collider_Gold", &ManualScale::collider_Gold),
    engine::Field("collider_Free", &ManualScale::collider_Free),
    engine::Field("collider_Rank", &ManualScale::collider_Rank),
    engine::Field("collider_Option", &ManualScale::collider_Option),
    engine::Field("menuBottom", &ManualScale::menuBottom),
    engine::Field("bigMap_leftmenu", &ManualScale::bigMap_leftmenu),
    engine::Field("bigMap_rightmenu", &ManualScale::bigMap_rightmenu),
    engine::Field("bigMap_btnOption", &ManualScale::bigMap_btnOption),
    engine::Field("StPatrickRankGrid", &ManualScale::StPatrickRankGrid),
    engine::Field("StPatrickBtnInfo", &ManualScale::StPatrickBtnInfo),
    engine::Field("StPatrickToken", &ManualScale::StPatrickToken),
    engine::Field("StPatrickTime", &ManualScale::StPatrickTime),
    engine::Field("btnExitStPatrick", &ManualScale::btnExitStPatrick),
    engine::Field("bgpatrick", &ManualScale::bgpatrick),
    engine::Field("frankenstein_pic", &ManualScale::frankenstein_pic),
    engine::Field("frankenstein_reward", &ManualScale::frankenstein_reward),
    engine::Field("remindLoginFB_popup", &ManualScale::remindLoginFB_popup),
    engine::Field("remindLoginFB_npcGirl", &ManualScale::remindLoginFB_npcGirl));
