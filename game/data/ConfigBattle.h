#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

class ConfigPosition;
class ConfigEnvironmentPosition;

// One battle: where it stands on the map, how hard it is, what it pays and which wave set it plays.
struct BattleConfig
{
    int32_t battleInfoID = 0;     // key; negative ids are templates of generated battles
    uint8_t difficultInfo = 0;    // 1 easy, 2 medium, 3 hard
    uint8_t difficultByLevel = 0; // difficulty tier
    uint8_t suggestGun = 0;       // recommended gun id
    uint8_t suggestGunLevel = 3;
    uint8_t idPosition = 0; // map position; its scene is the battle scene
    int32_t gamemoney = 0;  // cash reward
    int32_t paymoney = 0;   // gold reward
    std::string type;       // "B" marks a boss battle
    int32_t desID = 0;
    uint8_t id_NameIconMap = 0;
    uint16_t bossID = 0; // zombie id of the boss, 0 = none
    std::string strSetZombie;
    int32_t missionID = 0; // wave set: the Mission value of its mission rows
    float timeRelaxPerWave = 0;
    std::string giftInWave;       // ";"-separated wave numbers with gifts
    std::string numberGiftInWave; // ";"-separated gift counts, one per entry of giftInWave
    int32_t powDamageReceived = 0;
    int32_t numberEnvironment = 0; // environment objects; lowered to what the scene offers
    uint16_t biasReward = 0;       // 1 = regular battle, other = bonus battle (the reward factor)
    float biasHealthZombie = 0;    // zombie health factor
    int32_t lightmap = 0;
    int32_t minbattleonmap = 0;
    int32_t HealthStone = 0;
    uint16_t FuelDamage = 0;
    uint16_t IDZombiePreview = 0;
    uint16_t PlayerPos = 0; // the player's stand position index in the scene
    uint16_t SpawnV2 = 0;   // 1 = second spawn scheme and configMissionV2, unless a boss battle
    uint16_t PhysicObjects = 0;
    uint16_t ChallengeId = 1; // in-battle challenge (ConfigChallengeMissionRecord.ID)

    // Not a column: wave number -> gift count, built by ParseData; shared by a row and its clones.
    std::shared_ptr<std::map<int32_t, int32_t>> dicNumberGiftInWave;

    // Builds dicNumberGiftInWave from the two gift columns.
    void ParseData();
    // A field-by-field copy that shares dicNumberGiftInWave.
    BattleConfig Clone() const { return *this; }
};

template <> struct RecordLayout<BattleConfig>
{
    using R = BattleConfig;
    static constexpr std::string_view key = "battleInfoID";
    static constexpr auto columns = std::make_tuple(
        Column("battleInfoID", &R::battleInfoID), Column("difficultInfo", &R::difficultInfo, 0),
        Column("difficultByLevel", &R::difficultByLevel, 0), Column("suggestGun", &R::suggestGun, 0),
        Column("suggestGunLevel", &R::suggestGunLevel, 3), Column("idPosition", &R::idPosition, 0),
        Column("gamemoney", &R::gamemoney, 0), Column("paymoney", &R::paymoney, 0), Column("type", &R::type, ""),
        Column("desID", &R::desID, 0), Column("id_NameIconMap", &R::id_NameIconMap, 0), Column("bossID", &R::bossID, 0),
        Column("strSetZombie", &R::strSetZombie, ""), Column("missionID", &R::missionID, 0),
        Column("timeRelaxPerWave", &R::timeRelaxPerWave, 0.0f), Column("giftInWave", &R::giftInWave, ""),
        Column("numberGiftInWave", &R::numberGiftInWave, ""), Column("powDamageReceived", &R::powDamageReceived, 0),
        Column("numberEnvironment", &R::numberEnvironment, 0), Column("biasReward", &R::biasReward, 0),
        Column("biasHealthZombie", &R::biasHealthZombie, 0.0f), Column("lightmap", &R::lightmap, 0),
        Column("minbattleonmap", &R::minbattleonmap, 0), Column("HealthStone", &R::HealthStone, 0),
        Column("FuelDamage", &R::FuelDamage, 0), Column("IDZombiePreview", &R::IDZombiePreview, 0),
        Column("PlayerPos", &R::PlayerPos, 0), Column("SpawnV2", &R::SpawnV2, 0),
        Column("PhysicObjects", &R::PhysicObjects, 0), Column("ChallengeId", &R::ChallengeId, 1));
};
extern template class GConfigDataTable<BattleConfig>;

// The battle rows of one battle kind. Battles past the end of the table are generated from the
// template rows (negative ids), each once, and kept while the table stays loaded.
class ConfigBattle : public GConfigDataTable<BattleConfig>
{
public:
    ConfigBattle() : GConfigDataTable("ConfigBattle") {}

    // The row of that id, or the battle generated for it; nothing only without template rows.
    const BattleConfig* GetConfigByID(int32_t battleInfoID) const;

    int32_t GetRandomIDEasy(int32_t tier, int32_t& idPosition, const std::vector<int32_t>& occupied) const
    {
        return GetRandomID(tier, 1, idPosition, occupied);
    }
    int32_t GetRandomIDMedium(int32_t tier, int32_t& idPosition, const std::vector<int32_t>& occupied) const
    {
        return GetRandomID(tier, 2, idPosition, occupied);
    }
    int32_t GetRandomIDHard(int32_t tier, int32_t& idPosition, const std::vector<int32_t>& occupied) const
    {
        return GetRandomID(tier, 3, idPosition, occupied);
    }
    // A random regular battle of the tier and class on a free position; 0 (position 0) when none.
    int32_t GetRandomID(int32_t tier, int32_t difficultInfo, int32_t& idPosition,
                        const std::vector<int32_t>& occupied) const;
    // A random bonus battle of the tier on a free position; 0 when none. `difficultInfo` only
    // goes into the failure message.
    int32_t GetRandomIDBonus(int32_t tier, int32_t& idPosition, const std::vector<int32_t>& occupied,
                             int32_t difficultInfo = 0) const;
    std::vector<const BattleConfig*> GetListDifficultByLevel(int32_t tier, int32_t difficultInfo,
                                                             const std::vector<int32_t>& occupied) const;
    std::vector<const BattleConfig*> GetListDifficultByLevelBonus(int32_t tier, int32_t difficultInfo,
                                                                  const std::vector<int32_t>& occupied) const;
    int32_t GetMaxDifficultByLevel() const { return maxDifficuleByLevel; }
    // A random template row, or nothing.
    const BattleConfig* GetAutoInitBattle() const;
    // The id of a uniformly random row.
    int32_t GetRandBattle() const;

    // Highest difficultByLevel of all rows (0 for an empty table).
    int32_t maxDifficuleByLevel = 0;

    // The profile's cash cap of generated battles (KSystem.moneyGameRewardLimit); the table keeps
    // its own while nothing is set.
    static inline int32_t* moneyGameRewardLimit = nullptr;
    // Where positions and environment spots come from; the registry's unless set (tests).
    const ConfigPosition* positionTable = nullptr;
    const ConfigEnvironmentPosition* environmentTable = nullptr;

protected:
    void OnDataLoaded() override;

private:
    int32_t& RewardLimit() const;

    mutable std::unordered_map<int32_t, const BattleConfig*> dicBattleInfoIDConfigEx;
    mutable std::deque<BattleConfig> generated_;
    mutable int32_t tempCountMap = 0;
    mutable std::vector<const BattleConfig*> listRanBattleInfinity;
    mutable int32_t ownRewardLimit_ = 0;
};
