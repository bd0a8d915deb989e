/*
 * Runs the challenge mode from the choice of a skin to the start of its battle, as one screen
 * object with three parts of which one shows at a time: a locked notice, a skin list and a
 * difficulty page. The controller builds the screen and passes Show on to it; Show picks the part
 * and settles the result of the last fight through the static KSystem::currentSkinRecord.
 * CurrentIndex is the shared key: it picks the row in SkinRecordList, the matching cell and the
 * remembered difficulty. Accepting a skin loads its gun's mission into KSystem, and the difficulty
 * and fight handlers read it from there, so that step has to come first.
 */
#include "game/event_modes/GuiChallengeEvent.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/core/KDefine.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigPosition.h"
#include "game/event_modes/GuiChallengePopupEvent.h"
#include "game/event_modes/GuiChallengeSkinItem.h"

#include "engine/core/World.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/Challenge.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/GunWear.h"
#include "game/profile/Unlocks.h"
#include "game/results/ControlResult.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/ManualScale.h"

namespace {

// The warning of a fight that cannot start; its yes button opens the weapon shop on the gun.
void ShowFightWarning(int32_t textId, std::string yesLabel, int32_t gunId)
{
    // The gun id is captured by value because the yes callback runs long after this function has
    // returned. Both buttons have to close the box themselves, through HideExisting.
    KMessageBox::instance()->ShowCustom(
        KMessageType::Question, "Warning!", KUtil::GetString(textId),
        [gunId] {
            ControlShop::Open(gunId);
            KMessageBox::HideExisting();
        },
        [] { KMessageBox::HideExisting(); }, std::move(yesLabel), "CANCEL");
}

// Prefers the notice the big map already refers to and searches the scene only when a link of that
// chain is empty. The result may still be null, and the caller then starts the loading state
// directly.
StartBattleNotification* StartNotice()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (ControlMap2D* map = gui->bigMap.Get())
            if (StartBattleNotification* notice = map->startBattleNotification.Get())
                return notice;
    return engine::FindObjectOfType<StartBattleNotification>(true);
}

} // namespace

// Binds each widget reference and template path to a string name equal to the member's own. State
// built at run time, such as CurrentIndex, Difficulty, SkinRecordList and cells_, is not
// registered and starts from the class's defaults.
SP_REGISTER_COMPONENT(GuiChallengeEvent, "GuiChallengeEvent",
                      engine::Field("Screen_UnlockInfo", &GuiChallengeEvent::Screen_UnlockInfo),
                      engine::Field("Screen_SelectSkin", &GuiChallengeEvent::Screen_SelectSkin),
                      engine::Field("Screen_SelectDifficulty", &GuiChallengeEvent::Screen_SelectDifficulty),
                      engine::Field("UnlockInfo1", &GuiChallengeEvent::UnlockInfo1),
                      engine::Field("UnlockInfo2", &GuiChallengeEvent::UnlockInfo2),
                      engine::Field("ChallengeDescUnlock", &GuiChallengeEvent::ChallengeDescUnlock),
                      engine::Field("ChallengeDesc", &GuiChallengeEvent::ChallengeDesc),
                      engine::Field("SkinItemList", &GuiChallengeEvent::SkinItemList),
                      engine::Field("SkinItemTemplate", &GuiChallengeEvent::SkinItemTemplate),
                      engine::Field("BtnAccept", &GuiChallengeEvent::BtnAccept),
                      engine::Field("BtnMore", &GuiChallengeEvent::BtnMore),
                      engine::Field("RemainingTimes", &GuiChallengeEvent::RemainingTimes),
                      engine::Field("FreeReFillTime", &GuiChallengeEvent::FreeReFillTime),
                      engine::Field("PicMap", &GuiChallengeEvent::PicMap),
                      engine::Field("GunRequire", &GuiChallengeEvent::GunRequire),
                      engine::Field("GunReward", &GuiChallengeEvent::GunReward),
                      engine::Field("PieceReward", &GuiChallengeEvent::PieceReward),
                      engine::Field("SelectDifficulty_Description", &GuiChallengeEvent::SelectDifficulty_Description),
                      engine::Field("BtnDifficulties", &GuiChallengeEvent::BtnDifficulties),
                      engine::Field("firstStar", &GuiChallengeEvent::firstStar),
                      engine::Field("secondStar", &GuiChallengeEvent::secondStar),
                      engine::Field("thirdStar", &GuiChallengeEvent::thirdStar),
                      engine::Field("otherStar", &GuiChallengeEvent::otherStar),
                      engine::Field("lbnumofstars", &GuiChallengeEvent::lbnumofstars),
                      engine::Field("GetPiecePopup", &GuiChallengeEvent::GetPiecePopup),
                      engine::Field("SelectDifficulty_SkinDetail", &GuiChallengeEvent::SelectDifficulty_SkinDetail),
                      engine::Field("Cheat", &GuiChallengeEvent::Cheat),
                      engine::Field("cheatpiecepopup", &GuiChallengeEvent::cheatpiecepopup),
                      engine::Field("BtnExit", &GuiChallengeEvent::BtnExit),
                      engine::Field("UnLockInfo_Description", &GuiChallengeEvent::UnLockInfo_Description),
                      engine::Field("UnLockInfo_PicMap", &GuiChallengeEvent::UnLockInfo_PicMap),
                      engine::Field("UnLockInfo_Border", &GuiChallengeEvent::UnLockInfo_Border),
                      engine::Field("SelectSkin_Group1", &GuiChallengeEvent::SelectSkin_Group1),
                      engine::Field("SelectSkin_Group2", &GuiChallengeEvent::SelectSkin_Group2),
                      engine::Field("SelectDifficulty_Group1", &GuiChallengeEvent::SelectDifficulty_Group1),
                      engine::Field("SelectDifficulty_Group2", &GuiChallengeEvent::SelectDifficulty_Group2),
                      engine::Field("SelectSkin_ScrollView", &GuiChallengeEvent::SelectSkin_ScrollView),
                      engine::Field("SelectSkin_Panel", &GuiChallengeEvent::SelectSkin_Panel));
