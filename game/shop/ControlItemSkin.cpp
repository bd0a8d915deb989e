/*
 * Shows one gun's skins in a browsable panel and lets the player equip, buy or unlock them.
 * OnEnabled rebuilds a strip of entries, a row of dots and SkinList in the same order, with the
 * original look at position 0, and then passes a position to SetSkinInfo. That method refreshes
 * the texts, picture and sale record, and ShowButtons picks the button from them. Handlers act on
 * CurrentShopIndex, change the profile, and either call SetSkinInfo again or leave through
 * AfterUse. Purchases finish later in message box callbacks, which look up the panel and shop
 * again.
 */
#include "game/shop/ControlItemSkin.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/battle/BattleEquip.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/Currencies.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/quests/QuestManager.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SkinData.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/KMiniLoading.h"

SP_REGISTER_COMPONENT(ItemSkin, "ItemSkin");

SP_REGISTER_COMPONENT(
    ControlItemSkin, "ControlItemSkin", engine::Field("Container", &ControlItemSkin::Container),
    engine::Field("OriginalSkin", &ControlItemSkin::OriginalSkin), engine::Field("Name", &ControlItemSkin::Name),
    engine::Field("Pic", &ControlItemSkin::Pic), engine::Field("Pic_Effect", &ControlItemSkin::Pic_Effect),
    engine::Field("Dots", &ControlItemSkin::Dots), engine::Field("Dot_Original", &ControlItemSkin::Dot_Original),
    engine::Field("Dot_HL", &ControlItemSkin::Dot_HL), engine::Field("Hint", &ControlItemSkin::Hint),
    engine::Field("Detail", &ControlItemSkin::Detail), engine::Field("partProgress", &ControlItemSkin::partProgress),
    engine::Field("lbProgress", &ControlItemSkin::lbProgress), engine::Field("Btn_Use", &ControlItemSkin::Btn_Use),
    engine::Field("Btn_Get", &ControlItemSkin::Btn_Get), engine::Field("Btn_Buy", &ControlItemSkin::Btn_Buy),
    engine::Field("Btn_Unlock", &ControlItemSkin::Btn_Unlock),
    engine::Field("Btn_NextEvent", &ControlItemSkin::Btn_NextEvent),
    engine::Field("Btn_ComingSoon", &ControlItemSkin::Btn_ComingSoon),
    engine::Field("Btn_Del_Cheat", &ControlItemSkin::Btn_Del_Cheat),
    engine::Field("Btn_Get_Cheat", &ControlItemSkin::Btn_Get_Cheat),
    engine::Field("DownloadingStatus", &ControlItemSkin::DownloadingStatus),
    engine::Field("ErrorObj", &ControlItemSkin::ErrorObj));

