// Gameplay: creation, the battle set-up the loader runs, the model caps and the reward lists.
#include "game/battle/Gameplay.h"
#include "game/core/Current.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleScene.h"
#include "game/core/CDebug.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigDecor.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMissionARBiasHealth.h"
#include "game/data/ConfigMissionEndlessBiasHealth.h"
#include "game/data/ConfigVictim.h"
#include "game/data/ConfigVictimOnMap.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/events/LazyEventController.h"
#include "game/event_modes/TargetObject.h"
#include "game/player/hud/BattleHud.h"
#include "game/map/Missions.h"
#include "game/player/BattlePlayer.h"
#include "game/profile/EventStatics.h"
#include "game/quests/QuestManager.h"
#include "game/player/PlayerController.h"
#include "game/results/ResultAmounts.h"

// Prepares a battle in three steps that must run in order, both for the loader and for Replay.
// InitBattleData settles the battle record, the mission number and the spawn scheme;
// InitZombieWaves reads the mission rows these select and turns them into waves; StartInitBattle
// opens the battle and empties the reward lists. Between the steps, state travels in the object's
// fields. Each zombie of the plan is one index into the parallel listZombie vectors, waves store
// only such indexes, and the caps per model are counted from them.
SP_REGISTER_COMPONENT(Gameplay, "Gameplay", engine::Field("zombieSpawnPoints", &Gameplay::zombieSpawnPoints),
                      engine::Field("missingComponent", &Gameplay::missingComponent),
                      engine::Field("Smoke1", &Gameplay::Smoke1), engine::Field("Smoke2", &Gameplay::Smoke2),
                      engine::Field("Smoke3", &Gameplay::Smoke3), engine::Field("timePow", &Gameplay::timePow),
                      engine::Field("timeChangeTarget", &Gameplay::timeChangeTarget));

namespace {

// The low level costs the player three things here: the event decor is not loaded, a wave keeps at
// most 8 zombies active instead of 20, and a model's cap is 5 instead of 8.
bool IsLowDevice()
{
    return engine::Device::Current().performanceLevel == engine::PerformanceLevel::Low;
}

// Keeps one row per pair of typeGift and value. Adding 5 of a gift already listed with 10 leaves a
// single row of 15, while the same typeGift with another value gets its own row.
void MergeReward(std::vector<ConfigLuckyMissionGiftRecord>& list, const ConfigLuckyMissionGiftRecord& record)
{
    for (ConfigLuckyMissionGiftRecord& row : list) {
        if (row.typeGift == record.typeGift && row.value == record.value) {
            // Two large head-shot rows must not wrap into a small or negative reward.
            row.number = results::SaturatingAdd(row.number, record.number);
            return;
        }
    }
    // A copy: the caller's row may be a shared table row, and later merges add to the list's row.
    list.push_back(record);
}

} // namespace

// The three maps start with a zero for each model, so a loop over them meets models that have not
// appeared yet.
Gameplay::Gameplay() : maxSpawnZombie(NewModelMap()), curSpawnedZombie(NewModelMap()), num_corpses(NewModelMap()) {}

Gameplay::~Gameplay() = default;

// Repeats the loader's three steps on the controller already in the scene. Each part is looked up
// on its own, so a missing pool or player does not stop the rest.
void Gameplay::Replay()
{
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->DeSpawnAll();
    if (Gameplay* g = Find()) {
        g->InitBattleData();
        g->InitZombieWaves();
        g->StartInitBattle();
        // InitZombieWaves zeroes these two only after it has found mission rows; it returns
        // earlier for the crossbow target battles and for an empty mission. Setting them here
        // covers those cases too.
        g->currZombieActive = 0;
        g->currZombieAlive = 0;
    }
    if (PlayerController* player = Player())
        player->Replay();
}

// The registered instance is preferred. The scene search answers while no valid one is registered,
// and its result may be nullptr, so callers must check it.
Gameplay* Gameplay::Find()
{
    if (IsInstanceValid())
        return instance();
    return engine::FindObjectOfType<Gameplay>(false);
}