// Registered without fields: its one link to the screen, guiChallengeEvent, is filled by Init.
SP_REGISTER_COMPONENT(GuiChallengeEventController, "GuiChallengeEventController");

namespace {

// An empty reference is skipped, so a layout that lacks an optional part still works.
void Activate(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

// Switches the widget's whole game object, not just the component, so whatever hangs under it goes
// with it.
template <typename W> void ActivateWidget(engine::Ref<W>& ref, bool on)
{
    if (W* widget = ref.Get())
        widget->gameObject()->SetActive(on);
}

void SetText(engine::Ref<engine::UILabel>& ref, std::string text)
{
    if (engine::UILabel* label = ref.Get())
        label->text(std::move(text));
}

// Asks for activeInHierarchy rather than the object's own flag: a popup left switched on under a
// hidden parent counts as closed, and so does an empty reference.
bool IsOpen(engine::Ref<engine::GameObject>& ref)
{
    engine::GameObject* go = ref.Get();
    return go && go->activeInHierarchy();
}

// Puts a picture on a sprite, sized to it; a skin picture no atlas holds yet is fetched first.
void ShowPicture(engine::Ref<engine::UISprite>& ref, const std::string& name, bool fetch)
{
    engine::UISprite* sprite = ref.Get();
    if (!sprite)
        return;
    // The name goes on before the atlas check, because the check is handed the sprite and not the
    // name.
    sprite->spriteName(name);
    if (KUtil::CheckAtlatHaveSprite(*sprite, false)) {
        sprite->MakePixelPerfect();
        return;
    }
    KSystem* system = KSystem::instance();
    // Without fetch, a picture that no atlas holds leaves the sprite at its present size and
    // starts no download.
    if (!fetch || !system)
        return;
    // The download ends later, when the sprite may be gone or may carry another name. The callback
    // therefore goes through a Ref and repeats the atlas check before it resizes anything.
    engine::Ref<engine::UISprite> held(sprite);
    RequestDownloadSkinFromCDN(
        *system, name,
        [held] {
            if (engine::UISprite* s = held.Get(); s && KUtil::CheckAtlatHaveSprite(*s, false))
                s->MakePixelPerfect();
        },
        nullptr);
}

// A gun with no entry in gunSkinData counts as having only its own look: index 0 is owned, index 2
// is not. Once an entry exists, its IsEnable decides for every index, 0 included.
bool SkinOwned(const WeaponSkinRecord& skin)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    auto it = system->userData.gunSkinData.find(skin.picName);
    return it == system->userData.gunSkinData.end() ? skin.index == 0 : it->second.IsEnable(skin.index);
}

} // namespace

GuiChallengeEvent::GuiChallengeEvent()
{
    // Handlers are registered by string name, so renaming a method here means keeping the string
    // that callers send.
    RegisterMessage<GuiChallengeEvent>("OnBtnExitClick", &GuiChallengeEvent::OnBtnExitClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnAcceptClick", &GuiChallengeEvent::OnBtnAcceptClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnFightClick", &GuiChallengeEvent::OnBtnFightClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnEasyClick", &GuiChallengeEvent::OnBtnEasyClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnNormalClick", &GuiChallengeEvent::OnBtnNormalClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnHardClick", &GuiChallengeEvent::OnBtnHardClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnMoreClick", &GuiChallengeEvent::OnBtnMoreClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnOpenSkinDetailClick", &GuiChallengeEvent::OnBtnOpenSkinDetailClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnCloseSkinDetailClick", &GuiChallengeEvent::OnBtnCloseSkinDetailClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnCheatNextClick", &GuiChallengeEvent::OnBtnCheatNextClick);
    RegisterMessage<GuiChallengeEvent>("OnBtnCheatPreClick", &GuiChallengeEvent::OnBtnCheatPreClick);
}

// Looks the screen up through the manager's controller first, then by a scene search. It never
// builds one, so callers have to expect null.
GuiChallengeEvent* GuiChallengeEvent::Existing()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (GuiChallengeEventController* controller = gui->guiChallengeEventController.Get())
            if (GuiChallengeEvent* screen = controller->guiChallengeEvent.Get())
                return screen;
    return engine::FindObjectOfType<GuiChallengeEvent>(true);
}

const WeaponSkinRecord* GuiChallengeEvent::SelectedSkin()
{
    // The negative test comes before the cast, since -1 as size_t would be a huge number. The
    // pointer returned leads into SkinRecordList and dies when Init_Screen_Skin clears that list,
    // so it must not be kept.
    if (CurrentIndex < 0 || static_cast<size_t>(CurrentIndex) >= SkinRecordList.size())
        return nullptr;
    return &SkinRecordList[static_cast<size_t>(CurrentIndex)];
}