namespace {

using Status = GunSkinManager::SkinSaleStatus;

// The gun's skin state in the profile, made when it has none yet.
SkinData* SkinsOf(const ItemConfig& gun)
{
    // The result is null only when there is no KSystem. A plain query through Usable or InUse can
    // also add the gun's entry to the profile, because both come through here.
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    auto it = system->userData.gunSkinData.find(gun.picName);
    if (it == system->userData.gunSkinData.end())
        it = system->userData.gunSkinData.emplace(gun.picName, SkinData(gun.idItem)).first;
    return &it->second;
}

// Index 0 stands for the gun's original look, which needs no unlocking and is answered without
// touching the profile. Other indices depend on the gun's SkinData, and count as locked when no
// profile can be reached.
bool Usable(const ItemConfig& gun, int32_t skinIndex)
{
    if (skinIndex == 0)
        return true;
    const SkinData* data = SkinsOf(gun);
    return data && data->IsEnable(skinIndex);
}

// Falls back to 0, the original look, when no profile can be reached.
int32_t InUse(const ItemConfig& gun)
{
    const SkinData* data = SkinsOf(gun);
    return data ? data->CurrentIndex : 0;
}

void ShowButton(const engine::Ref<engine::UIButton>& button, bool show)
{
    shopui::SetActiveOf(button, show);
}

// A child label of a button ("Label", "Price", "Timer"), or nothing.
engine::UILabel* ChildLabel(const engine::Ref<engine::UIButton>& button, const char* name)
{
    engine::UIButton* b = button.Get();
    // Each link may be missing, so the result can be null and callers test it before setting text.
    engine::Transform* child = b ? b->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::UILabel>() : nullptr;
}

void Notice(const std::string& caption)
{
    KMessageBox::instance()->Show(KMessageType::OKBtnOnly, "Notice", caption, [] { KMessageBox::HideExisting(); });
}

void RefreshEquipScreen()
{
    // Walks from the GUI to the map to the equip screen and does nothing if one of them is absent,
    // so purchase callbacks can call it whichever screens exist.
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (BattleEquip* equip = map ? map->battleEquip() : nullptr)
        equip->RefreshShow();
}

std::string Upper(std::string text)
{
    // std::toupper is undefined for negative values other than EOF, so the lambda takes an
    // unsigned char; a plain char above 127 could arrive negative. The conversion goes byte by
    // byte, so a letter stored in several bytes is not handled as one letter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The entry's widgets of a copy: found by name under its own object.
template <typename T> engine::Ref<T> Child(engine::Component& owner, const char* name)
{
    engine::Transform* child = owner.transform()->Find(name);
    T* found = child ? child->gameObject()->GetComponent<T>() : nullptr;
    return found ? engine::Ref<T>(found) : engine::Ref<T>();
}

} // namespace

// ---- The strip's entries -----------------------------------------------------------------------

ItemSkin::ItemSkin()
{
    // Both message names lead to the same handler, so a dedicated button and a tap on the entry
    // open the same popup.
    RegisterMessage<ItemSkin>("OnOpenSkinDetailClick", &ItemSkin::OnOpenSkinDetailClick);
    // A tap on the entry itself: its copies answer for themselves.
    RegisterMessage<ItemSkin>("OnClick", &ItemSkin::OnOpenSkinDetailClick);
}

void ItemSkin::FindWidgets()
{
    Name = Child<engine::UILabel>(*this, "Name");
    Image = Child<engine::UISprite>(*this, "Image");
    Blur = Child<engine::UISprite>(*this, "Blur");
    Lock = Child<engine::UISprite>(*this, "Lock");
    BtnUse = Child<engine::UIButton>(*this, "BtnUse");
    BtnGet = Child<engine::UIButton>(*this, "BtnGet");
}

void ItemSkin::SetData(const ItemConfig& gun, const WeaponSkinRecord* skin)
{
    // The lookup runs on each call because OnEnabled calls this on fresh clones, and it binds the
    // widgets under the clone's own transform. A widget that is not found leaves an empty
    // reference, which the code below tolerates.
    FindWidgets();
    itemConfig = gun;
    // A null skin means the original look, kept as an empty record with index 0. Otherwise the
    // record is copied, so the entry does not depend on the caller's pointer.
    SkinRecord = skin ? std::optional<WeaponSkinRecord>(*skin) : std::nullopt;
    SkinIndex = skin ? skin->index : 0;
    shopui::SetText(Name, KUtil::GetString(skin ? skin->nameID : gun.idName));
    engine::UISprite* image = Image.Get();
    if (image) {
        // The original uses the gun's picture name alone and a skin appends its index: for a gun
        // with picture name MGL, the original is "MGL" and skin 1 is "MGL_1".
        image->spriteName(skin ? gun.picName + "_" + std::to_string(SkinIndex) : gun.picName);
        // The entry is set again each time the panel opens: its scale is set, not compounded.
        if (KUtil::CheckAtlatHaveSprite(*image, false)) {
            shopui::SizeAsFullGunPicture(*image);
            image->transform()->localScale(engine::Vector3(0.3f, 0.3f, 1.0f));
        }
    }
    const bool usable = Usable(gun, SkinIndex);
    // The blur sits one step behind the picture for a usable skin and one step in front for a
    // locked one. With the picture at depth 10 that gives 9 or 11.
    if (engine::UISprite* blur = Blur.Get(); blur && image)
        blur->depth(image->depth() + (usable ? -1 : 1));
    shopui::SetActiveOf(Lock, !usable);
    shopui::SetActiveOf(BtnUse, usable);
    shopui::SetActiveOf(BtnGet, !usable);
    if (engine::UIButton* use = BtnUse.Get()) {
        // The label only compares this entry with the index stored in the profile; unlike the
        // panel's Use button, this one is not disabled when it reads "IN USE".
        engine::Transform* label = use->transform()->Find("Label");
        if (engine::UILabel* text = label ? label->gameObject()->GetComponent<engine::UILabel>() : nullptr)
            text->text(SkinIndex == InUse(gun) ? "IN USE" : "USE");
    }
}

void ItemSkin::OnOpenSkinDetailClick()
{
    // A call made with no current touch goes through, but a touch that no longer has an object
    // under it is ignored.
    const engine::UICamera::TouchState* touch = engine::UICamera::currentTouch;
    if (!itemConfig || (touch && !touch->current))
        return;
    ControlShop* shop = ControlShop::Find();
    engine::GameObject* popup = shop ? shop->goSkinDetail.Get() : nullptr;
    ItemSkinDetail* detail = popup ? popup->GetComponent<ItemSkinDetail>() : nullptr;
    if (!detail)
        return;
    // The popup gets its data before it is activated, so its enable step already finds the right
    // gun and skin.
    detail->SetData(*itemConfig, GetSkinRecord(), false);
    popup->SetActive(true);
}

// ---- The panel ----------------------------------------------------------------------------------

ControlItemSkin::ControlItemSkin()
{
    // A handler is registered under the string, not under the C++ name, so renaming a method alone
    // does not change the message it answers to.
    RegisterMessage<ControlItemSkin>("BtnNext_OnClick", &ControlItemSkin::BtnNext_OnClick);
    RegisterMessage<ControlItemSkin>("BtnPrev_OnClick", &ControlItemSkin::BtnPrev_OnClick);
    RegisterMessage<ControlItemSkin>("BtnUse_OnClick", &ControlItemSkin::BtnUse_OnClick);
    RegisterMessage<ControlItemSkin>("BtnGet_OnClick", &ControlItemSkin::BtnGet_OnClick);
    RegisterMessage<ControlItemSkin>("BtnBuy_OnClick", &ControlItemSkin::BtnBuy_OnClick);
    RegisterMessage<ControlItemSkin>("BtnUnlock_OnClick", &ControlItemSkin::BtnUnlock_OnClick);
    RegisterMessage<ControlItemSkin>("BtnDel_Cheat_OnClick", &ControlItemSkin::BtnDel_Cheat_OnClick);
    RegisterMessage<ControlItemSkin>("BtnGet_Cheat_OnClick", &ControlItemSkin::BtnGet_Cheat_OnClick);
    RegisterMessage<ControlItemSkin>("OpenBankSkinTab", &ControlItemSkin::OpenBankSkinTab);
}

void ControlItemSkin::OpenBankSkinTab()
{
    // The skin sale is the bank's skin tab: the bank opens over the shop on it.
    if (GuiPayment* bank = GuiPayment::Find()) {
        bank->ShowPayment(BankShopTab::Pack);
        bank->TagSkinClick();
    }
}

ControlItemSkin* ControlItemSkin::Find()
{
    ControlShop* shop = ControlShop::Find();
    // Gives null when the shop, its skin panel object or the component is absent, so callers have
    // to test the result.
    engine::GameObject* panel = shop ? shop->goSkin.Get() : nullptr;
    return panel ? panel->GetComponent<ControlItemSkin>() : nullptr;
}

int32_t ControlItemSkin::CompareIndexInShop(const WeaponSkinRecord& a, const WeaponSkinRecord& b)
{
    // Negative puts a first. The shop position decides, and the skin index breaks ties: with equal
    // positions and indices 5 and 3 the result is 2, so b comes first.
    const int32_t shop = static_cast<int32_t>(a.indexInShop) - static_cast<int32_t>(b.indexInShop);
    return shop != 0 ? shop : a.index - b.index;
}

bool ControlItemSkin::IsSkinSpecificSize(const std::string& effectName)
{
    // Effects named here get a fixed scale of 1.25 in ShowEffect instead of the common
    // SkinEffectScale. The names must match the form SetSkinInfo builds, which is picture name,
    // "_effect_" and skin index.
    return effectName == "AC12_effect_1" || effectName == "MGL_effect_1" || effectName == "Sound Breaker_effect_1" ||
           effectName == "Sound Breaker_effect_4";
}

void ControlItemSkin::DestroyCopies(engine::Ref<engine::GameObject>& parent)
{
    engine::GameObject* p = parent.Get();
    if (!p)
        return;
    engine::Transform* t = p->transform();
    // Child 0 is kept because it is expected to be the template that OnEnabled clones. The loop
    // runs from the end so that removing a child does not shift those still to be visited: with
    // four children it removes 3, 2 and 1. Removal is immediate because OnEnabled adds new copies
    // and lays out the grids in the same call.
    for (int i = t->childCount() - 1; i >= 1; --i)
        if (engine::Transform* child = t->GetChild(i))
            engine::Component::DestroyImmediate(child->gameObject());
}

void ControlItemSkin::OnEnabled()
{
    // The gun has to be set before the panel is activated; without one the panel switches itself
    // off again.
    if (!itemConfig) {
        gameObject()->SetActive(false);
        return;
    }
    ResetDownload();
    DestroyCopies(Container);
    DestroyCopies(Dots);
    // dots_ and SkinList are rebuilt together so that one position addresses both. The template
    // dot and the empty first record both stand for the original look.
    dots_.clear();
    if (engine::GameObject* dot = Dot_Original.Get())
        dots_.emplace_back(dot);
    SkinList.clear();
    SkinList.emplace_back();
    engine::GameObject* original = OriginalSkin.Get();
    if (ItemSkin* own = original ? original->GetComponent<ItemSkin>() : nullptr)
        own->SetData(*itemConfig, nullptr);
    const int32_t current = InUse(*itemConfig);
    // The loop below visits only table rows, so the original look has to be selected here. A
    // requested skin found later replaces this choice.
    if (current == 0)
        SetSkinInfo(0);
    std::vector<const WeaponSkinRecord*> skins;
    if (const ConfigWeaponSkin* table = ConfigManager::instance().configItemSkin())
        for (const auto& [index, row] : table->GetSkinRecords(itemConfig->picName))
            skins.push_back(row);
    // The vector holds pointers into the config table and is used only during this call; the panel
    // keeps copies in SkinList.
    std::stable_sort(skins.begin(), skins.end(), [](const WeaponSkinRecord* a, const WeaponSkinRecord* b) {
        return CompareIndexInShop(*a, *b) < 0;
    });
    // ForceDisplaySkinIndex holds a skin index, not a strip position, and -1 means no request. It
    // takes precedence over the skin in use.
    const int32_t wanted = ForceDisplaySkinIndex != -1 ? ForceDisplaySkinIndex : current;
    for (const WeaponSkinRecord* skin : skins) {
        if (original && Container) {
            engine::GameObject* entry = engine::Instantiate(*original, Container->transform());
            entry->transform()->localPosition(original->transform()->localPosition());
            entry->transform()->localRotation(original->transform()->localRotation());
            entry->transform()->localScale(original->transform()->localScale());
            if (ItemSkin* item = entry->GetComponent<ItemSkin>())
                item->SetData(*itemConfig, skin);
        }
        // The dot is added before SetSkinInfo may run for this skin, because DotPlace needs it in
        // dots_ to place the highlight.
        if (engine::GameObject* dot = Dot_Original.Get(); dot && Dots) {
            engine::GameObject* copy = engine::Instantiate(*dot, Dots->transform());
            copy->transform()->localPosition(dot->transform()->localPosition());
            copy->transform()->localRotation(dot->transform()->localRotation());
            copy->transform()->localScale(dot->transform()->localScale());
            dots_.emplace_back(copy);
        }
        // The position is taken after the append. The second skin makes the list three long,
        // original included, so it is selected as position 2, whatever its own skin index is.
        SkinList.emplace_back(*skin);
        if (skin->index == wanted)
            SetSkinInfo(static_cast<int32_t>(SkinList.size()) - 1);
    }
    // TargetShopIndex is a strip position, unlike ForceDisplaySkinIndex, and comes last so that it
    // wins over the choices above. An out-of-range value is ignored by SetSkinInfo.
    if (TargetShopIndex != -1)
        SetSkinInfo(TargetShopIndex);
    // Layout waits until the copies exist. It can move dots after SetSkinInfo has placed the
    // highlight; PhysicsUpdate brings the highlight back to its dot.
    for (engine::Ref<engine::GameObject>* grid : {&Container, &Dots})
        if (engine::GameObject* g = grid->Get())
            if (engine::UIGrid* layout = g->GetComponent<engine::UIGrid>())
                layout->Reposition();
    if (ControlShop* shop = ControlShop::Find())
        shop->SetDisplayMainInfo(false);
    // A drag over the big picture browses the skins, decided when the touch is released.
    if (engine::UISprite* picture = Pic.Get()) {
        // The handlers resolve this reference at each event and do nothing once the panel is gone.
        // They are assigned anew at each opening.
        engine::Ref<ControlItemSkin> self(this);
        engine::UIEventListener* listener = engine::UIEventListener::Get(picture->gameObject());
        listener->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
            if (ControlItemSkin* panel = self.Get())
                panel->drag_ = panel->drag_ + delta;
        };
        listener->onDragEnd = [self](engine::GameObject*) {
            if (ControlItemSkin* panel = self.Get()) {
                // The sum is taken and cleared before it is acted on, so the next drag starts from
                // zero.
                const engine::Vector2 drag = panel->drag_;
                panel->drag_ = engine::Vector2(0.0f, 0.0f);
                panel->OnDrag(drag);
            }
        };
    }
}

