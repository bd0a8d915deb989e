#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UISprite;
} // namespace engine
class BankSkinUI;

// One gun icon of the bank's skin tab; a tap selects its gun.
class BankSkinItem : public engine::Component
{
public:
    BankSkinItem();
    BankSkinItem(const BankSkinItem&) = default;

    engine::Ref<engine::UISprite> gunicon;
    engine::Ref<engine::GameObject> select;
    std::string picname;
    bool isselect = false;
    engine::Ref<BankSkinUI> bankskinui;

    void Init(const std::string& gunPicName, BankSkinUI& tab);
    void SetSeclect(bool selected);
    void Refresh();
    void OnItemClick();
};
