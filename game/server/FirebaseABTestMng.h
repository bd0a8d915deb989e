#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/data/ConfigLoader.h"

// One remote-configuration campaign: the key it is read under, the value a player without one
// gets, and the data tables whose variant files it chooses.
struct ABTestCampaignInfo
{
    std::string DecisionPoint;
    std::string CampaignName; // the key in the profile
    std::string Parameter;    // the remote-configuration key
    std::string DefaultValue;
    std::vector<std::string> ConfigFileNames;
    std::vector<std::string> ConfigVarNames;
    void (*ResetSetting)() = nullptr; // none for every campaign so far
    std::string BakupValue;           // the value last applied

    // Called by the data tables after loading one of the campaign's tables with the player's value.
    void CallResetSetting(const std::string& value);
};

// The remote-configuration campaigns: fetched once per start, each campaign's value fixed in the
// profile the first time it is seen, and the data tables told to reload so that they load the
// campaign's variant files. It is the data tables' source of campaigns while it exists.
class FirebaseABTestMng : public SingletonMono<FirebaseABTestMng>, public IConfigABTests
{
public:
    FirebaseABTestMng();
    void OnCreated() override;
    void OnDestroyed() override;
    void FrameUpdate() override;

    // The service is available: its defaults, then the fetch.
    void InitAndStartCheck();
    void FetchDataAsync();
    void FetchComplete();
    void StartCheck();
    bool HasKeys(std::string_view parameter) const;
    void DisplayAllKeys() const;
    void DisplayData() const;

    // --- the data tables' view
    const std::vector<ConfigABCampaign>& CampaignInfos() const override { return loaderCampaigns; }
    std::optional<std::string> PlayerVariant(std::string_view campaignName) const override;
    void SetPlayerVariant(std::string_view campaignName, const std::string& variant) override;

    std::vector<ABTestCampaignInfo> CampaignInfosList;

private:
    std::vector<ConfigABCampaign> loaderCampaigns;
    bool fetching = false;
};