void ControlItemSkin::OnDisabled()
{
    // Both requests hold for one opening only. Reset to -1, they let the next opening start on the
    // skin in use.
    TargetShopIndex = -1;
    ForceDisplaySkinIndex = -1;
    if (ControlShop* shop = ControlShop::Find())
        shop->SetDisplayMainInfo(true);
}

engine::Vector3 ControlItemSkin::DotPlace(int32_t index) const
{
    // The highlight is positioned in the space that holds Dots, so the dot's local place is added
    // to that of Dots. With Dots at (0, -200) and a dot at (40, 0) the result is (40, -200). An
    // index without a dot gives the place of Dots itself.
    engine::Vector3 place = Dots ? Dots->transform()->localPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
    if (index >= 0 && index < static_cast<int32_t>(dots_.size()))
        if (engine::GameObject* dot = dots_[static_cast<size_t>(index)].Get())
            place = place + dot->transform()->localPosition();
    return place;
}

const WeaponSkinRecord* ControlItemSkin::Selected() const
{
    // Null means either the original look at position 0 or a position outside the list, and
    // handlers that need a real skin stop on it. The pointer refers into SkinList and must not be
    // kept past a rebuild in OnEnabled.
    if (CurrentShopIndex < 0 || CurrentShopIndex >= static_cast<int32_t>(SkinList.size()))
        return nullptr;
    const auto& entry = SkinList[static_cast<size_t>(CurrentShopIndex)];
    return entry ? &*entry : nullptr;
}

