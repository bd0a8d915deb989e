/*
 * Lists the hand skins of the config table in shop order and shows them singly, with texts,
 * picture and buttons. The InitToShow message runs LoadAllSkin, which rebuilds the record list and
 * the dot row and selects the worn glove. Arrow taps and released drags then go through ShowAt,
 * which stores the current record and calls SetSkinInfo, and that ends in RefreshButtons. The
 * action buttons work on the current record and do nothing until hasShownGlove is set. Ownership
 * and the worn glove live in KSystem's userData, while the two update methods keep the download
 * progress and the highlight dot current.
 */
#include "game/shop/ControlGloveSkin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/LazyEventController.h"
#include "game/map/Challenge.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Unlocks.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/ShopWidgets.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMiniLoading.h"

// Each string is paired with the member pointer beside it. The strings are names of their own, so
// renaming a member does not rename the field it is registered under.
SP_REGISTER_COMPONENT(ControlGloveSkin, "ControlGloveSkin", engine::Field("Container", &ControlGloveSkin::Container),
                      engine::Field("OriginalSkin", &ControlGloveSkin::OriginalSkin),
                      engine::Field("Name", &ControlGloveSkin::Name), engine::Field("Hint", &ControlGloveSkin::Hint),
                      engine::Field("Detail", &ControlGloveSkin::Detail), engine::Field("Pic", &ControlGloveSkin::Pic),
                      engine::Field("Pic_Effect", &ControlGloveSkin::Pic_Effect),
                      engine::Field("errorObj", &ControlGloveSkin::errorObj),
                      engine::Field("downloadingStatus", &ControlGloveSkin::downloadingStatus),
                      engine::Field("Dots", &ControlGloveSkin::Dots),
                      engine::Field("Dot_Original", &ControlGloveSkin::Dot_Original),
                      engine::Field("Dot_HL", &ControlGloveSkin::Dot_HL),
                      engine::Field("Btn_Use", &ControlGloveSkin::Btn_Use),
                      engine::Field("Btn_Get", &ControlGloveSkin::Btn_Get),
                      engine::Field("Btn_Del_Cheat", &ControlGloveSkin::Btn_Del_Cheat),
                      engine::Field("Btn_Get_Cheat", &ControlGloveSkin::Btn_Get_Cheat));

namespace {

// Null when the GUI manager, the big map or its equip screen is missing, so callers test the
// result before they use it.
BattleEquip* Equip()
{
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    return map ? map->battleEquip() : nullptr;
}

// Without a KSystem the answer is 0, the default glove, which IsOwned also accepts without a
// system.
int32_t WornGlove()
{
    const KSystem* system = KSystem::instance();
    return system ? system->userData.curHandSkin : 0;
}

} // namespace

ControlGloveSkin::ControlGloveSkin()
{
    // Handlers are registered by name, so the name a message is sent with has to match the string
    // here. OnDrag is not among them: the listener set up in LoadAllSkin calls it directly.
    RegisterMessage<ControlGloveSkin>("InitToShow", &ControlGloveSkin::InitToShow);
    RegisterMessage<ControlGloveSkin>("BtnPrev_OnClick", &ControlGloveSkin::BtnPrev_OnClick);
    RegisterMessage<ControlGloveSkin>("BtnNext_OnClick", &ControlGloveSkin::BtnNext_OnClick);
    RegisterMessage<ControlGloveSkin>("BtnUse_OnClick", &ControlGloveSkin::BtnUse_OnClick);
    RegisterMessage<ControlGloveSkin>("BtnGet_OnClick", &ControlGloveSkin::BtnGet_OnClick);
    RegisterMessage<ControlGloveSkin>("BtnDel_Cheat_OnClick", &ControlGloveSkin::BtnDel_Cheat_OnClick);
    RegisterMessage<ControlGloveSkin>("BtnGet_Cheat_OnClick", &ControlGloveSkin::BtnGet_Cheat_OnClick);
}

