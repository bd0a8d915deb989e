#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace engine {
class GameObject;
class UIGrid;
class UIProgressBar;
class UIScrollView;
} // namespace engine
class BankSkinItem;

// A value pair declared beside the skin tab; nothing reads it.
struct BaseTimeVsDelta
{
    int64_t baseTime = 0;
    int64_t deltaTime = 0;
    BaseTimeVsDelta() = default;
    BaseTimeVsDelta(int64_t base, int64_t delta) : baseTime(base), deltaTime(delta) {}
};

// The skin tab of the bank: a row of gun icons across the top and, for the selected gun, its sale
// cards. The bank screen shows it through its field bankskin and calls Init at every showing;
// until the bank stands the weapon shop's skin panel opens it over the shop.
class BankSkinUI : public engine::Component
{
public:
    BankSkinUI();
    BankSkinUI(const BankSkinUI&) = default;

    engine::Ref<engine::UIGrid> listgun;
    engine::TemplateRef guntemplate, gunskinselltemplate;
    engine::Ref<engine::UIProgressBar> scrolllistgun;
    bool isinit = false;
    engine::Ref<BankSkinItem> curgunselect, oldgunselect;
    std::map<std::string, engine::Ref<engine::GameObject>> groupskinbygun;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::UIScrollView> scrollviewlistskin;
    int32_t uiwidth = 0;
    engine::Ref<engine::UIScrollView> scrollview;
    // The note told in place of the cards when the selected gun has none for sale.
    engine::Ref<engine::GameObject> nothingforsale;

    // Built on the first call; later calls refresh.
    void Init(engine::GameObject* containerObject, engine::UIScrollView* cardsScrollView);
    void ChangeGunSelect(BankSkinItem& icon);
    void ChangeGunSelect();
    void Refresh();
    void FocusCurGunSelect();
    void OnLeftClick();
    void OnRightClick();
    // Scrolls the icon row by that many icons (a positive count brings in those to the right),
    // within the row's ends.
    void PageIconRow(int icons);
    // The close button of the tab standing over the shop.
    void Hide();

private:
    void PlaceContainer();
    void ShowNothingForSale();
};
