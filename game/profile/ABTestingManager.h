#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game's own A/B groups: three test slots, each in group A or B, asked of the game server
// (command 105) or drawn here when offline, kept in the key-value store and the profile, and
// reported to analytics. The rules live in game/server/ABTestingManager.cpp.
class ABTestingManager
{
public:
    enum class ABTestingType : int32_t
    {
        NONE = 0,
        EDITOR = 1,
        A = 2,
        B = 3,
    };
    enum class ABTestingFunction : int32_t
    {
        PROMOTE_PACK = 0,
        NRU_BALANCE_V1 = 1,
        NRU_BALANCE_NEW_MISSION = 2,
        ALL = 3,
    };
    enum class ABTestingRandomType : int32_t
    {
        TYPE_50_50 = 0,
        TYPE_10_90 = 1,
    };
    static constexpr std::string_view KEY_TYPES = "ABTestingTypes";
    static constexpr std::string_view KEY_TYPES_LOCAL = "ABTypeLocal";

    // Every slot NONE, then the stored groups, asking or drawing the missing ones.
    void Init(bool forceOffline);
    void LoadABType(bool forceOffline);
    void AskABType(const std::string& missing, bool forceOffline);
    void DoRandomTypeLocal(const std::string& missing);
    void SaveABType(bool isLoadFromCloud);
    void UploadCacheData();
    // A profile's group text (server copy or JSON form): the groups it names; the NONE ones
    // among them are asked for.
    void LoadFromRawData(std::string_view data);

    // "A;B;NONE;": each slot's name followed by ";".
    std::string GetContentData() const;
    static ABTestingType GetTypeFromString(std::string_view text);
    static ABTestingType GetTypeRandom(ABTestingRandomType type);
    static std::string_view TypeName(ABTestingType type);
    static std::string_view FunctionName(ABTestingFunction slot);

    std::string GetPromotePackABType() const { return std::string(TypeName(allTestingAB[0])); }
    std::string GetNRUNewMissionBalanceABType() const { return std::string(TypeName(allTestingAB[2])); }
    std::string GetNRUBalanceABType() const { return {}; }
    bool isNRUBalanceTypeA() const { return allTestingAB[1] == ABTestingType::A; }
    bool isNRUBalanceNewMissionTypeA() const { return allTestingAB[2] == ABTestingType::A; }

    std::array<ABTestingType, 3> allTestingAB{};
    bool isInit = false;

private:
    // A profile made before new-user version 7 is always in group B of slot 2.
    static bool SlotTwoIsAlwaysB();
    static bool Online();
};
