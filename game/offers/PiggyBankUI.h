#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/GuiController.h"

enum class MissionType : int32_t;

namespace engine {
class Transform;
class TweenScale;
class UILabel;
} // namespace engine

// The piggy bank on the battle results screen: after a won normal mission a small pig fills with
// flying gold coins, and at chosen steps a popup offers the saved gold for real money. Built once
// under the UI camera (GuiManager's piggyBankUI) and kept for the run; hidden when first built.
class PiggyBankUI : public engine::Component
{
public:
    PiggyBankUI();
    PiggyBankUI(const PiggyBankUI&) = default;

    engine::Ref<engine::GameObject> PiggyIcon, PiggyPopup;
    engine::Ref<engine::UILabel> PiggyIcon_GoldNum;
    engine::Ref<engine::TweenScale> PiggyIcon_GoldTweenScale;
    engine::Ref<engine::GameObject> PiggyIcon_TransBG;
    // The coin copied for every flying coin; it stays hidden itself.
    engine::Ref<engine::GameObject> PiggyIcon_GoldIcon;
    engine::Ref<engine::Transform> PiggyIcon_PosSource, PiggyIcon_PosTarget;
    engine::Ref<engine::UILabel> PiggyPopup_GoldNum, PiggyPopup_Text;
    engine::Ref<engine::TweenScale> PiggyPopup_TweenScale;

    // The amount before this step, also the running count while coins arrive.
    int32_t PreGoldNum = 0;
    // The bank's amount after this step.
    int32_t CurGoldNum = 0;

    void Init() {}

    // Called by the results screen once per display: shows the bank after a won normal mission
    // once it is unlocked and more days than the level's distance have passed since the last
    // purchase. The results screen hands over the battle it shows, since the central object's
    // mission kind is set back to normal when the results are settled.
    void Check(MissionType battleKind, bool won);
    void Show();
    void Hide();
    // Adds one step and lays out the icon or the popup.
    void Show_();
    void RemoveAllGoldIconClone();
    // A coin has arrived; `done` marks the last one to arrive.
    void DestroyGoldIcon(engine::GameObject* coin, bool done);

    void IconPiggy_OnClick();
    void PopupPiggy_CloseButton_OnClick();
    void PopupPiggy_OpenButton_OnClick();

private:
    engine::Routine ShowOnEndOfFrame();
    void ShowIcon(bool show);
    void ShowPopup(bool show);
    void SetIconCount(int32_t amount);
};

// The screen-controller form of the piggy bank; the game itself reaches the view through
// GuiManager's piggyBankUI and PiggyBankUI::Check.
class PiggyBankUIController : public GuiController
{
public:
    PiggyBankUIController()
    {
        PrefabPath = "Prefab/UI/PiggyBank/";
        PrefabName = "PiggyBankUI";
    }

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<PiggyBankUI> piggyBank;
};