int32_t ControlGloveSkin::CompareIndexInShop(const HandSkinRecord& a, const HandSkinRecord& b)
{
    // Both values become int32_t before the subtraction so the difference can go below zero: shop
    // places 2 and 5 give -3 and put a first. With equal places the row index decides, so indexes
    // 4 and 7 also give -3.
    const int32_t shop = static_cast<int32_t>(a.indexInShop) - static_cast<int32_t>(b.indexInShop);
    return shop != 0 ? shop : a.index - b.index;
}

bool ControlGloveSkin::IsOwned(int32_t handID)
{
    const KSystem* system = KSystem::instance();
    // The default glove is tested before the system pointer, so it counts as owned even when there
    // is no player data to search.
    if (handID == 0)
        return true;
    if (!system)
        return false;
    const std::vector<int32_t>& owned = system->userData.listHandSkin;
    return std::find(owned.begin(), owned.end(), handID) != owned.end();
}

bool ControlGloveSkin::CanGetEventGlove(const HandSkinRecord& glove)
{
    // All conditions must hold together: the event runs and its download is done, the form is 1, a
    // pack id is set, and this glove is the event's own. The ownership test comes last and gives
    // false without a KSystem.
    if (!LazyEventController::isValidEventTimeAndDownloadDone() || EventStatics::Form != 1 ||
        ServerConfigManager::eventEquipmentPackId == -1 || glove.picName != EventStatics::eventGlove)
        return false;
    const KSystem* system = KSystem::instance();
    return system && !IsOwnGlove(*system, EventStatics::eventGlove);
}

// Adds the dot's local position to that of its parent Dots: Dots at x 10 and a dot at x 30 give
// 40. An index outside dots_, or a dot that is gone, leaves just the position of Dots, and without
// Dots the sum starts from zero.
engine::Vector3 ControlGloveSkin::DotPlace(int32_t index) const
{
    engine::Vector3 place = Dots ? Dots->transform()->localPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
    if (index >= 0 && index < static_cast<int32_t>(dots_.size()))
        if (engine::GameObject* dot = dots_[static_cast<size_t>(index)].Get())
            place = place + dot->transform()->localPosition();
    return place;
}

