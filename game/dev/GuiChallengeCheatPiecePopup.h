#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine
class GuiChallengeEvent;

// The challenge screen's developer popup that sets how many pieces of a gun skin the player owns.
// Built only into developer builds; the skin items' cheat buttons open it.
class GuiChallengeCheatPiecePopup : public engine::Component
{
public:
    GuiChallengeCheatPiecePopup();
    GuiChallengeCheatPiecePopup(const GuiChallengeCheatPiecePopup&) = default;

    engine::Ref<GuiChallengeEvent> guichallenge;
    engine::Ref<engine::UISprite> skin;
    engine::Ref<engine::UILabel> numofpiece;
    engine::Ref<engine::UILabel> inputpiece;
    std::string gunname; // the skin's picture name, also the gun's key in UserData.gunSkinData
    int32_t skinindex = 0;
    int32_t totalpiece = 0;
    int32_t curpiece = 0;

    void Show(const std::string& picName, int32_t index, int32_t total);
    // What a skin item's cheat button calls: the screen's popup (made under it from
    // Prefab/Dev/ChallengeCheatPiecePopup on first use) shown for the skin. Nothing while
    // developer cheats are off, and always in a release build.
    static GuiChallengeCheatPiecePopup* OpenFor(GuiChallengeEvent& screen, const std::string& picName, int32_t index,
                                                int32_t total);
    // Sets the owned pieces to the typed number; a text that is not a whole number does nothing.
    void OnBtnApplyClick();
    void OnBtnExitClick();
    void Hide();
};
