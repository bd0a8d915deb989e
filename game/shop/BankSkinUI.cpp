/*
 * Builds a row of gun icons and, for the selected gun, a row of sale cards. The first Init creates
 * the icons, fits the clipping to the screen width and selects the first icon; later calls go to
 * Refresh. A tapped icon arrives in ChangeGunSelect(icon), which moves the selection and calls
 * ChangeGunSelect() to hide the old group of cards and show the new one. A group is created when
 * its gun is first selected and kept in groupskinbygun under the picture name, so coming back to a
 * gun reuses its cards.
 */
#include "game/shop/BankSkinUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigWeapon.h"
#include "game/shop/BankSkinItem.h"
#include "game/shop/BankSkinSellPack.h"

SP_REGISTER_COMPONENT(BankSkinUI, "BankSkinUI", engine::Field("listgun", &BankSkinUI::listgun),
                      engine::Field("guntemplate", &BankSkinUI::guntemplate),
                      engine::Field("gunskinselltemplate", &BankSkinUI::gunskinselltemplate),
                      engine::Field("scrolllistgun", &BankSkinUI::scrolllistgun),
                      engine::Field("container", &BankSkinUI::container),
                      engine::Field("scrollviewlistskin", &BankSkinUI::scrollviewlistskin),
                      engine::Field("nothingforsale", &BankSkinUI::nothingforsale));

namespace {

// The guns of the tab: those unlocking from rank 1 to 30.
constexpr int kFirstRank = 1;
constexpr int kLastRank = 30;
// Horizontal spacing of the sale cards.
constexpr float kCardSpacing = 300.0f;

// Shifts the panel's clip window sideways and sets its vertical offset to 0. A null transform or
// an object without a UIPanel is passed over.
void ClipOffset(engine::Transform* panelObject, float x)
{
    if (engine::UIPanel* panel = panelObject ? panelObject->gameObject()->GetComponent<engine::UIPanel>() : nullptr)
        panel->clipOffset(engine::Vector2(x, 0.0f));
}

} // namespace

BankSkinUI::BankSkinUI()
{
    RegisterMessage<BankSkinUI>("OnLeftClick", &BankSkinUI::OnLeftClick);
    RegisterMessage<BankSkinUI>("OnRightClick", &BankSkinUI::OnRightClick);
    RegisterMessage<BankSkinUI>("Hide", &BankSkinUI::Hide);
}

void BankSkinUI::Hide()
{
    gameObject()->SetActive(false);
}

void BankSkinUI::Init(engine::GameObject* containerObject, engine::UIScrollView* cardsScrollView)
{
    // Once the tab is built, both arguments are ignored and the references from the first call
    // stay in use.
    if (isinit) {
        Refresh();
        return;
    }
    // A null argument keeps the reference the field already holds.
    if (containerObject)
        container = engine::Ref<engine::GameObject>(containerObject);
    if (cardsScrollView)
        scrollviewlistskin = engine::Ref<engine::UIScrollView>(cardsScrollView);
    isinit = true;
    engine::UIGrid* grid = listgun.Get();
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (grid && guns) {
        for (const ItemConfig* gun : guns->GetAllConfig()) {
            if (!gun || gun->levelUnlock < kFirstRank || gun->levelUnlock > kLastRank)
                continue;
            engine::GameObject* go = engine::Instantiate(guntemplate.Get(), grid->transform());
            if (BankSkinItem* icon = go ? go->GetComponent<BankSkinItem>() : nullptr)
                icon->Init(gun->picName, *this);
        }
        // Laid out once, after the loop, when the grid has all its icons.
        grid->Reposition();
    }
    const engine::DeviceSettings& device = engine::Device::Current();
    // The screen's width in units that make its height 600: 1920 x 1080 gives 1066.67, cut to
    // 1066. A height of 0 would mean a division by zero and takes 1067 instead.
    uiwidth = device.screenHeight > 0 ? static_cast<int32_t>(static_cast<float>(device.screenWidth) /
                                                             static_cast<float>(device.screenHeight) * 600.0f)
                                      : 1067;
    if (engine::Transform* row = grid ? grid->transform()->parent() : nullptr) {
        const engine::Vector3 p = row->localPosition();
        row->localPosition(engine::Vector3(167.0f, p.y, p.z));
        // With a uiwidth of 1066 the offset is 533 - 168 = 365 and the clip region below is 976
        // wide. The halving is an integer division, so 1067 also gives 533.
        ClipOffset(row, static_cast<float>(uiwidth / 2 - 168));
        if (engine::UIPanel* panel = row->gameObject()->GetComponent<engine::UIPanel>())
            panel->baseClipRegion = engine::Vector4(0.0f, 0.0f, static_cast<float>(uiwidth - 90), 100.0f);
    }
    if (grid && grid->transform()->childCount() > 0)
        if (BankSkinItem* first = grid->transform()->GetChild(0)->gameObject()->GetComponent<BankSkinItem>()) {
            // Set directly, leaving oldgunselect empty, so that the ChangeGunSelect call below
            // finds no earlier group to hide.
            curgunselect = engine::Ref<BankSkinItem>(first);
            first->SetSeclect(true);
            ChangeGunSelect();
        }
}