// References that no longer resolve are dropped, so a position in the result need not equal the
// cell's number. Callers compare cell->Index instead.
std::vector<GuiChallengeSkinItem*> GuiChallengeEvent::Cells() const
{
    std::vector<GuiChallengeSkinItem*> cells;
    for (const engine::Ref<GuiChallengeSkinItem>& ref : cells_)
        if (GuiChallengeSkinItem* cell = ref.Get())
            cells.push_back(cell);
    return cells;
}

void GuiChallengeEvent::ShowOnly(engine::Ref<engine::GameObject>& screen)
{
    // The parts are compared by address, so the argument must be one of these three members
    // itself. A copy of the reference would match none and hide all three.
    for (engine::Ref<engine::GameObject>* part : {&Screen_UnlockInfo, &Screen_SelectSkin, &Screen_SelectDifficulty})
        Activate(*part, part == &screen);
}

void GuiChallengeEvent::AutoScale34()
{
    if (!GuiManager::ScaledLayout())
        return;
    // Passing nullopt for the position changes only the scale and leaves the part where the layout
    // put it.
    auto place = [](engine::Ref<engine::Transform>& ref, std::optional<engine::Vector3> at, engine::Vector3 scale) {
        if (engine::Transform* t = ref.Get()) {
            if (at)
                t->localPosition(*at);
            t->localScale(scale);
        }
    };
    if (engine::GameObject* exit = BtnExit.Get()) {
        exit->transform()->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
        exit->transform()->localPosition(engine::Vector3(29.0f, 281.0f, 0.0f));
        // The press effect works on the button's scale as well, so it is switched off to leave the
        // 0.8 set above alone.
        if (engine::UIButtonScale* press = exit->GetComponent<engine::UIButtonScale>())
            press->enabled(false);
    }
    place(UnLockInfo_Description, std::nullopt, engine::Vector3(0.87f, 0.87f, 1.0f));
    place(UnLockInfo_PicMap, std::nullopt, engine::Vector3(0.87f, 1.0f, 1.0f));
    place(UnLockInfo_Border, std::nullopt, engine::Vector3(0.87f, 1.0f, 1.0f));
    place(SelectSkin_Group1, engine::Vector3(0.0f, 15.0f, 0.0f), engine::Vector3(0.87f, 0.95f, 1.0f));
    place(SelectSkin_Group2, std::nullopt, engine::Vector3(0.82f, 0.9f, 1.0f));
    if (engine::UIScrollView* scroll = SelectSkin_ScrollView.Get()) {
        // Only y is replaced; x and z stay as they are, because the horizontal position belongs to
        // the scrolling.
        engine::Vector3 at = scroll->transform()->localPosition();
        at.y = -106.0f;
        scroll->transform()->localPosition(at);
    }
    // Unlike the absolute values around it, this one is relative: a clip 1000 wide becomes 820,
    // and a second call would make it 672. The method is therefore to be run once per screen.
    if (engine::UIPanel* clip = SelectSkin_Panel.Get())
        clip->baseClipRegion.z *= 0.82f;
    // The screen opened on its skin list before its first frame placed the list in the wider
    // window: place it again in this one, or its first cells stand cut at the window's left edge.
    if (Screen_SelectSkin && Screen_SelectSkin->activeSelf() && SkinItemList)
        StartRoutine(PlaceListAtEndOfFrame());
    place(SelectDifficulty_Group1, engine::Vector3(0.0f, 15.0f, 0.0f), engine::Vector3(0.87f, 0.95f, 1.0f));
    place(SelectDifficulty_Group2, std::nullopt, engine::Vector3(0.82f, 0.9f, 1.0f));
}

void GuiChallengeEvent::Show()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Only an empty sub-state is claimed, so one set by another screen is kept. Hide mirrors this
    // and clears the state only while it is still the challenge one.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE)
        system->subMapState(SubMapState::MAP_STATE_CHALLENGE);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // The dialog stack still names this screen as its top after it closed for a fight, and then
    // opens nothing (a dialog closing over it meanwhile may have switched its own object back on,
    // its parts still off): the screen comes up whole itself (its parts are set again below).
    gameObject()->SetActiveRecursively(true);
    gameObject()->transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // An inactive mode shows just the locked notice. Otherwise the first opening builds the cells,
    // and later ones refresh them, which keeps the list and its scroll position.
    if (!CM_IsActive(*system))
        Init_Screen_Unlock();
    else if (initdone)
        Update_Screen_Skin();
    else
        Init_Screen_Skin();
    // The recursive activation above also switched on the cheat parts and popups, so each has to
    // be set again from here on.
    Activate(Cheat, system->isUseCheat);
    Activate(cheatpiecepopup, false);

    // A record here means that a fight was started from this screen and its outcome has not been
    // dealt with yet; OnBtnFightClick sets it. Without one there is nothing to report.
    if (!KSystem::currentSkinRecord) {
        Activate(GetPiecePopup, false);
    } else if (system->IsWin()) {
        // After a win the record stays set while the popup is up. Leaving the popup with the exit
        // button clears it.
        if (engine::GameObject* go = GetPiecePopup.Get())
            if (GuiChallengePopupEvent* popup = go->GetComponent<GuiChallengePopupEvent>())
                popup->ShowPopup();
    } else {
        const WeaponSkinRecord* lost = KSystem::currentSkinRecord;
        // The gun id is worked out before the record is cleared below. It is -1 when the weapon
        // table does not know the gun.
        const int32_t gunId = lost ? GetGunID(lost->picName) : -1;
        ShowFightWarning(5347, "WEAPON SHOP", gunId);
        // Cleared at once, so that the next opening does not repeat the warning for the same lost
        // fight.
        KSystem::currentSkinRecord = nullptr;
        Activate(GetPiecePopup, false);
    }
    // These widgets are hidden at each opening, again because the recursive activation brought
    // them up.
    ActivateWidget(FreeReFillTime, false);
    ActivateWidget(RemainingTimes, false);
    ActivateWidget(BtnMore, false);
}

