#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// One star of the rating box: a grey and a lit face, the hidden one turned edge-on.
class TongleButton : public engine::Component
{
public:
    TongleButton();
    TongleButton(const TongleButton&) = default;

    engine::Ref<engine::GameObject> normalMode, hilightMode;
    int32_t btnTongleId = 0;
    bool IsNormalGrayMode = true;

    void ForceSingleMode(bool isGrayMode);
    void Tongle() { ForceSingleMode(!IsNormalGrayMode); }
    bool IsHilightMode() const { return !IsNormalGrayMode; }
    void ResetToDefaultStage() { ForceSingleMode(true); }
    // The box's highlight sweep: shows a face without changing what a tap reports.
    void OnUpdateHighligh(bool isHighlight);
    void ButtonOnClick();

private:
    void ShowFaces(bool gray);
};