// Moves the container's parent and shifts its clip window by the opposite amount, so the window
// keeps its place: a uiwidth of 1066 gives -383 and +383. Both values are absolute, so repeated
// calls do not add up.
void BankSkinUI::PlaceContainer()
{
    engine::GameObject* c = container.Get();
    engine::Transform* parent = c ? c->transform()->parent() : nullptr;
    if (!parent)
        return;
    const engine::Vector3 p = parent->localPosition();
    parent->localPosition(engine::Vector3(150.0f - static_cast<float>(uiwidth / 2), p.y, p.z));
    ClipOffset(parent, static_cast<float>(uiwidth / 2) - 150.0f);
}

void BankSkinUI::ChangeGunSelect()
{
    PlaceContainer();
    if (BankSkinItem* old = oldgunselect.Get())
        if (auto it = groupskinbygun.find(old->picname); it != groupskinbygun.end())
            if (engine::GameObject* group = it->second.Get())
                group->SetActive(false);
    BankSkinItem* selected = curgunselect.Get();
    engine::GameObject* parent = container.Get();
    if (!selected || !parent)
        return;
    // An entry whose group no longer exists counts as absent; the group is built again and the
    // assignment below replaces the stale Ref.
    if (auto it = groupskinbygun.find(selected->picname); it != groupskinbygun.end() && it->second) {
        it->second->SetActive(true);
    } else {
        engine::GameObject* group = engine::GameObject::Create(selected->picname);
        group->transform()->SetParent(parent->transform(), false);
        group->transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        group->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        group->layer(parent->layer());
        // The group is stored even if it ends up without cards, and ShowNothingForSale recognises
        // that case by its child count of 0.
        groupskinbygun[selected->picname] = engine::Ref<engine::GameObject>(group);
        float x = 0.0f;
        if (const ConfigSkinForSale* sales = ConfigManager::instance().configSkinForSale())
            for (const SkinForSaleRecord* row : sales->GetRecordsByPicName(selected->picname)) {
                // A skipped row leaves no gap, because x grows only after a card has been created:
                // the cards stand at 0, 300, 600 and so on.
                if (row->SellStatus() == GunSkinManager::SkinSaleStatus::None)
                    continue;
                engine::GameObject* card = engine::Instantiate(gunskinselltemplate.Get(), group->transform());
                if (!card)
                    continue;
                card->transform()->localPosition(engine::Vector3(x, 0.0f, 0.0f));
                x += kCardSpacing;
                if (BankSkinSellPack* pack = card->GetComponent<BankSkinSellPack>())
                    pack->Init(*row);
            }
    }
    ShowNothingForSale();
    // The card row is shared by the groups, so its scroll position is put back to the start for
    // the newly selected gun.
    if (engine::UIScrollView* cards = scrollviewlistskin.Get())
        if (engine::UIProgressBar* bar = cards->horizontalScrollBar.Get())
            bar->value(0.0f);
}