void GuiChallengeEvent::Hide()
{
    if (KSystem* system = KSystem::instance(); system && system->subMapState() == SubMapState::MAP_STATE_CHALLENGE)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    // The manager does the closing when there is one, so that its own bookkeeping of dialogs
    // follows. Switching the object off directly is only the fallback.
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    else
        gameObject()->SetActive(false);
}

void GuiChallengeEvent::Init_Screen_Unlock()
{
    // The rank that opens the mode, unless the mode is switched off for this player whatever the
    // rank (it told a player of rank 14 that the mode opens at rank 1 and to level up).
    const KSystem* system = KSystem::instance();
    // Both branches write both labels, so no line of the other case can remain when the notice is
    // shown again.
    if (system && CM_SwitchedOff(*system)) {
        SetText(UnlockInfo1, KUtil::GetString(7735));
        SetText(UnlockInfo2, "");
    } else {
        SetText(UnlockInfo1, KUtil::FormatComposite(KUtil::GetString(5248),
                                                    {std::to_string(KDefine::LEVEL_UNLOCK_CHALLENGE_MODE)}));
        SetText(UnlockInfo2, KUtil::GetString(5249));
    }
    SetText(ChallengeDescUnlock, KUtil::GetString(5348));
    ShowOnly(Screen_UnlockInfo);
}

// Gives the level up to which guns are open in the list: the next unlock level above the highest
// gun that has an owned challenge skin. With guns at levels 1, 5, 9 and 14 and a challenge skin
// owned on the level 5 gun, owned is 5 and the result is 9, so the guns at 1, 5 and 9 are open.
int32_t GuiChallengeEvent::GetCurUnlockGunLevel()
{
    KSystem* system = KSystem::instance();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    // Zero without the tables or the player's data, which leaves every gun with a higher unlock
    // level closed.
    if (!system || !weapons || !skins)
        return 0;
    int32_t owned = 0;
    for (const ItemConfig& gun : weapons->Records()) {
        auto data = system->userData.gunSkinData.find(gun.picName);
        if (data == system->userData.gunSkinData.end())
            continue;
        // Owned skins that are not part of the challenge mode do not count, so having a gun in
        // some other look does not raise the level.
        for (const auto& [index, skin] : skins->GetSkinRecords(gun.picName))
            if (skin && skin->inChallengeMode == 1 && data->second.IsEnable(skin->index))
                owned = std::max(owned, static_cast<int32_t>(gun.levelUnlock));
    }
    // When no gun lies above the owned level, this starting value is returned and every gun up to
    // level 1000 is open.
    int32_t next = 1000;
    for (const ItemConfig& gun : weapons->Records())
        if (gun.levelUnlock > owned)
            next = std::min(next, static_cast<int32_t>(gun.levelUnlock));
    // For these user versions the result is at least 10: a computed 5 becomes 10, while 14 stays
    // 14.
    if (system->userData.newUserVersion <= 4)
        next = std::max(next, 10);
    return next;
}

void GuiChallengeEvent::Init_Screen_Skin()
{
    // From now on Show refreshes through Update_Screen_Skin and no longer rebuilds.
    initdone = true;
    // The old cells go immediately, not at the end of the frame, so that the grid does not lay
    // them out together with the new ones.
    if (engine::GameObject* list = SkinItemList.Get())
        for (engine::Transform* child : list->transform()->children())
            engine::Component::DestroyImmediate(child->gameObject());
    // cells_ refers to the objects just destroyed and has to be emptied with them.
    cells_.clear();
    const int32_t threshold = GetCurUnlockGunLevel();
    SkinRecordList.clear();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    // The template is loaded once for all cells, and only if there is a list to hold them. Without
    // it the records below are still collected, so the indices stay the same.
    std::shared_ptr<const engine::Template> cellTemplate =
        SkinItemList.Get() ? engine::Template::Load(SkinItemTemplate) : nullptr;
    if (weapons && skins)
        for (const ItemConfig& gun : weapons->Records())
            for (const auto& [index, skin] : skins->GetSkinRecords(gun.picName)) {
                if (!skin || skin->inChallengeMode != 1)
                    continue;
                // The row number is taken before the record is appended, so it is the position the
                // record will have. Cell, record and difficulty all share it: with three rows
                // collected the next skin gets 3 in each.
                const int32_t at = static_cast<int32_t>(SkinRecordList.size());
                if (cellTemplate) {
                    engine::GameObject* made = engine::Instantiate(cellTemplate, SkinItemList.Get()->transform());
                    if (GuiChallengeSkinItem* cell = made ? made->GetComponent<GuiChallengeSkinItem>() : nullptr) {
                        made->name("SkinItem" + std::to_string(at));
                        // SetData reports whether the cell's picture is already there. If it is
                        // not, the cell's sprite name joins the download queue.
                        const bool present = cell->SetData(at, *skin, gun.levelUnlock, at == CurrentIndex,
                                                           threshold >= gun.levelUnlock, cheatpiecepopup.Get());
                        const std::string name = cell->SpriteName();
                        // The queue outlives a rebuild of the list, so a name that is already
                        // waiting is not added twice.
                        if (!present && std::find(listSkinDownloadQueue.begin(), listSkinDownloadQueue.end(), name) ==
                                            listSkinDownloadQueue.end())
                            listSkinDownloadQueue.push_back(name);
                        cells_.emplace_back(cell);
                    }
                }
                // Appended even when no cell could be made. Tying this to the cell would shift
                // each later index against the cells and the difficulties.
                SkinRecordList.push_back(*skin);
            }
    // The list of difficulties only grows: choices made earlier survive a rebuild, and new rows
    // start on Easy.
    if (Difficulty.size() < SkinRecordList.size())
        Difficulty.resize(SkinRecordList.size(), ChallengeDif::Easy);
    // Runs after the loop because it looks for the selected row among the new cells.
    FollowSelectedCell();
    if (SkinItemList.Get())
        StartRoutine(PlaceListAtEndOfFrame());
    SetText(ChallengeDesc, KUtil::GetString(5348));
    ShowOnly(Screen_SelectSkin);
}

