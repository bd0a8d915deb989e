#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UIBoxCollider;
}

// Measures the screen once, on its first frame, and records the shape flags the lazily built
// screens read when they are built (it copies them to GuiManager): a notched screen of two known
// sizes, a screen narrower than the designed shape (the 4:3 layout) and an 8:5 screen. It also
// enlarges the touch areas of the map's top bar and, on narrow screens, shrinks and moves a fixed
// set of map elements.
class ManualScale : public engine::Component
{
public:
    ManualScale() = default;
    ManualScale(const ManualScale&) = default;

    bool isScale = false;
    bool isIphoneX = false;
    bool is8x5 = false;

    engine::Ref<engine::Transform> Back, Top, TopRight, TopLeft, Top_GoIconRank_Center, NPCGirl, NPCGirl_Back,
        NPCGirl_Back_BG, NPCGirl_Pic, NPCGirl_AR, NPCGirl_AR_Back, NPCGirl_AR_Back_BG, NPCGirl_AR_Pic;
    engine::Ref<engine::UIBoxCollider> collider_Back, collider_Cash, collider_Gold, collider_Free, collider_Rank,
        collider_Option;
    engine::Ref<engine::Transform> menuBottom, bigMap_leftmenu, bigMap_rightmenu, bigMap_btnOption, goLangChoose,
        goLangChoose_Back, goLangChoose_btnBack, StPatrickRankGrid, StPatrickBtnInfo, StPatrickToken, StPatrickTime,
        btnExitStPatrick, bgpatrick, frankenstein_pic, frankenstein_reward;
    // The social log-in reminder's popup and guide character.
    engine::Ref<engine::Transform> remindLoginFB_popup, remindLoginFB_npcGirl;

    // The scale of the map's top bar, side columns and bottom menu on a 4:3 screen, towards the
    // side each keeps to; what stands on them elsewhere (the free-gold badges) takes it too.
    static constexpr float kNarrowMenuScale = 0.8f;

    // Scales (ratio, ratio, z kept) and places (x, y, z kept) one element; its scale tween and
    // its press-scale behaviour follow the new scale.
    static void SetUpButton(engine::Transform* t, float ratio, float x, float y);
    void AutoScaleIphoneX();
    void AutoScale34();
    // The measuring steps, for a screen of that size (OnFirstFrame passes the device's).
    void Measure(int width, int height);

    void OnFirstFrame() override;

private:
    float ratio_ = 0.0f;
};
