#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UISprite;
class UIProgressBar;
class TweenPosition;
class TweenAlpha;
} // namespace engine

// The pieces popup after a won challenge battle: the pieces won, the skin's progress and, once
// the skin is complete, a way to it in the weapon shop. Closing it ends the pending result.
class GuiChallengePopupEvent : public engine::Component
{
public:
    GuiChallengePopupEvent();
    GuiChallengePopupEvent(const GuiChallengePopupEvent&) = default;

    engine::Ref<engine::UILabel> Name, Note;
    engine::Ref<engine::UISprite> Image;
    engine::Ref<engine::GameObject> Flash;
    engine::Ref<engine::UIProgressBar> Progress;
    engine::Ref<engine::UILabel> Amount;
    engine::Ref<engine::UISprite> PieceIcon;
    engine::Ref<engine::GameObject> BtnOpenSkin;
    engine::Ref<engine::GameObject> Notice;
    engine::Ref<engine::UILabel> Notice_Num;
    engine::Ref<engine::TweenPosition> Notice_TPos;
    engine::Ref<engine::TweenAlpha> Notice_TAlpha;

    void OnFirstFrame() override { Init(); }
    // Opens the popup embedded in the challenge screen.
    void ShowPopup();
    // Opens the popup as a dialog of its own.
    void Show();
    void Hide();
    void Init();
    void OnBtnCloseClick() { Hide(); }
    void OnBtnOpenSkinClick();

    // The weapon shop on a gun with its skin panel open, at the challenge skins' place in the list.
    static void OpenSkinInShop(int32_t gunId);
};

class GuiChallengePopupEventController : public GuiController
{
public:
    GuiChallengePopupEventController() { PrefabName = "GuiManager/_UICamera/GuiChallengePopup"; }

    static GuiChallengePopupEventController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { (void)params; }

    engine::Ref<GuiChallengePopupEvent> guiChallengePopupEvent;
};