bool ControlItemSkin::DownloadMarkShown() const
{
    // Either mark means the selected skin's picture is not ready, and the buy and unlock handlers
    // refuse while one is shown.
    const KMiniLoading* loading = DownloadingStatus.Get();
    const engine::UILabel* error = ErrorObj.Get();
    return (loading && loading->gameObject()->activeSelf()) || (error && error->gameObject()->activeSelf());
}

void ControlItemSkin::ResetDownload()
{
    // Clears both marks, the progress and the error. currentSkindownloading keeps its value, which
    // does no harm because FrameUpdate reads it only while the progress mark is active.
    if (KMiniLoading* loading = DownloadingStatus.Get()) {
        loading->ResetCurrent();
        loading->gameObject()->SetActive(false);
    }
    shopui::SetActiveOf(ErrorObj, false);
}

void ControlItemSkin::SetSkinInfo(int32_t index)
{
    // Out-of-range positions are dropped here, so callers may pass a requested position unchecked.
    // Later steps, ShowButtons among them, rely on this test when they dereference itemConfig.
    if (!itemConfig || index < 0 || index >= static_cast<int32_t>(SkinList.size()))
        return;
    CurrentShopIndex = index;
    if (engine::GameObject* hl = Dot_HL.Get())
        hl->transform()->localPosition(DotPlace(index));
    const WeaponSkinRecord* skin = Selected();
    std::string picName = itemConfig->picName;
    std::string effectName = "_";
    if (skin) {
        shopui::SetText(Name, Upper(KUtil::GetString(skin->nameID)));
        // For picture name MGL and skin 1 this yields "MGL_1" for the picture and "MGL_effect_1"
        // for its overlay.
        picName = itemConfig->picName + "_" + std::to_string(skin->index);
        effectName = itemConfig->picName + "_effect_" + std::to_string(skin->index);
        shopui::SetText(Hint, KUtil::GetString(skin->hintID));
        shopui::SetText(Detail, GunSkinManager::BuildDetail(skin->detailID, false));
    } else {
        shopui::SetText(Name, Upper(KUtil::GetString(itemConfig->idName)));
        shopui::SetText(Hint, "");
        shopui::SetText(Detail, "");
    }
    shopui::SetActive(partProgress, false);
    ShowPictures(picName, effectName);
    // The sale record is cleared first so that the original look, or a skin with no sale row, does
    // not inherit that of the previous skin. ShowButtons reads it, so it has to be settled before
    // that call.
    skinForSaleRecord = nullptr;
    if (skin)
        if (const ConfigSkinForSale* sales = ConfigManager::instance().configSkinForSale())
            skinForSaleRecord = sales->GetRecordByPicName(itemConfig->picName, skin->index);
    // Dropped before ShowButtons, which sets it again only for a skin waiting for its sale.
    // Otherwise FrameUpdate would go on writing to the countdown of the previous selection.
    timer = engine::Ref<engine::UILabel>();
    ShowButtons(skin, Usable(*itemConfig, skin ? skin->index : 0));
}

