#include "app/SessionPlay.h"

#include "game/battle/Gameplay.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/GameState.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBattle.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/hud/MainUIController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/abilities/SpAb.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace app {

namespace {

// The map actions that start a battle (the map's own points name them).
constexpr std::array<std::string_view, 6> kBattleActions = {"Battle",    "Sniper",  "BattleSniper",
                                                            "Challenge", "ARPortal", "NoReloadTrial"};

double Now()
{
    const engine::World* world = engine::World::Current();
    return world ? world->clock().UnscaledTime() : 0.0;
}

// The kind of mission a battle point starts: its mission type, and for the map's own missions
// whether the battle is a boss's or a bonus one.
std::string KindOf(const ControlPointMap2D& point)
{
    switch (point.missiontype) {
    case MissionType::Endless:
        return "endless";
    case MissionType::Sniper:
        return "sniper";
    case MissionType::Challenge:
        return "challenge";
    case MissionType::AR:
        return "AR";
    case MissionType::Trial:
        return "gun trial";
    default:
        break;
    }
    if (point.funcName != "Battle")
        return point.funcName;
    KSystem* system = KSystem::instance();
    const auto& missions = system->userData.dicMission();
    auto mission = missions.find(point.idMark);
    const BattleConfig* battle =
        mission == missions.end() ? nullptr : system->GetConfigByID(mission->second.battleInfoID, MissionType::None);
    if (battle && battle->bossID != 0)
        return "boss";
    if (battle && battle->biasReward != 1)
        return "bonus";
    return "normal";
}

// A tap on the object as the player's finger makes it; where something covers it, its handler.
bool Tap(engine::GameObject* object)
{
    return object && object->activeInHierarchy() && engine::UICamera::Tap(object);
}

} // namespace

SessionPlayer::Choice SessionPlayer::ChooseMission(const Report& report)
{
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    if (!system || !map || KTutorialManager::AnyActive() || system->subMapState() != SubMapState::MAP_STATE_NONE ||
        !system->listBtnBack.empty() || (box && box->isShowing))
        return Choice::NotReady;
    // A rank up may open what a point refused before.
    if (system->level() != refusedAtLevel_) {
        refused_.clear();
        refusedAtLevel_ = system->level();
    }
    std::vector<ControlPointMap2D*> points;
    for (ControlPointMap2D* point : engine::FindObjectsOfType<ControlPointMap2D>(false)) {
        if (point->scriptToInvoke.Get() != map || !point->gameObject()->activeInHierarchy() ||
            refused_.contains(KindOf(*point)))
            continue;
        if (std::find(kBattleActions.begin(), kBattleActions.end(), point->funcName) != kBattleActions.end())
            points.push_back(point);
    }
    if (points.empty())
        return Choice::NotReady;
    // The kinds played least, then one of them by the seed.
    int32_t fewest = std::numeric_limits<int32_t>::max();
    for (const ControlPointMap2D* point : points) {
        auto it = kindsPlayed_.find(KindOf(*point));
        fewest = std::min(fewest, it == kindsPlayed_.end() ? 0 : it->second);
    }
    std::erase_if(points, [&](const ControlPointMap2D* point) {
        auto it = kindsPlayed_.find(KindOf(*point));
        return (it == kindsPlayed_.end() ? 0 : it->second) != fewest;
    });
    ControlPointMap2D* chosen = points[std::uniform_int_distribution<size_t>(0, points.size() - 1)(random_)];
    const std::string kind = KindOf(*chosen);
    const int32_t mark = chosen->idMark;
    if (!Tap(chosen->gameObject()))
        chosen->OnClick();
    // The point opens the mission panel; its start button opens the equip screen (or, for the
    // sniper and the gun trials, the battle). A locked mission shows no start, and a point whose
    // screen the game does not have opens nothing: the player closes what opened and looks again.
    ControlMission* panel = map->controlMission();
    engine::UIButton* start = panel ? panel->btnStart.Get() : nullptr;
    if (!start || !start->gameObject()->activeInHierarchy()) {
        if (panel && panel->gameObject()->activeInHierarchy())
            panel->OnCloseClick();
        system->missiontype = MissionType::Normal;
        refused_.insert(kind);
        report(fmt::format("session: the map's {} point offers no start yet", kind));
        return Choice::Refused;
    }
    if (!Tap(start->gameObject()))
        panel->OnStartClick();
    const bool started = system->subMapState() == SubMapState::MAP_STATE_BATLE ||
                         system->gameNextState == GameState::GAME_STATE_LOADING_SENCE ||
                         system->gameCurState() == GameState::GAME_STATE_LOADING_SENCE;
    if (!started) {
        report(fmt::format("session: the {} mission of map point {} did not start; the automatic player goes on",
                           kind, mark));
        return Choice::Failed;
    }
    ++kindsPlayed_[kind];
    report(fmt::format("session: chose a {} mission (map point {}), {} kinds played so far", kind, mark,
                       kindsPlayed_.size()));
    return Choice::Started;
}

void SessionPlayer::BattleStarts(bool tutorial, const std::string& kind)
{
    actions_ = {};
    active_ = !tutorial;
    endless_ = kind == "Endless";
    paused_ = false;
    holding_ = false;
    reviveAnswered_ = false;
    const double now = Now();
    // Some battles the player stops shooting for a while after a good start, and endless runs
    // always end that way; it pauses in half of them.
    holdFireAt_ = endless_ ? now + Draw(60.0, 100.0) : Chance(0.3) ? now + Draw(15.0, 45.0) : -1.0;
    pauseAt_ = Chance(0.5) ? now + Draw(5.0, 30.0) : -1.0;
    resumeAt_ = -1.0;
    for (double& next : nextAbility_)
        next = now + Draw(4.0, 12.0);
    nextGrenade_ = now + Draw(6.0, 15.0);
    nextSwap_ = now + Draw(15.0, 30.0);
}

