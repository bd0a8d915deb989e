#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

// The information dialog of the running event's glove, opened from the event's boss-challenge
// rewards with whether the player owns the glove; held by the screen manager as guiHandSkinInfo.
class GuiHandSkinInfo : public engine::Component
{
public:
    GuiHandSkinInfo();
    GuiHandSkinInfo(const GuiHandSkinInfo&) = default;

    engine::Ref<engine::GameObject> _BaseDialog;
    engine::Ref<engine::UILabel> txtBtnOK, txtTitle, txtDes1, txtDes2, txtGunInfo;
    engine::Ref<engine::UISprite> iconHand;
    bool isLoadDataUI = false;

    void Show(bool isOwned);
    void UpdateText(bool isOwned);
    // Also the OK button: the popup queue goes on to its next popup.
    void Hide();
    void OnBtnOk() { Hide(); }

    void OnFirstFrame() override {}
    // The screen manager's guiHandSkinInfo is this dialog once it is made.
    void OnCreated() override;
};