engine::Routine GuiChallengeEvent::PlaceListAtEndOfFrame()
{
    // The layout waits for the end of the frame in which the cells were made. The references are
    // read after the wait, so a list removed meanwhile is skipped.
    co_await engine::EndOfFrame();
    if (engine::GameObject* list = SkinItemList.Get())
        if (engine::UIGrid* grid = list->GetComponent<engine::UIGrid>())
            grid->Reposition();
    // The order matters: the grid places the cells, the scroll returns to its start, and only then
    // does the focus move it, since that move is relative to where the scroll stands.
    if (engine::UIScrollView* scroll = SelectSkin_ScrollView.Get())
        scroll->ResetPosition();
    FocusSelectMission();
}

void GuiChallengeEvent::Update_Screen_Skin()
{
    ShowOnly(Screen_SelectSkin);
    // Worked out again at each opening, because a skin won since then can open further guns.
    const int32_t threshold = GetCurUnlockGunLevel();
    for (GuiChallengeSkinItem* cell : Cells())
        cell->UpdateInfo(cell->Index == CurrentIndex, threshold >= cell->LevelUnlocked);
    FollowSelectedCell();
}

void GuiChallengeEvent::FollowSelectedCell()
{
    // Stays false when no cell carries the selected index, so accept is closed on an empty list or
    // an unknown selection. It opens only for a skin whose data has arrived and which the player
    // does not own yet.
    bool ready = false;
    for (GuiChallengeSkinItem* cell : Cells())
        if (cell->Index == CurrentIndex)
            ready = cell->IsDataDownloaded() && !cell->IsOwner();
    if (engine::UIButton* accept = BtnAccept.Get())
        accept->isEnabled(ready);
    if (engine::UIButton* more = BtnMore.Get())
        more->isEnabled(ready);
}

// The index is stored unchecked; SelectedSkin does the bounds test whenever it is used. Every cell
// is told, not just the new one, so that the former selection loses its mark.
void GuiChallengeEvent::SetIndex(int32_t index)
{
    CurrentIndex = index;
    for (GuiChallengeSkinItem* cell : Cells())
        cell->SetIndex(cell->Index == index);
    FollowSelectedCell();
}

void GuiChallengeEvent::FocusSelectMission()
{
    const engine::DeviceSettings& screen = engine::Device::Current();
    // An unknown height gives 1, which counts as the narrow layout and avoids a division by zero.
    const float ratio = screen.screenHeight > 0
                            ? static_cast<float>(screen.screenWidth) / static_cast<float>(screen.screenHeight)
                            : 1.0f;
    // For example, 1920 by 1080 gives 1.78 and is wide, while 1024 by 768 gives 1.33 and is not.
    const bool wide = ratio >= 1.5802469f;
    // The first cells need no scrolling: indices 0 to 2 on a wide screen, 0 and 1 on a narrow one.
    // This also covers a negative index.
    if ((wide && CurrentIndex < 3) || (!wide && CurrentIndex < 2))
        return;
    // Each further cell adds 285. Index 3 on a wide screen gives 855 - 311 = 544, and index 2 on a
    // narrow one gives 570 - 253 = 317.
    const float offset = static_cast<float>(CurrentIndex) * 285.0f - (wide ? 311.0f : 253.0f);
    // The list's window moves by the offset and the list the other way, so that the window stays
    // where it stands on the screen and the list scrolls under it.
    if (engine::UIScrollView* scroll = SelectSkin_ScrollView.Get())
        scroll->MoveRelative(engine::Vector3(-offset, 0.0f, 0.0f));
}

void GuiChallengeEvent::OnBtnAcceptClick()
{
    // The accept re-checks the selection itself: a stale or owned row opens nothing.
    const WeaponSkinRecord* selected = SelectedSkin();
    if (!selected || SkinOwned(*selected))
        return;
    // The selection is read again in there, so no record pointer is carried across the call.
    Init_Screen_Difficulty();
}