const BattleActions& SessionPlayer::BattleEnds()
{
    if (holding_)
        HoldFire(false);
    holding_ = false;
    active_ = false;
    return actions_;
}

void SessionPlayer::HoldFire(bool hold)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    AutoPlay* bot = system->autoPlay();
    bot->isAutoPlayBattle = !hold;
    if (hold) {
        // The finger leaves the fire button and the bot's targets are forgotten.
        if (MainUIEvent* hud = MainUIController::RunningHud())
            hud->SimulateFireButtonFressed(false);
        bot->isShot = false;
        bot->curtargetzombie = {};
        bot->stone = {};
    }
}

void SessionPlayer::AnswerRevive(int32_t number, const Report& report)
{
    ReviveUI* revive = engine::FindObjectOfType<ReviveUI>(true);
    if (!revive || !revive->IsShowing()) {
        reviveAnswered_ = false;
        return;
    }
    if (reviveAnswered_ || revive->isWaitingVideo)
        return;
    KSystem* system = KSystem::instance();
    reviveAnswered_ = true;
    const bool take = revivesSeen_++ % 2 == 0;
    if (take && system && system->userData.payMoney >= revive->price) {
        ++actions_.revivesTaken;
        report(fmt::format("session: battle {}: the player died and takes the revive for {} gold", number,
                           revive->price));
        revive->OkClick();
    } else if (take && revive->HaveVideoForFreeRevive()) {
        ++actions_.revivesTaken;
        report(fmt::format("session: battle {}: the player died and takes the revive for a video", number));
        revive->VideoClick();
    } else {
        ++actions_.revivesDeclined;
        report(fmt::format("session: battle {}: the player died and declines the revive", number));
        revive->CancleClick();
        return;
    }
    // Back on its feet, the player fights again; an endless run is ended the same way later.
    if (holding_) {
        HoldFire(false);
        holding_ = false;
        holdFireAt_ = endless_ ? Now() + Draw(30.0, 60.0) : -1.0;
    }
}

void SessionPlayer::Look(int32_t number, const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!active_ || !system || system->isGameEnded || !Gameplay::IsInstanceValid())
        return;
    const double now = Now();
    if (paused_) {
        if (now >= resumeAt_) {
            if (PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true))
                pause->OnResumeClick();
            paused_ = false;
            report(fmt::format("session: battle {}: resumed", number));
        }
        return;
    }
    AnswerRevive(number, report);
    if (system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE || CutSceneManager::isPlayingCutScene)
        return;
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    if (engine::GameObject* touch = loading ? loading->touchToPlay.Get() : nullptr; touch && touch->activeInHierarchy())
        return;
    MainUIEvent* hud = MainUIController::RunningHud();
    PlayerController* player = system->player.Get();
    if (!hud || !player || player->isDead())
        return;
    if (pauseAt_ >= 0.0 && now >= pauseAt_) {
        pauseAt_ = -1.0;
        hud->IGMBtnOnClick();
        // The state follows on the next frame; the pause screen is up from here.
        paused_ = true;
        resumeAt_ = now + 2.0;
        ++actions_.pauses;
        report(fmt::format("session: battle {}: paused", number));
        return;
    }
    // The spell comes after a few kills, so that every battle is fought for a while.
    if (holdFireAt_ >= 0.0 && now >= holdFireAt_ && !holding_ && Gameplay::instance()->currentZombieDestroyed >= 3) {
        holding_ = true;
        holdFireAt_ = -1.0;
        actions_.holdFire = true;
        HoldFire(true);
        report(fmt::format("session: battle {}: the player stops shooting", number));
    }
    if (holding_)
        return;
    const ZombiePoolManager* pool = ZombiePoolManager::Current();
    const bool zombies = pool && pool->NumOfActiveZombie() > 0;
    if (!zombies)
        return;
    // The abilities when they are ready, each after a pause of its own.
    const struct
    {
        bool ready;
        const char* button;
        int32_t BattleActions::*count;
    } abilities[] = {{player->IsFireSpAbReady(), "SpAbFireBtn", &BattleActions::fire},
                     {player->IsNovaSpAbReady(), "SpAbIceBtn", &BattleActions::frost},
                     {player->IsLightningSpAbReady(), "SpAbLightningBtn", &BattleActions::lightning}};
    for (size_t i = 0; i < 3; ++i) {
        if (!abilities[i].ready || now < nextAbility_[i])
            continue;
        hud->OnClickObject(abilities[i].button);
        ++(actions_.*abilities[i].count);
        nextAbility_[i] = now + Draw(8.0, 20.0);
        return;
    }
    if (player->grenadesCount() > 0 && now >= nextGrenade_) {
        hud->BtnGrenadesOnClick();
        ++actions_.grenades;
        nextGrenade_ = now + Draw(10.0, 25.0);
        return;
    }
    if (player->aidKitCount() > 0 && player->curHP() * 2 < player->maxHP()) {
        hud->OnClickObject("BtnAidKit");
        ++actions_.aidKits;
        return;
    }
    auto second = system->userData.equipedItems.find(1);
    if (second != system->userData.equipedItems.end() && second->second > 0 && now >= nextSwap_) {
        hud->OnClickObject("BtnChangeGun");
        ++actions_.gunSwaps;
        nextSwap_ = now + Draw(20.0, 40.0);
    }
}

} // namespace app
