#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/ui/GuiController.h"

// The cut-scene overlay: black frame, skip button, the typed mission description, the skip
// caption and the full-screen panel that fades to black and back between camera elements.
class CutSceneUIEvent : public engine::Component
{
public:
    CutSceneUIEvent();

    void Init();
    void SetCutSceneDes(const std::string& text);
    void StartTransparent();
    void OpenTransparent(float from, float to, bool forward);
    void TransparentDone();
    void HideCutSceneUI();
    void SkipCutScene();

    engine::Ref<engine::GameObject> Black;
    engine::Ref<engine::GameObject> Skipbtn;
    engine::Ref<engine::GameObject> Transparent;
    engine::Ref<engine::UILabel> Discription;
    engine::Ref<engine::UILabel> txtSkip;
    engine::Ref<engine::TweenAlpha> tweenalpha;
    bool isforward = false;
};

class CutSceneUIController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<CutSceneUIEvent> cutsceneUIEvent;
};