void ControlItemSkin::ShowEffect(const std::string& effectName)
{
    engine::UISprite* effect = Pic_Effect.Get();
    if (!effect)
        return;
    effect->spriteName(effectName);
    const bool found = KUtil::CheckAtlatHaveSprite(*effect, false);
    // A skin whose effect sprite is not in the atlas hides the overlay, so the effect of the skin
    // shown before does not stay on screen.
    effect->gameObject()->SetActive(found);
    if (!found)
        return;
    // The size is reset to the sprite's own before scaling, because the same widget serves effects
    // of different sizes.
    effect->MakePixelPerfect();
    const float s = GunSkinManager::SkinEffectScale;
    effect->transform()->localScale(IsSkinSpecificSize(effectName) ? engine::Vector3(1.25f, 1.25f, 1.25f)
                                                                   : engine::Vector3(s, s, 1.0f));
}

void ControlItemSkin::ShowPictures(const std::string& picName, const std::string& effectName)
{
    engine::UISprite* picture = Pic.Get();
    KSystem* system = KSystem::instance();
    if (!picture || !system)
        return;
    picture->spriteName(picName);
    // A picture already in the atlas is shown at once and the method ends without touching the
    // download marks. That is why the browsing handlers call ResetDownload before selecting
    // another skin.
    if (KUtil::CheckAtlatHaveSprite(*picture, false)) {
        shopui::SizeAsFullGunPicture(*picture);
        ShowEffect(effectName);
        return;
    }
    const std::string bundle = KUtil::AntiSpace(picName) + ".kxobj";
    // Being offline is an error only if the bundle is not cached either; a cached one goes through
    // the request below.
    if (!system->isNetworkAvailable() && !DownloadManager::Instance().IsBundleCached(bundle)) {
        ResetDownload();
        shopui::SetActiveOf(ErrorObj, true);
        return;
    }
    shopui::SetActiveOf(DownloadingStatus, true);
    currentSkindownloading = bundle;
    // The download may end after the player moved on: it acts on the entry shown then.
    engine::Ref<ControlItemSkin> self(this);
    RequestDownloadSkinFromCDN(
        *system, picName,
        [self, effectName] {
            ControlItemSkin* panel = self.Get();
            engine::UISprite* sprite = panel ? panel->Pic.Get() : nullptr;
            // The picture widget may by now name another skin. If that one's sprite is still not
            // available, the progress mark stays up.
            if (!sprite || !KUtil::CheckAtlatHaveSprite(*sprite, false))
                return;
            shopui::SizeAsFullGunPicture(*sprite);
            panel->ResetDownload();
            panel->ShowEffect(effectName);
        },
        [self](int32_t code) {
            ControlItemSkin* panel = self.Get();
            // Only code 1 swaps the progress mark for the error text; other codes leave the
            // display as it is.
            if (!panel || code != 1)
                return;
            panel->ResetDownload();
            shopui::SetActiveOf(panel->ErrorObj, true);
        });
}