void ControlGloveSkin::LoadAllSkin()
{
    // The panel can be opened again and again, so every listing starts from an empty list. The
    // current record is blanked only while no glove has been shown; later listings keep it in case
    // the worn glove is not found.
    lsGloveSkinRecord.clear();
    if (!hasShownGlove)
        curHandSkinRecord = HandSkinRecord();
    for (engine::Ref<engine::GameObject>* parent : {&Container, &Dots}) {
        engine::GameObject* p = parent->Get();
        if (!p)
            continue;
        // Child 0 stays because it serves as the template. Going from the last child down keeps
        // the remaining indexes valid while children are destroyed at once.
        for (int i = p->transform()->childCount() - 1; i >= 1; --i)
            if (engine::Transform* child = p->transform()->GetChild(i))
                engine::Component::DestroyImmediate(child->gameObject());
    }
    // dots_ runs parallel to lsGloveSkinRecord: entry 0 is the template dot and the copies follow
    // in listing order. Four listed rows give three copies and the template, so glove 2 belongs to
    // dots_[2].
    dots_.clear();
    if (engine::GameObject* dot = Dot_Original.Get())
        dots_.emplace_back(dot);
    const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
    if (!table)
        return;
    const std::vector<HandSkinRecord>& rows = table->Records();
    // Sorting pointers leaves the table untouched and lets the loop below recognise the table's
    // last row by its address. The pointers are used within this call; what the panel keeps are
    // copies.
    std::vector<const HandSkinRecord*> sorted;
    for (const HandSkinRecord& row : rows)
        sorted.push_back(&row);
    // The stable sort keeps table order for rows that compare equal in both shop place and index.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HandSkinRecord* a, const HandSkinRecord* b) { return CompareIndexInShop(*a, *b) < 0; });
    const KSystem* system = KSystem::instance();
    const bool challenge = system && CM_IsActive(*system);
    for (const HandSkinRecord* row : sorted) {
        // Gloves of the challenge mode are left out while it is inactive. The skip comes before
        // the dot and the list entry, so such a row gets neither.
        if (row->inChallengeMode == 1 && !challenge)
            continue;
        // The template dot stands for one glove: the table's last row adds none.
        if (row != &rows.back())
            if (engine::GameObject* dot = Dot_Original.Get(); dot && Dots) {
                engine::GameObject* copy = engine::Instantiate(*dot, Dots->transform());
                // The copy takes over the template's local place, rotation and scale under Dots;
                // the grid spreads the dots out after the loop.
                copy->transform()->localPosition(dot->transform()->localPosition());
                copy->transform()->localRotation(dot->transform()->localRotation());
                copy->transform()->localScale(dot->transform()->localScale());
                dots_.emplace_back(copy);
            }
        lsGloveSkinRecord.push_back(*row);
        if (row->handID == WornGlove()) {
            // The index counts listed gloves, not table rows. If the third listed row is the worn
            // one, the list holds three entries here and the index is 2. When no row matches,
            // index and record keep their earlier values.
            curGloveIndex = static_cast<int32_t>(lsGloveSkinRecord.size()) - 1;
            curHandSkinRecord = *row;
            hasShownGlove = true;
            SetSkinInfo(*row);
            if (engine::GameObject* hl = Dot_HL.Get())
                hl->transform()->localPosition(DotPlace(curGloveIndex));
        }
    }
    // The layout runs once all dots exist. It can move the dot the highlight was just placed on,
    // which PhysicsUpdate makes up for by comparing the positions again.
    if (engine::GameObject* g = Dots.Get())
        if (engine::UIGrid* layout = g->GetComponent<engine::UIGrid>())
            layout->Reposition();
    if (engine::UISprite* picture = Pic.Get()) {
        // The listener sits on the picture's object and may be called after the panel is gone, so
        // the handlers hold a Ref and test it instead of capturing this.
        engine::Ref<ControlGloveSkin> self(this);
        engine::UIEventListener* listener = engine::UIEventListener::Get(picture->gameObject());
        // Deltas are summed over the whole gesture, so moves of -0.4, -0.4 and -0.3 make -1.1 and
        // count as one step to the next glove on release.
        listener->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
            if (ControlGloveSkin* panel = self.Get())
                panel->drag_ = panel->drag_ + delta;
        };
        listener->onDragEnd = [self](engine::GameObject*) {
            if (ControlGloveSkin* panel = self.Get()) {
                // The sum is copied and cleared before OnDrag runs, so the next gesture starts at
                // zero whatever OnDrag does.
                const engine::Vector2 drag = panel->drag_;
                panel->drag_ = engine::Vector2(0.0f, 0.0f);
                panel->OnDrag(drag);
            }
        };
    }
}

void ControlGloveSkin::ResetDownload()
{
    if (KMiniLoading* loading = downloadingStatus.Get()) {
        loading->ResetCurrent();
        loading->gameObject()->SetActive(false);
    }
}