Gameplay::ModelMap Gameplay::NewModelMap()
{
    ModelMap map;
    // kModelCount is one past the last model, so the keys run from 1 to 27 and there is no key 0.
    for (int32_t model = 1; model < kModelCount; ++model)
        map[model] = 0;
    return map;
}

// Registers this object first, so that whatever the templates below run while being created can
// already reach the controller through the singleton.
void Gameplay::OnCreated()
{
    singleton() = engine::Ref<Gameplay>(this);
    for (const std::string& path : missingComponent) {
        if (path.empty())
            continue;
        if (auto source = engine::Template::Load(path))
            engine::Instantiate(source);
    }
    InstallLinks();
    KSystem* system = KSystem::instance();
    if (system)
        system->Init();
    // Decor needs all of these: a KSystem to name the scene, the event switched on, its time valid
    // with the download done, and a device above the low level.
    if (system && EventStatics::EVENT_DECOR_FOR_MAP && LazyEventController::isValidEventTimeAndDownloadDone() &&
        !IsLowDevice())
        LoadDecor(static_cast<int32_t>(system->curSceneID));
}

void Gameplay::LoadDecor(int32_t sceneId)
{
    ConfigDecor* table = ConfigManager::instance().configDecor.get();
    if (!table)
        return;
    for (const DecorRecord* row : table->GetDecorByMapID(sceneId)) {
        auto source = engine::Template::Load("DataEvents/" + row->decorName);
        // A template that does not load costs only its own row; the remaining decor is still
        // placed.
        if (!source)
            continue;
        if (engine::GameObject* go = engine::Instantiate(source))
            go->transform()->localPosition(engine::Vector3{row->posX, row->posY, row->posZ});
    }
}

// Must run before InitZombieWaves, which only appends to the listZombie vectors emptied here and
// reads missionID and UseSpawnZombieV2. The seven vectors are cleared together because one index
// addresses the same zombie in all of them.
void Gameplay::InitBattleData()
{
    CDebug::Log("1.Init Battle Data");
    KSystem* system = KSystem::instance();
    QuestManager::ResetQuestBattle();
    if (system)
        system->endBattle = false;
    battleplayer::ResetGunChangeCounter();

    listZombieBattle.clear();
    listZombieMoveSpeed.clear();
    listZombieAction.clear();
    listZombieSpawnImmediatelyCheck.clear();
    listZombieHighligh.clear();
    listZombieBaseScore.clear();
    listZombieIsBonus.clear();

    const MissionType kind = system ? system->missiontype : MissionType::Normal;
    if (system) {
        currMission = GetCurMissionSelect(*system);
    }
    // The lookup uses the selection made just above, so the order matters. A missing record is
    // logged but does not end the set-up; the uses of currBattle's fields below are guarded
    // against nullptr.
    currBattle = BattleData::GetConfigByID(currMission.battleInfoID, kind);
    // Every start checks for the record first; a battle that comes here without one anyway says so.
    if (!currBattle || currMission.battleInfoID <= 0)
        engine::Log::Error("Battle {} of kind {} has no battle record", currMission.battleInfoID,
                           static_cast<int32_t>(kind));
    if (system && currBattle)
        system->userData.countBattleInit = currBattle->minbattleonmap;

    missionID = currBattle ? currBattle->missionID : 0;
    // Zero stands for both a missing record and a record that names no mission. The draw is made
    // again at each set-up, so a replay of such a battle may get another mission.
    if (missionID == 0)
        missionID = engine::Random::Range(KDefine::MIN_IDMISSION_DAILY_BONUS, KDefine::MAX_IDMISSION_DAILY_BONUS);

    if (kind == MissionType::Challenge) {
        ChallengeBiasHealth = BattleData::GetCurChallengeBiasHealth();
        // Passing 0 makes the checker take its id from the current challenge mode instead of from
        // the battle record.
        SetupChallengeChecker(0);
        battlehud::UpdateChallengeStatus();
    }
    if (kind == MissionType::Sniper)
        InitVictimData(currMission.battleInfoID);

    // Cleared for each kind of battle first, so that a kind outside the list below, such as
    // Endless or AR, does not inherit the flags of the battle before it.
    UseSpawnZombieV2 = false;
    UsePhysicObjects = false;
    UseChallenge = false;
    if (kind == MissionType::Normal || kind == MissionType::Trial || kind == MissionType::Sniper ||
        kind == MissionType::Frankenstein || kind == MissionType::CrossbowEventTrialZombie) {
        UseSpawnZombieV2 = KSystem::IsUseZombieSpawnV2(currBattle);
        UseChallenge = true;
        UsePhysicObjects = currBattle && currBattle->PhysicObjects == 1;
        SetupChallengeChecker(currBattle ? currBattle->ChallengeId : 0);
        battlehud::UpdateChallengeStatus();
    }
}