void ControlItemSkin::ShowButtons(const WeaponSkinRecord* skin, bool usable)
{
    // The six action buttons start hidden, so each branch below only has to turn on its own.
    for (const auto* button : {&Btn_Use, &Btn_Get, &Btn_Buy, &Btn_Unlock, &Btn_NextEvent, &Btn_ComingSoon})
        ShowButton(*button, false);
    KSystem* system = KSystem::instance();
    const int32_t index = skin ? skin->index : 0;
    // Ownership is tested before the sale, so a usable skin offers Use whatever its sale status
    // says.
    if (usable) {
        ShowButton(Btn_Use, true);
        const bool inUse = index == InUse(*itemConfig);
        if (engine::UILabel* label = ChildLabel(Btn_Use, "Label"))
            label->text(inUse ? "IN USE" : "USE");
        shopui::EnableButton(Btn_Use, !inUse);
    } else if (skinForSaleRecord) {
        switch (skinForSaleRecord->SellStatus()) {
        case Status::Available:
            // A skin can be bought only for a gun the player owns. Without the gun the Unlock
            // button appears instead, and buying the gun through it brings this branch back with
            // Buy.
            if (system && system->userData.inventory.contains(itemConfig->idItem)) {
                ShowButton(Btn_Buy, true);
                if (engine::UILabel* price = ChildLabel(Btn_Buy, "Price"))
                    price->text(KUtil::GetStringFormatNum(skinForSaleRecord->pricesaleoff));
            } else {
                ShowButton(Btn_Unlock, true);
            }
            break;
        case Status::InEvent:
            ShowButton(Btn_Get, true);
            break;
        case Status::NextEvent:
        case Status::WaitingForAvailable: {
            ShowButton(Btn_NextEvent, true);
            const bool next = skinForSaleRecord->SellStatus() == Status::NextEvent;
            if (engine::UILabel* label = ChildLabel(Btn_NextEvent, "Label"))
                label->text(next ? "NEXT EVENT" : "AVAILABLE IN ");
            const engine::TimeSpan left = skinForSaleRecord->GetRemainTime();
            // The cast drops fractions, so 0.9 seconds left counts as 0 and enters this block.
            if (static_cast<int64_t>(left.TotalSeconds()) < 1) {
                // The moment has passed: the status has been worked out anew. Shown again once;
                // a status still waiting shows its (empty) count-down until it turns.
                if (skinForSaleRecord->SellStatus() != Status::NextEvent &&
                    skinForSaleRecord->SellStatus() != Status::WaitingForAvailable) {
                    ShowButtons(skin, usable);
                    return;
                }
            }
            // Only the label is remembered here; FrameUpdate writes the remaining time into it.
            if (engine::UILabel* count = ChildLabel(Btn_NextEvent, "Timer"))
                timer = engine::Ref<engine::UILabel>(count);
            break;
        }
        default:
            ShowButton(Btn_ComingSoon, true);
            break;
        }
    } else {
        ShowButton(Btn_ComingSoon, true);
    }
    // The original look has no skin record and so gets neither cheat button. For a skin, at most
    // one of the two is shown.
    const bool cheat = system && system->isUseCheat && skin;
    ShowButton(Btn_Del_Cheat, cheat && usable);
    ShowButton(Btn_Get_Cheat, cheat && !usable);
}

void ControlItemSkin::FrameUpdate()
{
    if (KMiniLoading* loading = DownloadingStatus.Get();
        loading && loading->gameObject()->activeSelf() && !currentSkindownloading.empty()) {
        const DownloadManager& downloads = DownloadManager::Instance();
        loading->SetFValueOnly(downloads.ProgressOfBundles({currentSkindownloading}));
        loading->SetDes(downloads.GetDownloadBundleDetail({currentSkindownloading}));
    }
    if (skinForSaleRecord && timer) {
        // Less than a full second gives empty text. Longer waits are capped at INT32_MAX before
        // the cast to int, so a very distant date cannot wrap to a negative time.
        const int64_t seconds = static_cast<int64_t>(skinForSaleRecord->GetRemainTime().TotalSeconds());
        shopui::SetText(timer, seconds < 1
                                   ? std::string()
                                   : KUtil::TimeToStringFull(static_cast<int>(std::min<int64_t>(seconds, INT32_MAX))));
    }
}

void ControlItemSkin::PhysicsUpdate()
{
    engine::GameObject* hl = Dot_HL.Get();
    if (!hl)
        return;
    // The highlight is compared with its dot at each step because the grid may move the dots after
    // a selection. The object is switched off and on only when the place really differs.
    const engine::Vector3 place = DotPlace(CurrentShopIndex);
    if (hl->transform()->localPosition() != place) {
        hl->SetActive(false);
        hl->transform()->localPosition(place);
        hl->SetActive(true);
    }
}

void ControlItemSkin::BtnNext_OnClick()
{
    const int32_t n = static_cast<int32_t>(SkinList.size());
    if (n == 0)
        return;
    ResetDownload();
    // Wraps at the end: with four entries, position 3 is followed by 0, the original look.
    SetSkinInfo((CurrentShopIndex + 1) % n);
}