// Fills the panel for one glove without changing the current index or record; ShowAt and
// LoadAllSkin set those beforehand. Error mark and progress of the previous glove are cleared
// first, since each branch below only switches on what it needs.
void ControlGloveSkin::SetSkinInfo(const HandSkinRecord& glove)
{
    shopui::SetActive(errorObj, false);
    ResetDownload();
    shopui::SetText(Name, KUtil::GetString(glove.nameID));
    shopui::SetText(Hint, KUtil::GetString(glove.hintID));
    shopui::SetText(Detail, glove.GetDetailString());
    KSystem* system = KSystem::instance();
    if (engine::UISprite* picture = Pic.Get(); picture && system) {
        picture->spriteName(glove.picName);
        // The atlas left from the previous glove is dropped before the check, so the check starts
        // with the new sprite name and no old atlas.
        picture->atlas(std::shared_ptr<const engine::Atlas>());
        if (KUtil::CheckAtlasGloveHaveSprite(*picture)) {
            picture->MakePixelPerfect();
        } else {
            const std::string bundle = KUtil::AntiSpace(glove.picName) + ".kxobj";
            // Only an offline player without the bundle in the cache sees the error at once. A
            // cached bundle still goes through the request below, even offline.
            if (!system->isNetworkAvailable() && !DownloadManager::Instance().IsBundleCached(bundle)) {
                shopui::SetActive(errorObj, true);
                ResetDownload();
            } else {
                shopui::SetActiveOf(downloadingStatus, true);
                // FrameUpdate asks for progress under this name, so it is set before the request
                // starts.
                currentSkindownloading = bundle;
                engine::Ref<ControlGloveSkin> self(this);
                RequestDownloadSkinFromCDN(
                    *system, glove.picName,
                    [self] {
                        ControlGloveSkin* panel = self.Get();
                        if (!panel)
                            return;
                        panel->ResetDownload();
                        // The check runs on the picture as it is when the download ends, because
                        // the player may have moved to another glove meanwhile.
                        engine::UISprite* sprite = panel->Pic.Get();
                        if (sprite && KUtil::CheckAtlasGloveHaveSprite(*sprite)) {
                            sprite->MakePixelPerfect();
                            shopui::SetActive(panel->errorObj, false);
                        }
                    },
                    [self](int32_t) {
                        if (ControlGloveSkin* panel = self.Get()) {
                            panel->ResetDownload();
                            shopui::SetActive(panel->errorObj, true);
                        }
                    });
            }
        }
    }
    RefreshButtons(glove);
}

// Starts from the state of a glove that is not owned and then corrects it, so every button gets a
// defined state on each call. An owned glove swaps Get for Use, and the worn one shows "IN USE"
// with the button disabled.
void ControlGloveSkin::RefreshButtons(const HandSkinRecord& glove)
{
    shopui::SetActiveOf(Btn_Use, false);
    shopui::SetActiveOf(Btn_Get, true);
    shopui::SetActiveOf(Btn_Del_Cheat, false);
    shopui::SetActiveOf(Btn_Get_Cheat, false);
    const bool owned = IsOwned(glove.handID);
    if (owned) {
        shopui::SetActiveOf(Btn_Get, false);
        shopui::SetActiveOf(Btn_Use, true);
        const bool worn = glove.handID == WornGlove();
        if (engine::UIButton* use = Btn_Use.Get()) {
            engine::Transform* label = use->transform()->Find("Label");
            if (engine::UILabel* text = label ? label->gameObject()->GetComponent<engine::UILabel>() : nullptr)
                text->text(worn ? "IN USE" : "USE");
        }
        shopui::EnableButton(Btn_Use, !worn);
    }
    // Get stays visible for any glove that is not owned but can be pressed only for the event
    // glove.
    shopui::EnableButton(Btn_Get, CanGetEventGlove(glove));
    const KSystem* system = KSystem::instance();
    if (system && system->isUseCheat) {
        // The default glove offers no delete button, as IsOwned reports it owned whatever the list
        // holds.
        shopui::SetActiveOf(Btn_Del_Cheat, owned && glove.handID != 0);
        shopui::SetActiveOf(Btn_Get_Cheat, !owned);
    }
}

// The index is not checked against the list size, so callers must pass one in range; both arrow
// handlers wrap theirs with a modulo.
void ControlGloveSkin::ShowAt(int32_t index)
{
    if (lsGloveSkinRecord.empty())
        return;
    curGloveIndex = index;
    curHandSkinRecord = lsGloveSkinRecord[static_cast<size_t>(index)];
    hasShownGlove = true;
    SetSkinInfo(curHandSkinRecord);
}