// A fresh checker replaces the old one even when no challenge row is found; it then stays without
// Init. After this call GetCurChallenge therefore returns an object, but pointers taken from it
// earlier are no longer valid.
void Gameplay::SetupChallengeChecker(int32_t challengeId)
{
    challengeChecker = std::make_unique<ChallengeChecker>();
    int32_t id = challengeId;
    if (id == 0) {
        if (const ConfigChallengeModeRecord* mode = BattleData::GetCurChallenge())
            id = mode->challengeid;
    }
    if (ConfigChallengeMission* table = ConfigManager::instance().configChallengeMission()) {
        if (const ConfigChallengeMissionRecord* row = table->GetConfigByID(id))
            challengeChecker->Init(*row);
    }
}

void Gameplay::InitVictimData(int32_t battleId)
{
    ConfigVictimOnMap* onMap = ConfigManager::instance().configVictimOnMap();
    ConfigVictim* victimsTable = ConfigManager::instance().configVictim();
    if (!onMap || !victimsTable)
        return;
    const auto rows = onMap->GetRecordByMission(battleId);
    if (rows.empty())
        return;
    victims.clear();
    engine::World* world = engine::World::Current();
    for (const ConfigVictimOnMapRecord* row : rows) {
        const ConfigVictimRecord* victim = victimsTable->GetRecordById(row->VictimId);
        if (!victim || !world)
            continue;
        engine::GameObject* go = world->CreateObject(victim->Name);
        const engine::Vector3 position{row->PosX, row->PosY, row->PosZ};
        go->transform()->position(position);
        // The cast drops the fraction: 50 HP with a bias of 0.75 gives 37.5 and is stored as 37.
        const auto hp = static_cast<int32_t>(static_cast<float>(victim->HP) * row->HPBias);
        Victim* placed = go->AddComponent<Victim>();
        placed->SetUp(position, victim->Name, victim->Radius, hp);
        victims.push_back(placed);
    }
}

// With several victims of the same name, the one placed first is returned. Empty references in the
// list are skipped, and an empty reference means no match.
engine::Ref<Victim> Gameplay::FindVictim(const std::string& name) const
{
    for (const engine::Ref<Victim>& victim : victims)
        if (victim && victim->Name == name)
            return victim;
    return {};
}

void Gameplay::InitListIndex()
{
    indexPositions.clear();
    for (size_t i = 0; i < zombieSpawnPoints.size(); ++i)
        indexPositions.push_back(static_cast<int32_t>(i));
}