void GuiChallengeEvent::Init_Screen_Difficulty()
{
    KSystem* system = KSystem::instance();
    const WeaponSkinRecord* s = SelectedSkin();
    if (!system || !s)
        return;
    const int32_t gunId = GetGunID(s->picName);
    // Missions are stored by gun and not by skin, so all skins of one gun share the same progress.
    // A gun without an entry gets 0.
    auto mission = system->userData.challengeMode_missions.find(gunId);
    system->curChallengeSelect = mission == system->userData.challengeMode_missions.end() ? 0 : mission->second;
    // Comes after curChallengeSelect is stored: the star, piece and challenge lookups get no
    // mission of their own, only the KSystem that holds it.
    SetDifficulty();
    ShowPicture(GunRequire, s->picName, false);
    // The reward's picture is named after the gun and the skin's index, so "gun" with index 2 asks
    // for "gun_2". This one may be fetched; the gun's own picture above may not.
    ShowPicture(GunReward, s->picName + "_" + std::to_string(s->index), true);
    RefreshDiffScreen();
    Activate(SelectDifficulty_SkinDetail, false);
    ShowOnly(Screen_SelectDifficulty);
}

void GuiChallengeEvent::RefreshDiffScreen()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // May be null. The picture and the text then both end up empty instead of keeping those of the
    // previous skin.
    const ConfigChallengeModeRecord* challenge = GetCurChallenge(*system);
    ConfigManager& config = ConfigManager::instance();
    if (engine::UISprite* map = PicMap.Get()) {
        // Follows the challenge to its battle and the battle to its position. A gap anywhere in
        // the chain gives an empty sprite name; otherwise "0" is added, so "town" becomes "town0".
        ConfigBattle* battles = config.configBattleChallengeMode();
        const BattleConfig* battle = challenge && battles ? battles->GetConfigByID(challenge->battleid) : nullptr;
        ConfigPosition* positions = config.configPosition();
        const PositionConfig* position = battle && positions ? positions->GetConfigByID(battle->idPosition) : nullptr;
        map->spriteName(position ? position->picAtPos + "0" : std::string());
        // The size is fixed, so the map fills the same frame whatever the picture's own dimensions
        // are.
        map->width(900);
        map->height(178);
    }
    std::string objective = challenge ? GetChallengeMissionDes(*system, challenge->gunid) : std::string();
    if (system->isUseCheat && challenge)
        objective += " (Challenge " + std::to_string(challenge->ID) + ")";
    SetText(SelectDifficulty_Description, std::move(objective));
}

void GuiChallengeEvent::SetDifficulty()
{
    KSystem* system = KSystem::instance();
    if (!system || CurrentIndex < 0)
        return;
    // Grows the list just far enough for the selection: index 4 with three entries makes it five,
    // the new ones on Easy.
    if (Difficulty.size() <= static_cast<size_t>(CurrentIndex))
        Difficulty.resize(static_cast<size_t>(CurrentIndex) + 1, ChallengeDif::Easy);
    const ChallengeDif d = Difficulty[static_cast<size_t>(CurrentIndex)];
    // Buttons count from 0 and the difficulty values from 1, so button 1 stands for value 2. The
    // chosen button is disabled, which marks it and keeps it from being pressed again.
    for (size_t i = 0; i < BtnDifficulties.size(); ++i)
        if (engine::UIButton* button = BtnDifficulties[i].Get())
            button->isEnabled(static_cast<int32_t>(i) + 1 != static_cast<int32_t>(d));
    UpdateStarDiff(GetDiffStar(*system, d));
    SetText(PieceReward, std::to_string(GetCurPieceNum(*system, d)) + " x");
    // Written here for the fight: PlayChallengeRequire and the battle's tracking read the
    // difficulty from KSystem, not from this screen's list.
    system->curChallengeDiffSelect = d;
}

void GuiChallengeEvent::UpdateStarDiff(int32_t stars)
{
    // Everything goes off first, so that each case below only has to switch on what it needs.
    for (engine::Ref<engine::UISprite>* star : {&firstStar, &secondStar, &thirdStar, &otherStar})
        ActivateWidget(*star, false);
    ActivateWidget(lbnumofstars, false);
    if (stars == 0)
        return;
    // Up to three stars are shown one by one: 2 lights the first and second. Above that a single
    // star stands behind a number, so 5 reads "5 x" and one star.
    if (stars <= 3) {
        ActivateWidget(firstStar, true);
        ActivateWidget(secondStar, stars >= 2);
        ActivateWidget(thirdStar, stars >= 3);
        return;
    }
    ActivateWidget(otherStar, true);
    ActivateWidget(lbnumofstars, true);
    engine::UILabel* label = lbnumofstars.Get();
    if (!label)
        return;
    label->text(std::to_string(stars) + " x");
    // The label is resized to its new text first, because its width is used just below to place
    // the star.
    label->MakePixelPerfect();
    if (engine::UISprite* star = otherStar.Get()) {
        engine::Vector3 at = star->transform()->localPosition();
        // The star follows the text with a gap of 5. A label at x 10 that is 40 wide and a star 30
        // wide give 10 + 40 + 5 + 15 = 70 for the star's centre.
        at.x = label->transform()->localPosition().x + static_cast<float>(label->width()) + 5.0f +
               static_cast<float>(star->width()) * 0.5f;
        star->transform()->localPosition(at);
    }
}

