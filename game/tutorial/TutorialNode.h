#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UILayout.h"
#include "game/core/SceneID.h"
#include "game/data/ConfigTutorial.h"
#include "game/tutorial/KTutorialManager.h"

namespace engine {
class Camera;
class GameObject;
class UIBoxCollider;
class UILabel;
class UISprite;
} // namespace engine
class TutorialNodeOB;

// Marks the control or scene object a node step of a tutorial points at. The node registers
// under its row's step; when the manager shows it, it lays a pointer over the target (a dimming
// mask around it, a highlight, a finger, a tip and perhaps a touch-to-continue label), counts the
// player's uses of the target and ends its step when the row's number of uses is reached, when
// the mask is touched after the label has appeared, or when the continue button is pressed.
class TutorialNode : public engine::Component
{
public:
    // The control that is dragged rather than tapped: taps on it are not uses.
    static constexpr int32_t kDragControl = 1;

    TutorialNode();
    TutorialNode(const TutorialNode& other);

    int32_t idControl = 0;
    std::optional<TutorialConfig> myconfig;
    bool isShowing = false;
    SceneID sceneShow = SceneID::Bridge;
    int32_t useCount = 0;
    float posZ = -2.9f;
    engine::Ref<engine::GameObject> tutorialNodeOB;
    engine::Ref<engine::UIBoxCollider> targetCol;
    bool isOnMap = false;
    bool isSendStartTracking = false;
    bool isEnd = false;
    engine::Ref<TutorialNodeOB> tutorialNodeUI;
    int64_t timeTouchCont = 0;
    engine::Vector3 posShowBtnNext;

    void OnFirstFrame() override;
    virtual void InitNode();
    virtual void UpdateByTutorial();
    virtual void ShowMe();
    virtual void SetIsTutorialPlay(bool value);
    virtual void EndShow();
    virtual void OnClick();
    virtual void OnPress();
    virtual void OnRelease();
    virtual void OnDrag(const engine::Vector2& delta);

    engine::Routine ShowMeDelay(float seconds);
    // The anchor of a widget that lies on the named side of the target (the opposite point).
    static engine::UIPivot SetPivot(std::string_view side);
    void PauseAllZombie();
    void ResumeAllZombie();

    // Which tutorial the node belongs to, and what follows from it.
    virtual KTutorialManager::TUTORIALDATA Tutorial() const { return KTutorialManager::TUTORIALDATA::FRISTGAME; }
    virtual int32_t DragControl() const { return kDragControl; }
    // The node's own count of uses (useCount, useCount2 or useCount3) and ended flag.
    virtual int32_t& UseCount() { return useCount; }
    virtual bool& Ended() { return isEnd; }

    // The continue button's screen point for a `sideBtnNext` code on a W x H screen with a
    // cw x ch button: flush against the named edges, or in the centre.
    static engine::Vector3 ContinueButtonScreenPoint(std::string_view sideBtnNext, int32_t screenW, int32_t screenH,
                                                     float cw, float ch);

protected:
    void RegisterMessages();
    // The toolkit's press (down and up) and drag notifications.
    void OnPressMessage(const engine::MessageArg& arg);
    void OnDragMessage(const engine::MessageArg& arg);
    int32_t TutorialStep() const;
    int32_t EndStep() const;
    // Uses count only once the tutorial has come to the node's step.
    bool StepReached() const;
    // The base show with the sniper's differences switched on.
    void ShowPointer(bool sniper);
    // The common end of the three kinds of node.
    void FinishStep(bool sniper);
};

// A node of the invite-friends tutorial: it progresses only while that tutorial is switched on.
class TutorialNode2 : public TutorialNode
{
public:
    TutorialNode2() = default;
    TutorialNode2(const TutorialNode2&) = default;

    int32_t useCount2 = 0;
    bool isEnd2 = false;

    void InitNode() override;
    void UpdateByTutorial() override;
    void SetIsTutorialPlay(bool value) override;
    void EndShow() override;
    void OnClick() override;
    void OnPress() override;
    void OnRelease() override;
    void OnDrag(const engine::Vector2& delta) override;

    KTutorialManager::TUTORIALDATA Tutorial() const override { return KTutorialManager::TUTORIALDATA::INVIFRIEND; }
    int32_t& UseCount() override { return useCount2; }
    bool& Ended() override { return isEnd2; }
};

// A node of the sniper tutorial: its drag control is the scope's slider (211), whose presses
// count too.
class TutorialNodeSniper : public TutorialNode
{
public:
    static constexpr int32_t kSniperDragControl = 211;

    TutorialNodeSniper() = default;
    TutorialNodeSniper(const TutorialNodeSniper&) = default;

    int32_t useCount3 = 0;
    bool isEnd2 = false;

    void InitNode() override;
    void UpdateByTutorial() override;
    void ShowMe() override;
    void SetIsTutorialPlay(bool value) override;
    void EndShow() override;
    void OnClick() override;
    void OnPress() override;
    void OnRelease() override;
    void OnDrag(const engine::Vector2& delta) override;

    KTutorialManager::TUTORIALDATA Tutorial() const override { return KTutorialManager::TUTORIALDATA::SNIPER; }
    int32_t DragControl() const override { return kSniperDragControl; }
    int32_t& UseCount() override { return useCount3; }
    bool& Ended() override { return isEnd2; }
};

// The pointer a showing node lays over its target ("Prefab/UI/Tutorial/TutorialNodeOB"): it
// follows its node every frame and runs the node's progress.
class TutorialNodeOB : public engine::Component
{
public:
    TutorialNodeOB();
    TutorialNodeOB(const TutorialNodeOB& other);

    engine::Ref<engine::UILabel> lbTip;
    engine::Ref<engine::UILabel> lbTouchToContinue;
    engine::Ref<engine::UISprite> spImange;
    engine::Ref<engine::GameObject> goImange;
    engine::Ref<TutorialNode> tuto;
    engine::Ref<engine::UISprite> spOverTop;
    engine::Ref<engine::UISprite> spOverBot;
    engine::Ref<engine::UISprite> spOverLef;
    engine::Ref<engine::UISprite> spOverRig;
    engine::Ref<engine::GameObject> allGo;
    engine::Ref<engine::GameObject> allCollider;
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<engine::GameObject> over;
    engine::Ref<engine::Camera> mycamera;

    // The pool's pointers are copies of one built pointer: each points its parts back into its
    // own tree when it is first created.
    void OnCreated() override;
    void FrameUpdate() override;
    void NextClick();
    void OnClick();
    void AutoHideFinger();
};