void Gameplay::AppendZombieRows(const std::vector<ConfigMissionRecord>& rows)
{
    const ConfigZombie* zombies = BattleData::GetConfigZombie();
    for (const ConfigMissionRecord& row : rows) {
        // An unknown zombie id still adds its entries, with nullptr as the record. Leaving them
        // out would shift the indexes that MakeWave hands out, so readers of listZombieBattle have
        // to check for nullptr.
        const ZombieRecord* zombie = zombies ? zombies->GetZombieRecord(row.IDZombie) : nullptr;
        for (int k = 0; k < row.Number; ++k) {
            listZombieBattle.push_back(zombie);
            listZombieMoveSpeed.push_back(row.Speed);
            listZombieAction.push_back(row.strAction);
            listZombieSpawnImmediatelyCheck.push_back(row.spawnImmediately);
            listZombieHighligh.push_back(row.highlightColor);
            listZombieBaseScore.push_back(row.baseScore);
            listZombieIsBonus.push_back(row.bonusForAR == 1);
        }
    }
}

// Chooses the mission table by battle kind, then builds the flat lists, the waves and the model
// caps from its rows. The two target battles have their own set-up and leave before any of this.
void Gameplay::InitZombieWaves()
{
    KSystem* system = KSystem::instance();
    const MissionType kind = system ? system->missiontype : MissionType::Normal;
    if (kind == MissionType::CrossbowEventTrialTarget) {
        InitForSpecialWeaponTrial1();
        return;
    }
    if (kind == MissionType::CrossbowEventTrialBullseye) {
        InitForSpecialWeaponTrial4();
        return;
    }
    CDebug::Log("2.Init Zombie Wave");
    ConfigManager& config = ConfigManager::instance();
    // Takes the wave count from the last row alone, so it relies on the rows being ordered by
    // wave.
    auto lastWave = [](const std::vector<ConfigMissionRecord>& rows) { return rows.empty() ? 0 : rows.back().Wave; };
    auto rowsOf = [](ConfigMission* table, int32_t mission) {
        std::vector<ConfigMissionRecord> rows;
        if (table)
            if (const ConfigMission::Rows* found = table->GetConfigByMission(mission))
                rows = ConfigMission::CloneMission(*found);
        return rows;
    };
    switch (kind) {
    case MissionType::Endless: {
        int32_t chosen = 0;
        ConfigMission* table = config.configEndlessMission();
        // Only waves 1 to 5 are prepared at the start. The table reports through chosen which
        // mission it picked, and that id selects the matching health factor, or 1.0 without a bias
        // table.
        listConfigMissionRecord =
            table ? table->GetConfigEndlessMission(1, 5, chosen) : std::vector<ConfigMissionRecord>{};
        ConfigMissionEndlessBiasHealth* bias = config.configEndlessMissionBiasHealth();
        CurrEndlessBiasHealth = bias ? bias->GetBiasHealhByMissionId(chosen) : 1.0f;
        numberWaveBattle = 5;
        break;
    }
    case MissionType::AR: {
        int32_t chosen = 0;
        ConfigMission* table = config.configARMission();
        listConfigMissionRecord = table ? table->GetConfigARMission(1, 5, chosen) : std::vector<ConfigMissionRecord>{};
        ConfigMissionARBiasHealth* bias = config.configARMissionBiasHealth();
        CurrARBiasHealth = bias ? bias->GetBiasHealhByMissionId(chosen) : 1.0f;
        numberWaveBattle = 5;
        break;
    }
    case MissionType::Sniper:
        listConfigMissionRecord = rowsOf(config.configMissionSniper(), missionID);
        numberWaveBattle = lastWave(listConfigMissionRecord);
        break;
    case MissionType::Frankenstein:
        listConfigMissionRecord = rowsOf(LazyEventController::configMissionFrankenstein(), missionID);
        numberWaveBattle = lastWave(listConfigMissionRecord);
        break;
    case MissionType::CrossbowEventTrialZombie:
        listConfigMissionRecord = rowsOf(config.configMissionCrossbowTrialZombie(), missionID);
        numberWaveBattle = lastWave(listConfigMissionRecord);
        break;
    default:
        listConfigMissionRecord =
            rowsOf(UseSpawnZombieV2 ? config.configMissionV2() : config.configMission(), missionID);
        numberWaveBattle = lastWave(listConfigMissionRecord);
        break;
    }
    // With no rows the plan ends here, before the counters and gamePlayWaves are touched.
    if (listConfigMissionRecord.empty())
        return;
    AppendZombieRows(listConfigMissionRecord);
    currZombieActive = 0;
    activeZombieCounts.clear();
    currZombieAlive = 0;
    InitListIndex();
    currWaveBattle = -1;
    CalculateAllZombieBattle();
}

