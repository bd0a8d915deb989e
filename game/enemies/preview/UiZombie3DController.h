#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

class UiZombie3D;

// One zombie to preview: its id in the zombie table and the equipment it wears (0: none).
struct PreviewZBInfo
{
    int32_t idZB = 0;
    int32_t idHat = 0;
    int32_t idShield = 0;
};

// The controller of the new-zombie preview before a battle: decides whether a preview is due
// for the selected battle and lists the zombie kinds the player has not met yet. The loading
// manager asks it at the end of a battle load and shows it behind its touch-to-play step.
class UiZombie3DController : public GuiController
{
public:
    engine::Ref<UiZombie3D> uiZombie3D;
    // The list must be rebuilt: set whenever a scene load starts.
    bool reCheck = true;
    std::vector<PreviewZBInfo> listIFZB;

    bool CheckPreview();
    std::vector<PreviewZBInfo>& GetListIDZB();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    void OnCreated() override;
    void OnFirstFrame() override;

    // What the battle loader asks: whether a preview is due, and showing it (the loading goes on
    // at once when there is nothing to show).
    static bool HasDuePreview();
    static void ShowDuePreview();
    // Whether the preview screen is built and open, and closing it (the tap that lets the battle
    // go on).
    static bool PreviewShown();
    static void HideShownPreview();

    // The registered controller (the splash scene's), or nullptr.
    static UiZombie3DController* Current();

private:
    engine::Subscription loadStartSub_;
};
