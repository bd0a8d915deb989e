/*
 * Carries a chosen mission from the map into battle loading, and runs the warning that can come
 * before it. On the way in, the first component notes whether the mission's reward is biased, then
 * switches the game state; when loading ends it uses that note to update the map. The warning
 * remembers which of its two forms is open, because the same two buttons mean opposite things in
 * each.
 */
#include "game/battle/StartBattleNotification.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/BattleScene.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBattle.h"
#include "game/map/Missions.h"
#include "game/shop/ControlShop.h"

SP_REGISTER_COMPONENT(StartBattleNotification, "StartBattleNotification");
SP_REGISTER_COMPONENT(EnterBattleWarning, "EnterBattleWarning", engine::Field("lbTitle", &EnterBattleWarning::lbTitle),
                      engine::Field("lbCaption", &EnterBattleWarning::lbCaption),
                      engine::Field("lbYes", &EnterBattleWarning::lbYes),
                      engine::Field("lbNo", &EnterBattleWarning::lbNo));

namespace {

// Label references may be unset; such a label is skipped and the rest of the form is still filled
// in.
void Text(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

} // namespace

// The loading manager is looked up once, here. If there is none yet, no subscription is made and
// none is tried later.
void StartBattleNotification::OnFirstFrame()
{
    if (LoadingManager* loading = LoadingManager::instance())
        subs_.loadingEnd = loading->LoadingSceneEnd.Subscribe([this] { LoadingSceneEnd(); });
}

void StartBattleNotification::ShowMe()
{
    // Cleared first so that a bonus flag from an earlier mission cannot carry over when there is
    // no system or no config row.
    isBonusMission = false;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const BattleConfig* row = BattleData::GetConfigByID(GetCurMissionSelect(*system).battleInfoID, system->missiontype);
    // A missing row counts as an ordinary mission, as does a biasReward of 1; a value of 2, say,
    // marks a bonus.
    if (row && row->biasReward != 1)
        isBonusMission = true;
    system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
}

void StartBattleNotification::LoadingSceneEnd()
{
    KSystem* system = KSystem::instance();
    // Loading also ends when the map itself comes up, and that must not use up the bonus.
    if (!system || system->curSceneID == SceneID::Map || !isBonusMission)
        return;
    battlescene::RemoveAfterEndMission(system->curMissionSelect);
}

void EnterBattleWarning::Show(int32_t gunid)
{
    // Kept for OnBtnNo, which opens the shop on this gun.
    _gunid = gunid;
    warningtype = WarningType::Power;
    gameObject()->SetActive(true);
    Text(lbTitle, KUtil::GetString(5262));
    Text(lbCaption, KUtil::GetString(5263));
    Text(lbYes, KUtil::GetString(5264));
    Text(lbNo, KUtil::GetString("Upgrade gun", false));
}

void EnterBattleWarning::ShowWarningDownload()
{
    warningtype = WarningType::Download;
    gameObject()->SetActive(true);
    Text(lbTitle, KUtil::GetString(5262));
    Text(lbCaption, KUtil::GetString(5580));
    // The two answers swap places in this form.
    Text(lbNo, "YES");
    Text(lbYes, "NO");
}

void EnterBattleWarning::Hide()
{
    gameObject()->SetActive(false);
}

void EnterBattleWarning::OnBtnYes()
{
    Hide();
    // In the download form this button reads "NO", so closing the window is all it does.
    if (warningtype == WarningType::Power)
        if (BattleEquip* equip = BattleEquip::Find())
            equip->EnterBattle();
}

void EnterBattleWarning::OnBtnNo()
{
    Hide();
    if (warningtype == WarningType::Power) {
        ControlShop::Open(_gunid);
    } else if (BattleEquip* equip = BattleEquip::Find()) {
        equip->EnterBattle();
    }
}

EnterBattleWarning::EnterBattleWarning()
{
    RegisterMessage<EnterBattleWarning>("OnBtnYes", &EnterBattleWarning::OnBtnYes);
    RegisterMessage<EnterBattleWarning>("OnBtnNo", &EnterBattleWarning::OnBtnNo);
    RegisterMessage<EnterBattleWarning>("OnBtnBack", &EnterBattleWarning::OnBtnBack);
    RegisterMessage<EnterBattleWarning>("OnBtnBackOnly", &EnterBattleWarning::OnBtnBackOnly);
}