// The note shows unless the selected gun has a group with at least one child; no selection or no
// group also counts as nothing for sale.
void BankSkinUI::ShowNothingForSale()
{
    bool none = true;
    if (const BankSkinItem* selected = curgunselect.Get())
        if (auto it = groupskinbygun.find(selected->picname); it != groupskinbygun.end())
            if (const engine::GameObject* group = it->second.Get())
                none = group->transform()->childCount() == 0;
    if (engine::GameObject* note = nothingforsale.Get())
        note->SetActive(none);
}

void BankSkinUI::ChangeGunSelect(BankSkinItem& icon)
{
    // Without this return old and current selection would be the same icon, and its group would be
    // hidden, shown again and scrolled back to the start.
    if (curgunselect.Get() == &icon)
        return;
    // The old icon must be saved before curgunselect is overwritten, as ChangeGunSelect() uses its
    // picture name to find the group to hide.
    oldgunselect = curgunselect;
    curgunselect = engine::Ref<BankSkinItem>(&icon);
    if (BankSkinItem* old = oldgunselect.Get())
        old->SetSeclect(false);
    icon.SetSeclect(true);
    ChangeGunSelect();
}

void BankSkinUI::Refresh()
{
    if (engine::UIGrid* grid = listgun.Get())
        for (BankSkinItem* icon : grid->gameObject()->GetComponentsInChildren<BankSkinItem>(true))
            icon->Refresh();
    const BankSkinItem* selected = curgunselect.Get();
    for (auto& [picName, group] : groupskinbygun) {
        engine::GameObject* g = group.Get();
        if (!g)
            continue;
        // Sets every existing group, so that only the one of the selected gun is left active.
        g->SetActive(selected && selected->picname == picName);
        for (BankSkinSellPack* card : g->GetComponentsInChildren<BankSkinSellPack>(true))
            card->Refresh();
    }
    PlaceContainer();
    ShowNothingForSale();
    FocusCurGunSelect();
}

void BankSkinUI::FocusCurGunSelect()
{
    engine::UIGrid* grid = listgun.Get();
    engine::UIProgressBar* bar = scrolllistgun.Get();
    const BankSkinItem* selected = curgunselect.Get();
    if (!grid || !bar || !selected)
        return;
    // The bar scrolls the row: the first icon at its start, the last at its end, so that the
    // selected icon stands whole in the row's window (the first's 1 / n would cut it in half).
    const int n = grid->transform()->childCount();
    for (int i = 0; i < n; ++i)
        if (grid->transform()->GetChild(i)->gameObject() == selected->gameObject()) {
            // With five icons and the third selected, i is 2 and the bar gets 2 / 4 = 0.5. A
            // single icon gets 0, since n - 1 would be a zero divisor.
            bar->value(n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f);
            return;
        }
}

// An arrow pages the icon row by three icons, the right arrow bringing in those to the right,
// and stops at the row's ends.
void BankSkinUI::PageIconRow(int icons)
{
    engine::UIGrid* grid = listgun.Get();
    // The scroll view is looked up on first use and kept; it is looked up again if the Ref has
    // become empty.
    if (!scrollview && grid)
        if (engine::UIScrollView* view = grid->gameObject()->GetComponentInParent<engine::UIScrollView>())
            scrollview = engine::Ref<engine::UIScrollView>(view);
    engine::UIScrollView* view = scrollview.Get();
    if (!view || !grid)
        return;
    // The content moves against the paging direction: 3 icons in cells 100 wide shift the row by
    // -300, which brings in those to the right. The shift itself has no limit, so the call after
    // it is needed to pull the row back at its ends.
    view->MoveRelative(engine::Vector3(-grid->cellWidth * static_cast<float>(icons), 0.0f, 0.0f));
    view->RestrictWithinBounds(true, true, false);
}

void BankSkinUI::OnLeftClick()
{
    PageIconRow(-3);
}

void BankSkinUI::OnRightClick()
{
    PageIconRow(3);
}
