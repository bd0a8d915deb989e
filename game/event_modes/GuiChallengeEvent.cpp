#include "game/event_modes/GuiChallengeEvent.h"
#include "game/data/ChallengeDif.h"

#include "engine/core/World.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/results/ControlResult.h"
#include "game/ui/DialogNeighbours.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// The warning of a fight that cannot start; its yes button opens the weapon shop on the gun.
void ShowFightWarning(int32_t textId, std::string yesLabel, int32_t gunId)
{
    KMessageBox::instance()->ShowCustom(
        KMessageType::Question, "Warning!", KUtil::GetString(textId),
        [gunId] {
            if (DialogNeighbours::instance().showShop)
                DialogNeighbours::instance().showShop(gunId);
            KMessageBox::HideExisting();
        },
        [] { KMessageBox::HideExisting(); }, std::move(yesLabel), "CANCEL");
}

StartBattleNotification* StartNotice()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (ControlMap2D* map = gui->bigMap.Get())
            if (StartBattleNotification* notice = map->startBattleNotification.Get())
                return notice;
    return engine::FindObjectOfType<StartBattleNotification>(true);
}

} // namespace

const WeaponSkinRecord* GuiChallengeEvent::SelectedSkin()
{
    if (CurrentIndex < 0 || static_cast<size_t>(CurrentIndex) >= SkinRecordList.size())
        return nullptr;
    return &SkinRecordList[static_cast<size_t>(CurrentIndex)];
}

void GuiChallengeEvent::Init_Screen_Skin()
{
    initdone = true;
    SkinRecordList.clear();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    if (weapons && skins)
        for (const ItemConfig& gun : weapons->Records())
            for (const auto& [index, skin] : skins->GetSkinRecords(gun.picName))
                if (skin && skin->inChallengeMode == 1)
                    SkinRecordList.push_back(*skin);
    if (Difficulty.size() < SkinRecordList.size())
        Difficulty.resize(SkinRecordList.size(), ChallengeDif::Easy);
}

void GuiChallengeEvent::SetIndex(int32_t index)
{
    CurrentIndex = index;
}

void GuiChallengeEvent::Hide()
{
    if (KSystem* system = KSystem::instance(); system && system->subMapState() == SubMapState::MAP_STATE_CHALLENGE)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    else
        gameObject()->SetActive(false);
}

int32_t GuiChallengeEvent::PlayChallengeRequire()
{
    KSystem* system = KSystem::instance();
    const ConfigChallengeModeRecord* challenge = system ? system->GetCurChallenge() : nullptr;
    if (!challenge)
        return kNoChallenge;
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
    if (!system->userData.inventory.contains(challenge->gunid))
        return kGunNotOwned;
    if (KUtil::GetLevelItem(challenge->gunid) < stars)
        return kGunLevelTooLow;
    return kReady;
}

void GuiChallengeEvent::OnBtnFightClick()
{
    KSystem* system = KSystem::instance();
    const WeaponSkinRecord* selected = SelectedSkin();
    if (!system || !selected)
        return;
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
    default:
        return;
    }

    // The battle is fought in the gun's own look; the results and the pause menu's exit put the
    // worn skin back.
    CurSkinIndex = 0;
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
    Hide();
    if (StartBattleNotification* notice = StartNotice())
        notice->ShowMe();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);

    system->playedChallengeModeCounterPerday += 1;
    const int32_t pieces = worn != system->userData.gunSkinData.end() ? worn->second.GetPart(1) : 0;
    TrackingManager::LogFBChallengeModeStartBattle(DifficultyName(system->curChallengeDiffSelect), selected->picName,
                                                   -1, system->playedChallengeModeCounterPerday, pieces);
    system->IncreaseTrackingTotalChallengePlayedCounter(1);
}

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
    system->isGameResourceChanged = true;
}

int32_t GuiChallengeEvent::GetGunID(std::string_view picName)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByName(picName) : nullptr;
    return gun ? gun->idItem : -1;
}