// The choice is kept per row, so each skin remembers its own difficulty while the player moves
// through the list. SetDifficulty then shows it and hands it to KSystem.
void GuiChallengeEvent::SetDifficultyOfSelected(ChallengeDif dif)
{
    if (CurrentIndex < 0)
        return;
    if (Difficulty.size() <= static_cast<size_t>(CurrentIndex))
        Difficulty.resize(static_cast<size_t>(CurrentIndex) + 1, ChallengeDif::Easy);
    Difficulty[static_cast<size_t>(CurrentIndex)] = dif;
    SetDifficulty();
}

void GuiChallengeEvent::OnBtnEasyClick()
{
    SetDifficultyOfSelected(ChallengeDif::Easy);
}

void GuiChallengeEvent::OnBtnNormalClick()
{
    SetDifficultyOfSelected(ChallengeDif::Normal);
}

void GuiChallengeEvent::OnBtnHardClick()
{
    SetDifficultyOfSelected(ChallengeDif::Hard);
}

void GuiChallengeEvent::OnBtnExitClick()
{
    // Exit closes one layer per press, the topmost first: reward popup, skin details, then the
    // page. The popups lie over a page that is open too, so testing the page first would close the
    // whole screen under them.
    if (IsOpen(GetPiecePopup)) {
        // Leaving the popup settles the fight; with the record still set, the next Show would open
        // the popup again.
        KSystem::currentSkinRecord = nullptr;
        if (engine::GameObject* go = GetPiecePopup.Get())
            go->SetActive(false);
        return;
    }
    if (IsOpen(SelectDifficulty_SkinDetail)) {
        Activate(SelectDifficulty_SkinDetail, false);
        return;
    }
    // A layout without a difficulty page also closes here, since there is no page to step back
    // from.
    if (IsOpen(Screen_UnlockInfo) || IsOpen(Screen_SelectSkin) || !Screen_SelectDifficulty.Get()) {
        Hide();
        return;
    }
    // Only the difficulty page is left at this point, and it returns to the skin list instead of
    // closing.
    ShowOnly(Screen_SelectSkin);
}

void GuiChallengeEvent::OnBtnOpenSkinDetailClick()
{
    // The chosen skin's details, for viewing, in the screen's own popup over the difficulties.
    const WeaponSkinRecord* selected = SelectedSkin();
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = selected && guns ? guns->GetConfigByName(selected->picName) : nullptr;
    engine::GameObject* panel = SelectDifficulty_SkinDetail.Get();
    if (!gun || !panel)
        return;
    // The details are filled before the panel is switched on, so it does not appear with the
    // previous skin.
    if (auto* detail = panel->GetComponent<ItemSkinDetail>())
        detail->SetData(*gun, selected, true);
    panel->SetActive(true);
}

void GuiChallengeEvent::OnBtnCloseSkinDetailClick()
{
    Activate(SelectDifficulty_SkinDetail, false);
}

void GuiChallengeEvent::OnBtnCheatNextClick()
{
    KSystem* system = KSystem::instance();
    const ConfigChallengeModeRecord* challenge = system ? GetCurChallenge(*system) : nullptr;
    if (!challenge)
        return;
    CheatNextChallengeMission(*system, challenge->gunid);
    // The selected mission is a separate copy in KSystem, so it is read again from the player's
    // missions after the step. Otherwise the page would go on showing the former one.
    auto next = system->userData.challengeMode_missions.find(challenge->gunid);
    if (next != system->userData.challengeMode_missions.end())
        system->curChallengeSelect = next->second;
    RefreshDiffScreen();
}

void GuiChallengeEvent::OnBtnCheatPreClick()
{
    KSystem* system = KSystem::instance();
    const ConfigChallengeModeRecord* challenge = system ? GetCurChallenge(*system) : nullptr;
    if (!challenge)
        return;
    // The mirror of the next step, with the same reading back afterwards.
    CheatPreChallengeMission(*system, challenge->gunid);
    auto next = system->userData.challengeMode_missions.find(challenge->gunid);
    if (next != system->userData.challengeMode_missions.end())
        system->curChallengeSelect = next->second;
    RefreshDiffScreen();
}

// Tells whether the selected challenge can be fought, without changing anything. It relies on the
// mission and difficulty that the difficulty page stored in KSystem.
int32_t GuiChallengeEvent::PlayChallengeRequire()
{
    KSystem* system = KSystem::instance();
    const ConfigChallengeModeRecord* challenge = system ? GetCurChallenge(*system) : nullptr;
    if (!challenge)
        return kNoChallenge;
    // Easy is the starting value, so its case below has nothing to do.
    int32_t stars = challenge->star_easy;
    switch (system->curChallengeDiffSelect) {
    case ChallengeDif::NightMare:
        stars = challenge->star_nightmare;
        break;
    case ChallengeDif::Hard:
        stars = challenge->star_hard;
        break;
    case ChallengeDif::Normal:
        stars = challenge->star_normal;
        break;
    case ChallengeDif::Easy:
        break;
    }
    // Ownership is tested before the level, so that a player without the gun is sent to buy it and
    // not to upgrade it.
    if (!system->userData.inventory.contains(challenge->gunid))
        return kGunNotOwned;
    // Equal is enough: with 3 required, level 3 is ready and level 2 is too low.
    if (KUtil::GetLevelItem(challenge->gunid) < stars)
        return kGunLevelTooLow;
    return kReady;
}

