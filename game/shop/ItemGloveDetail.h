#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine
struct HandSkinRecord;

// The glove popup of the event screens: one glove's picture, name, hint and bonus lines.
class ItemGloveDetail : public engine::Component
{
public:
    ItemGloveDetail();
    ItemGloveDetail(const ItemGloveDetail&) = default;

    engine::Ref<engine::UILabel> glovename, Detail, Hint;
    engine::Ref<engine::UISprite> pic;
    engine::Ref<engine::GameObject> goWaiting;
    engine::Ref<engine::UILabel> lbWarning;

    void SetData(const HandSkinRecord& glove);
    // Shown at full size, hidden at zero size.
    void ActiveWaitingObj(bool active);
    void ActiveLbWarning(bool active);
    void Hide();
};