void ControlGloveSkin::BtnPrev_OnClick()
{
    const int32_t n = static_cast<int32_t>(lsGloveSkinRecord.size());
    // Adding n before the modulo keeps the value from going negative: from glove 0 of 5 it is (0 -
    // 1 + 5) % 5 = 4, the last one. An empty list never reaches the modulo, which would divide by
    // zero.
    if (n > 0)
        ShowAt((curGloveIndex - 1 + n) % n);
}

void ControlGloveSkin::BtnNext_OnClick()
{
    const int32_t n = static_cast<int32_t>(lsGloveSkinRecord.size());
    // From the last glove the step wraps to the first: (4 + 1) % 5 = 0.
    if (n > 0)
        ShowAt((curGloveIndex + 1) % n);
}

// Sums between -1 and 1 are taken for a tap or a wobble and change nothing; the vertical part is
// ignored.
void ControlGloveSkin::OnDrag(engine::Vector2 drag)
{
    if (drag.x <= -1.0f)
        BtnNext_OnClick();
    else if (drag.x >= 1.0f)
        BtnPrev_OnClick();
}

void ControlGloveSkin::BtnUse_OnClick()
{
    KSystem* system = KSystem::instance();
    // Ownership is tested again at the tap rather than taken from the button's state.
    if (!system || !hasShownGlove || !IsOwned(curHandSkinRecord.handID))
        return;
    system->userData.curHandSkin = curHandSkinRecord.handID;
    if (BattleEquip* equip = Equip())
        equip->ShowMe();
    (void)system->SaveGameLocal();
}

void ControlGloveSkin::BtnGet_OnClick()
{
    if (!hasShownGlove || !CanGetEventGlove(curHandSkinRecord))
        return;
    // The equip screen is closed before the map opens the pack dialog.
    if (BattleEquip* equip = Equip())
        equip->Close();
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->RecommendPackOpenDialog();
}

void ControlGloveSkin::BtnDel_Cheat_OnClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !hasShownGlove)
        return;
    std::vector<int32_t>& owned = system->userData.listHandSkin;
    // Removes every entry with this id, so a glove listed twice is gone after one tap.
    owned.erase(std::remove(owned.begin(), owned.end(), curHandSkinRecord.handID), owned.end());
    RefreshButtons(curHandSkinRecord);
    // The worn glove must stay an owned one, so deleting it puts the default glove back on and
    // refreshes the equip screen.
    if (system->userData.curHandSkin == curHandSkinRecord.handID) {
        system->userData.curHandSkin = 0;
        if (BattleEquip* equip = Equip())
            equip->RefreshShow();
    }
}

void ControlGloveSkin::BtnGet_Cheat_OnClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !hasShownGlove)
        return;
    UnlockGlove(*system, curHandSkinRecord.handID);
    RefreshButtons(curHandSkinRecord);
}

void ControlGloveSkin::FrameUpdate()
{
    KMiniLoading* loading = downloadingStatus.Get();
    // An inactive progress widget stops the queries: ResetDownload switches it off, while the
    // bundle name stays set.
    if (loading && loading->gameObject()->activeSelf() && !currentSkindownloading.empty()) {
        const DownloadManager& downloads = DownloadManager::Instance();
        loading->SetFValueOnly(downloads.ProgressOfBundles({currentSkindownloading}));
        loading->SetDes(downloads.GetDownloadBundleDetail({currentSkindownloading}));
    }
}

void ControlGloveSkin::PhysicsUpdate()
{
    engine::GameObject* hl = Dot_HL.Get();
    if (!hl)
        return;
    const engine::Vector3 place = DotPlace(curGloveIndex);
    // Moving only on a difference avoids switching the highlight off and on at every step. This
    // also picks up changes of curGloveIndex, since ShowAt does not touch the highlight.
    if (hl->transform()->localPosition() != place) {
        hl->SetActive(false);
        hl->transform()->localPosition(place);
        hl->SetActive(true);
    }
}