// runningIndex is the position in the flat lists of the next zombie to hand out, and it carries
// over from wave to wave. It matches AppendZombieRows only while rows are ordered by wave and each
// wave is built in turn. Rows of 3 and 2 zombies in wave 1 and 4 in wave 2 get indexes 0 to 2, 3
// to 4 and 5 to 8.
GPWave Gameplay::MakeWave(int32_t waveNumber, int32_t& runningIndex, bool withTimes) const
{
    GPWave wave;
    const int32_t areas = static_cast<int32_t>(zombieSpawnPoints.size());
    for (const ConfigMissionRecord& row : listConfigMissionRecord) {
        if (row.Wave != waveNumber)
            continue;
        // Each row overwrites these two values, so the last row of the wave decides the alert and
        // the limit of active zombies.
        wave.alert = row.Alert == 1;
        wave.maxZombies = std::min<int32_t>(row.maxZombies, IsLowDevice() ? 8 : 20);
        const size_t first = static_cast<size_t>(runningIndex);
        // Looking at the row's first zombie is enough, since all zombies of a row share one
        // record.
        const ZombieRecord* zombie = first < listZombieBattle.size() ? listZombieBattle[first] : nullptr;
        const bool desmodus = zombie && zombie->zombieType == 15;
        int32_t spawnPoint = row.Position;
        // A position beyond the scene's spawn points falls back to point 0: with 4 points,
        // position 4 becomes 0. Zombies of type 15 keep their number even when it is out of range,
        // so code that uses their spawn point must not index zombieSpawnPoints with it unchecked.
        if (!desmodus && spawnPoint >= areas)
            spawnPoint = 0;
        for (int32_t k = 0; k < row.Number; ++k) {
            // Zombies of one row come out at even intervals. A wait of 2 seconds and a delay of
            // 1.5 give three zombies the times 2, 3.5 and 5.
            if (withTimes)
                wave.zombies.push_back(WaveZombie{runningIndex + k, spawnPoint,
                                                  row.timeWaitingSpawn + static_cast<float>(k) * row.timeDelay});
            wave.zombieIndexList.push_back(runningIndex + k);
            wave.zombieSpawnPointList.push_back(spawnPoint);
            wave.timeWaitingSpawn[spawnPoint] = row.timeWaitingSpawn;
            ++wave.totalAmountZombie;
        }
        runningIndex += row.Number;
    }
    wave.remainZombie = wave.totalAmountZombie;
    return wave;
}

// Raises each model's cap to the largest number any single wave from fromWave on needs, not to the
// sum over waves. Waves using a model 3 and 6 times give 6; a wave with 12 gives 8, or 5 on a low
// device.
void Gameplay::CapModels(size_t fromWave, bool bossMinimum)
{
    for (size_t w = fromWave; w < gamePlayWaves.size(); ++w) {
        ModelMap counts = NewModelMap();
        for (int32_t index : gamePlayWaves[w].zombieIndexList) {
            const size_t i = static_cast<size_t>(index);
            if (i < listZombieBattle.size() && listZombieBattle[i])
                ++counts[listZombieBattle[i]->zombieType];
        }
        // These four models get room for at least one in a boss battle, even when no wave row
        // lists them.
        if (bossMinimum)
            for (int32_t boss : {9, 19, 21, 23})
                counts[boss] = std::max(counts[boss], 1);
        for (auto& [model, count] : counts) {
            // Starting from the stored cap means a smaller wave never lowers it, and caps from
            // earlier calls are kept as well.
            int32_t value = std::max(maxSpawnZombie[model], count);
            if (IsLowDevice())
                value = std::min(value, 5);
            maxSpawnZombie[model] = std::min(value, 8);
        }
    }
}

