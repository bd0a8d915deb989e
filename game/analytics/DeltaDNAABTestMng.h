#pragma once

// The six campaigns of the A/B analytics service and each player's value for every campaign,
// kept in UserData::abTestingInfo (campaign name to value). The service itself is never asked:
// a value is empty (a new player before the first entry), the campaign's default, "no_ab_test"
// (the world map's rule) or what the saved profile held.

#include <string>
#include <string_view>
#include <vector>

class ConfigManager;
struct UserData;

// One campaign of the A/B analytics service (the remote configuration has its own, ABTestCampaignInfo).
struct DNAABTestCampaign
{
    std::string DecisionPoint;
    std::string CampaignName;
    std::string Parameter;
    std::string DefaultValue;
    std::vector<std::string> ConfigFileNames;
    std::vector<std::string> ConfigVarNames;
    void (ConfigManager::*ResetSetting)() = nullptr;
    std::string BakupValue;
};

class DeltaDNAABTestMng
{
public:
    DeltaDNAABTestMng();
    // The campaigns every manager knows.
    static const DeltaDNAABTestMng& Default();

    const std::vector<DNAABTestCampaign>& CampaignInfos() const { return campaigns; }
    // At each entry into the game: every missing or empty value becomes the campaign's default
    // (any other value, "no_ab_test" included, stays), and the tables the campaign names are
    // dropped so that they are read again on their next use.
    void StartCheck(UserData& data) const;
    void StartCheck() const;
    // A new variant map: every campaign name with an empty value.
    void InitABTestDataDefault(UserData& data) const;
    // Stores a campaign's variant. Names and variants come from the remote configuration; the
    // profile keeps the map in a separator form without escaping, so separators are dropped.
    static void SetVariant(UserData& data, std::string_view campaignName, std::string_view variant);

private:
    std::vector<DNAABTestCampaign> campaigns;
};