void ControlItemSkin::BtnPrev_OnClick()
{
    const int32_t n = static_cast<int32_t>(SkinList.size());
    if (n == 0)
        return;
    ResetDownload();
    // Adding n keeps the dividend from going negative. From position 0 of four entries it gives (0
    // - 1 + 4) % 4 = 3, while -1 % 4 would be -1 in C++ and SetSkinInfo would ignore it.
    SetSkinInfo((CurrentShopIndex - 1 + n) % n);
}

void ControlItemSkin::OnDrag(engine::Vector2 drag)
{
    // Receives the summed movement of a whole drag. Moves of -0.4 and -0.9 add up to -1.3 and go
    // to the next skin, while a sum strictly between -1 and 1 changes nothing.
    if (drag.x <= -1.0f)
        BtnNext_OnClick();
    else if (drag.x >= 1.0f)
        BtnPrev_OnClick();
}

void ControlItemSkin::BtnUse_OnClick()
{
    if (!itemConfig)
        return;
    const WeaponSkinRecord* skin = Selected();
    const int32_t index = skin ? skin->index : 0;
    // The state is checked again here instead of relying on the button's look. Index 0 passes as
    // usable, which is how the player returns to the original look.
    if (!Usable(*itemConfig, index) || index == InUse(*itemConfig))
        return;
    if (SkinData* data = SkinsOf(*itemConfig))
        data->CurrentIndex = index;
    AfterUse();
}

void ControlItemSkin::AfterUse()
{
    RefreshEquipScreen();
    ControlShop* shop = ControlShop::Find();
    if (ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr) {
        // The flag is set before the close call, so that call already finds it.
        info->isPlayEffPic = true;
        info->OnCloseSkinClick();
    }
    if (shop)
        shop->RefreshAllItem();
}

void ControlItemSkin::BtnGet_OnClick()
{
    if (!Selected())
        return;
    // The event screens open from the map's event buttons; from here the player is told where.
    if (!LazyEventController::isValidEventTimeAndDownloadDone())
        Notice("Active internet and play event to get this skin");
}

void ControlItemSkin::BtnBuy_OnClick()
{
    const WeaponSkinRecord* skin = Selected();
    if (!itemConfig || !skin || !skinForSaleRecord)
        return;
    if (DownloadMarkShown()) {
        Notice("You have to download this skin");
        return;
    }
    // The answer comes later, when the player may have moved on or closed the panel. The skin is
    // therefore captured by name and index, not through the Selected pointer.
    engine::Ref<ControlItemSkin> self(this);
    const std::string picName = itemConfig->picName;
    const int32_t index = skin->index;
    KMessageBox::instance()->Show(
        KMessageType::Question, "Notice", "Do you want to buy this skin?",
        [self, picName, index] {
            KMessageBox::HideExisting();
            ControlItemSkin* panel = self.Get();
            KSystem* system = KSystem::instance();
            const ConfigSkinForSale* sales = ConfigManager::instance().configSkinForSale();
            // The sale is looked up and its status tested again on confirmation, because it may
            // have ended while the question was open.
            const SkinForSaleRecord* sale = sales ? sales->GetRecordByPicName(picName, index) : nullptr;
            if (!system || !sale || sale->SellStatus() != Status::Available)
                return;
            // A price of 0 or less is paid without touching the gold.
            const int32_t price = sale->pricesaleoff;
            if (price > 0) {
                // The spend is a negative amount, so a price of 120 is passed as -120. Its outcome
                // comes back through a flag on the shared KSystem, so it has to be read before
                // another spend can run.
                AddPayMoney(*system, -price);
                if (!system->isSpentGoldSuccess)
                    return;
            }
            UnlockGunSkinOnly(*system, picName, index);
            const std::string item = picName + "_" + std::to_string(index);
            TrackingManager::LogFBSellingSkin(item, price, "SkinCollection", "GUN-SKIN");
            TrackingManager::LogGA_BuyGun(TrackingManager::GACurrency::GOLD, price, picName, index);
            using DNAT = DNAItemPackageRewardType;
            DeltaDNATrackingMng::Transaction_BuySomethings(
                DNATransactionBuy::GUN_SKIN, system->level(), item,
                {{DNAPackageType::ITEM, item, DNAPackageReward::RewardTypeName(DNAT::PREMIUM), 1}},
                {{DNAPackageType::VIRTUAL_CURRENCIES, DNAPackageReward::CurrencyName(DNAVirtualCurrency::GOLD),
                  DNAPackageReward::RewardTypeName(DNAT::PREMIUM), price}},
                -1);
            RefreshEquipScreen();
            ControlShop* shop = ControlShop::Find();
            if (shop)
                shop->RefreshItemLastClick();
            if (ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr; info && info->itemConfig)
                info->Refresh();
            // The unlock and the logs do not need the panel; it is refreshed only if it still
            // exists. SetSkinInfo then works out the buttons again from the profile.
            if (panel)
                panel->SetSkinInfo(panel->CurrentShopIndex);
        },
        [] { KMessageBox::HideExisting(); });
}