void Gameplay::CalculateAllZombieBattle()
{
    gamePlayWaves.clear();
    int32_t running = 0;
    // A wave number without rows still adds an empty wave, so wave w is found at position w - 1.
    for (int32_t w = 1; w <= numberWaveBattle; ++w)
        gamePlayWaves.push_back(MakeWave(w, running, true));
    CapModels(0, IsBossBattle());
}

int32_t Gameplay::MaxZombieSpawnInBattle(int32_t model) const
{
    auto it = maxSpawnZombie.find(model);
    return it == maxSpawnZombie.end() ? 0 : it->second;
}

// Without a battle record only the win flag and the battle state are reset; no wave is loaded and
// the reward lists stay as they are.
void Gameplay::StartInitBattle()
{
    CDebug::Log("3.Start Init Battle");
    KSystem* system = KSystem::instance();
    if (system)
        system->IsWin(false);
    KSystem::battleState = BattleState::START;
    if (!currBattle)
        return;
    const MissionType kind = system ? system->missiontype : MissionType::Normal;
    if (IsBossBattle()) {
        LoadWaveBoss();
        battlehud::SetProgressVisible(false);
    } else {
        LoadWaveNormal();
        battlehud::SetProgressVisible(true);
    }
    battlehud::ShrinkWaveBonus();
    battlescene::SetFireDamage(static_cast<float>(currBattle->FuelDamage));
    // AR battles get no environment. Endless ones use number 1 whatever their record says.
    if (kind != MissionType::AR)
        battlescene::CreateEnvironment(kind == MissionType::Endless ? 1 : currBattle->numberEnvironment);
    battlescene::CreateEventObject();
    QuestManager::ProcessOneTimeOffer();
    BattleData::QuestCounter(QuestType::TakeBattle);
    // Rewards of an earlier battle must not reach this one's results. Setting hasRewardLists also
    // makes the Add methods work again after the lists were dropped.
    totalReward.clear();
    itemDrops.clear();
    waveRewards.clear();
    hasRewardLists = true;
    BattleData::TrackStartBattle(*currBattle);
    if (kind == MissionType::AR) {
        for (engine::Ref<engine::GameObject>* smoke : {&Smoke1, &Smoke2, &Smoke3})
            if (engine::GameObject* go = smoke->Get())
                go->SetActive(false);
    }
}

float Gameplay::GetMovingTimeZombie() const
{
    return currBattle ? KUtil::GetMovingTimeZombie(currBattle->difficultInfo) : 0.0f;
}

// Ignored while the reward lists are dropped, as are the two methods below; the caller gets no
// sign of it.
void Gameplay::AddTotalReward(const ConfigLuckyMissionGiftRecord& record)
{
    if (hasRewardLists)
        MergeReward(totalReward, record);
}

void Gameplay::AddWaveReward(const ConfigLuckyMissionGiftRecord& record)
{
    if (hasRewardLists)
        MergeReward(waveRewards, record);
}

void Gameplay::AddItemDrop(const ConfigLuckyMissionGiftRecord& record)
{
    if (hasRewardLists)
        MergeReward(itemDrops, record);
}

// The first match holds the full amount, because AddWaveReward merges equal boosts into one row.
// No match gives 0.
int32_t Gameplay::GetWaveRewardPermanentBoost(eTypeBoost boost) const
{
    for (const ConfigLuckyMissionGiftRecord& row : waveRewards)
        if (row.typeGift == eTypeLuckyGift::Boost && row.value == static_cast<int32_t>(boost))
            return row.number;
    return 0;
}

// Not repeatable without effect: a row of 30 becomes 60, then 120 on a second call. The product is
// held at the integer limit instead of wrapping, and wave rewards and item drops are left alone.
void Gameplay::DoubleTotalReward()
{
    for (ConfigLuckyMissionGiftRecord& row : totalReward)
        row.number = results::SaturatingMul(row.number, 2);
}