void GuiChallengeEvent::OnBtnFightClick()
{
    KSystem* system = KSystem::instance();
    const WeaponSkinRecord* selected = SelectedSkin();
    // A fight is started once: a second tap after the screen closed for the battle would take the
    // gun's own look for the skin to give back after it.
    if (!system || !selected || !gameObject()->activeInHierarchy())
        return;
    // The requirements are checked before anything is changed, so a refused fight leaves the worn
    // skin, the score and the pending record as they were.
    const int32_t gunId = GetGunID(selected->picName);
    switch (PlayChallengeRequire()) {
    case kGunLevelTooLow:
        ShowFightWarning(5333, "UPGRADE", gunId);
        return;
    case kGunNotOwned:
        ShowFightWarning(5332, "WEAPON SHOP", gunId);
        return;
    case kReady:
        break;
    // No challenge was found for the selection, so the tap is dropped without a message.
    default:
        return;
    }

    // The battle is fought in the gun's own look; the results and the pause menu's exit put the
    // worn skin back.
    CurSkinIndex = 0;
    // The worn index is saved before it is overwritten, because RestoreIndexInShop gives back
    // exactly this value. With skin 3 worn, CurSkinIndex becomes 3 and the gun goes to 0; a gun
    // without an entry leaves it at 0.
    auto worn = system->userData.gunSkinData.find(selected->picName);
    if (worn != system->userData.gunSkinData.end()) {
        CurSkinIndex = worn->second.CurrentIndex;
        worn->second.CurrentIndex = 0;
    }
    ControlResult::ResetScore();
    // The pending result names the table's own row, which outlives this list's copies.
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    KSystem::currentSkinRecord = skins ? skins->FindSkinRecord(selected->picName, selected->index) : nullptr;
    system->missiontype = MissionType::Challenge;
    // The screen closes before the battle starts, and the active check at the top then turns away
    // a further tap.
    Hide();
    if (StartBattleNotification* notice = StartNotice())
        notice->ShowMe();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);

    // Raised before it is logged, so the number reported includes the battle now starting.
    system->playedChallengeModeCounterPerday += 1;
    // A gun without a skin entry has no pieces to report and logs 0.
    const int32_t pieces = worn != system->userData.gunSkinData.end() ? worn->second.GetPart(1) : 0;
    TrackingManager::LogFBChallengeModeStartBattle(DifficultyName(system->curChallengeDiffSelect), selected->picName,
                                                   -1, system->playedChallengeModeCounterPerday, pieces);
    IncreaseTrackingTotalChallengePlayedCounter(*system, 1);
}

// Undoes the change of look made when the fight began. It finds the gun through the current
// selection, so CurrentIndex must still be the row that was fought with, or the saved index would
// go to another gun.
void GuiChallengeEvent::RestoreIndexInShop()
{
    KSystem* system = KSystem::instance();
    const WeaponSkinRecord* selected = SelectedSkin();
    if (!system || !selected)
        return;
    auto worn = system->userData.gunSkinData.find(selected->picName);
    if (worn == system->userData.gunSkinData.end())
        return;
    worn->second.CurrentIndex = CurSkinIndex;
    // Flags the player's data as changed, since the worn skin was written directly into it.
    system->isGameResourceChanged = true;
}

// Returns -1 for an unknown name or a missing table; a lookup of missions by that id then finds no
// entry and falls back to 0.
int32_t GuiChallengeEvent::GetGunID(std::string_view picName)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByName(picName) : nullptr;
    return gun ? gun->idItem : -1;
}

// Returns the one controller, creating it if needed. Without a GuiManager it returns null and
// creates nothing, as there would be no place to keep it.
GuiChallengeEventController* GuiChallengeEventController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (GuiChallengeEventController* controller = gui->guiChallengeEventController.Get())
        return controller;
    // One that already exists but is not linked to the manager is adopted before a new one is
    // made, which avoids a second controller.
    GuiChallengeEventController* controller = engine::FindObjectOfType<GuiChallengeEventController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("GuiChallengeEventController");
        // The new object is kept across scene loads, so the manager's reference stays good after a
        // battle.
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<GuiChallengeEventController>();
        controller->autoDeactiveOnLoadMap = false;
    }
    // Stored for found and created controllers alike, so the next call returns at the first check.
    gui->guiChallengeEventController = engine::Ref<GuiChallengeEventController>(controller);
    return controller;
}

void GuiChallengeEventController::Open()
{
    GuiManager* gui = GuiManager::Existing();
    GuiChallengeEventController* controller = Get();
    // ShowController is reached only with both a manager and a controller. Any failure ends in
    // this warning, and the caller is not told.
    if (!gui || !controller || !gui->ShowController(controller, {}))
        engine::Log::Warning("The challenge screen does not load");
}

engine::GameObject* GuiChallengeEventController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // Linked right after building, because Show and GuiChallengeEvent::Existing reach the screen
    // through this reference. If the built object has no such component it stays empty, and Show
    // does nothing.
    guiChallengeEvent = go->GetComponentInChildren<GuiChallengeEvent>(true);
    return GuiController::Init();
}

void GuiChallengeEventController::Show(const GuiParams& params)
{
    (void)params;
    // The parameters are not used: what the screen shows follows from KSystem and from its own
    // selection.
    if (GuiChallengeEvent* screen = guiChallengeEvent.Get())
        screen->Show();
}