void ControlItemSkin::BtnUnlock_OnClick()
{
    if (!itemConfig || !Selected())
        return;
    if (DownloadMarkShown()) {
        Notice("You have to download this skin");
        return;
    }
    engine::Ref<ControlItemSkin> self(this);
    // This buys the gun, not the skin. When the callback runs, the gun is in the inventory, so a
    // skin still on sale now shows Buy in place of Unlock.
    BuyGunToUnlockSkin(*itemConfig, [self] {
        if (ControlItemSkin* panel = self.Get())
            panel->SetSkinInfo(panel->CurrentShopIndex);
    });
}

void ControlItemSkin::BuyGunToUnlockSkin(const ItemConfig& gun, std::function<void()> done)
{
    // The callbacks run after this method has returned, so they capture a copy of the gun and do
    // not depend on the caller's reference.
    const ItemConfig row = gun;
    KMessageBox::instance()->ShowBuyGun(
        "Warning", KUtil::GetString(5638),
        // With cash.
        [row, done] {
            KSystem* system = KSystem::instance();
            // The gun may have been gained since the box opened; it is then closed without a
            // charge, so the gun is not paid for twice.
            if (!system || system->userData.inventory.contains(row.idItem))
                return KMessageBox::HideExisting();
            // The shop's rule: a gun sells for cash from its rank on, and one without a rank
            // (below 0) not at all. Below it the box's lock covers the button and nothing is spent.
            if (row.levelUnlock < 0 || !IsItemUnlockWithCash(*system, &row))
                return;
            // The balance is read before the charge and decides the purchase. With 500 in hand and
            // a price of 300 the test is 500 >= 300; measured afterwards it would be 200 >= 300
            // and a paid gun would be withheld.
            const int32_t balance = system->gameMoney();
            if (row.price > 0)
                AddGameMoney(*system, -row.price, -1);
            KMessageBox::HideExisting();
            if (balance >= row.price)
                BuyGunSuccess(row, done);
        },
        // With gold.
        [row, done] {
            KSystem* system = KSystem::instance();
            if (!system || system->userData.inventory.contains(row.idItem))
                return KMessageBox::HideExisting();
            // The sale price has to be read before BuyGunSuccess, which ends the sale of this gun.
            const int32_t price = IsGunSale(*system, row.idItem) ? row.priceSale : row.priceUnlock;
            const int32_t balance = system->payMoney();
            if (price > 0)
                AddPayMoney(*system, -price);
            KMessageBox::HideExisting();
            if (balance >= price)
                BuyGunSuccess(row, done);
        },
        &row);
}

void ControlItemSkin::BuyGunSuccess(const ItemConfig& gun, const std::function<void()>& done)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Both the cash and the gold path arrive here, so buying the gun ends its sale either way. The
    // time left is taken before the sale is cleared and logged in whole minutes: 150 seconds gives
    // 2.
    if (IsGunSale(*system, gun.idItem)) {
        const int64_t left = system->userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone();
        system->idGunSale(0);
        TrackingManager::LogFBBuyGuntrial(gun.picName, gun.priceSale, static_cast<int32_t>(left / 60));
    }
    UnlockItemGun(*system, gun.idItem);
    InventoryUpdate(*system, gun.idItem, DataPlayerDefault::Default_LevelGun);
    // The gun starts with ten clips of ammunition, so a clip size of 30 gives 300 bullets.
    AddBulletGun(*system, gun.idItem, gun.clipSize(0) * 10);
    ControlShop* shop = ControlShop::Find();
    if (shop)
        shop->RefreshItemLastClick();
    if (ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr; info && info->itemConfig)
        info->Refresh();
    QuestManager::Counter(QuestType::GunAcquired, gun.idItem);
    // The callback comes last because the one from BtnUnlock_OnClick redraws the buttons from the
    // inventory updated above.
    if (done)
        done();
}

void ControlItemSkin::BtnDel_Cheat_OnClick()
{
    const WeaponSkinRecord* skin = Selected();
    SkinData* data = itemConfig ? SkinsOf(*itemConfig) : nullptr;
    if (!skin || !data)
        return;
    // The cast to a signed type comes before the minus sign, so the count is negated as a signed
    // number: 20 parts become -20.
    data->AddPart(skin->index, -static_cast<int32_t>(skin->numOfPart));
    SetSkinInfo(CurrentShopIndex);
    // A skin that was in use must not stay selected after its parts are taken, so the gun goes
    // back to the original look and AfterUse refreshes the other screens.
    if (data->CurrentIndex == skin->index) {
        data->CurrentIndex = 0;
        AfterUse();
    }
}

void ControlItemSkin::BtnGet_Cheat_OnClick()
{
    const WeaponSkinRecord* skin = Selected();
    SkinData* data = itemConfig ? SkinsOf(*itemConfig) : nullptr;
    if (!skin || !data)
        return;
    // Adds the skin's whole part count in one step, whatever the player already holds, and then
    // redraws so that the buttons follow the new state.
    data->AddPart(skin->index, skin->numOfPart);
    SetSkinInfo(CurrentShopIndex);
}
