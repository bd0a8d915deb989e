#pragma once

// The analytics service's A/B campaigns: which table slots each campaign's variant replaces and
// what is recomputed when the variant changes. The player's variant per campaign is kept in
// UserData::abTestingInfo.

#include <string>
#include <string_view>
#include <vector>

class ConfigManager;
struct UserData;

struct DNAABTestCampaign
{
    std::string CampaignName;
    std::vector<std::string> ConfigVarNames;
    void (ConfigManager::*resetAction)() = nullptr;
};

class DeltaDNAABTestMng
{
public:
    DeltaDNAABTestMng();
    // The campaigns every manager knows (the profile defaults read these).
    static const DeltaDNAABTestMng& Default();

    const std::vector<DNAABTestCampaign>& CampaignInfos() const { return campaigns; }
    // Empties every campaign's table slots, so the tables reload with the player's variant.
    void StartCheck() const;
    // A new variant map: every campaign name with an empty variant.
    void InitABTestDataDefault(UserData& data) const;
    // Stores a campaign's variant. Names and variants come from the remote configuration; the
    // profile keeps the map in a separator form without escaping, so separators are dropped.
    static void SetVariant(UserData& data, std::string_view campaignName, std::string_view variant);

private:
    std::vector<DNAABTestCampaign> campaigns;
};
