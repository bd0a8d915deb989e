/*
 * Carries each campaign's value from the remote-configuration service into the player's profile,
 * where the data tables look up their variant. InitAndStartCheck sets the defaults and starts a
 * fetch, FrameUpdate polls it, and a successful fetch is activated before StartCheck reads it. The
 * profile's firebaseAbTestingInfo map is the shared state: StartCheck and SetPlayerVariant write
 * it, PlayerVariant reads it. StartCheck keeps an entry that is already there, so a later remote
 * change does not move a player to another variant.
 */
#include "game/server/FirebaseABTestMng.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/server/SafeName.h"
#include "platform/remoteconfig/RemoteConfig.h"

SP_REGISTER_COMPONENT(FirebaseABTestMng, "FirebaseABTestMng");

// Runs the hook only when the value differs from the last one applied. BakupValue starts empty, so
// a first call with "" does nothing.
void ABTestCampaignInfo::CallResetSetting(const std::string& value)
{
    if (value == BakupValue)
        return;
    BakupValue = value;
    if (ResetSetting)
        ResetSetting();
}

FirebaseABTestMng::FirebaseABTestMng()
{
    ABTestCampaignInfo battle;
    battle.DecisionPoint = "Set battle new balancing";
    battle.CampaignName = "BattleBalancing";
    battle.Parameter = "battlebalancingtype";
    // Without a remote value this empty text is what StartCheck stores, and it does not count as a
    // new variant there.
    battle.DefaultValue = "";
    battle.ConfigFileNames = {"ConfigBattleUpBurningTown_4.20", "ConfigMission"};
    battle.ConfigVarNames = {"_configBattle", "_configMission"};
    CampaignInfosList.push_back(std::move(battle));
}

void FirebaseABTestMng::OnCreated()
{
    // The object outlives scene changes, and with it a running fetch and the loader's pointer to
    // this component.
    engine::DontDestroyOnLoad(gameObject());
    loaderCampaigns.clear();
    for (std::size_t i = 0; i < CampaignInfosList.size(); ++i) {
        const ABTestCampaignInfo& info = CampaignInfosList[i];
        ConfigABCampaign campaign;
        campaign.CampaignName = info.CampaignName;
        campaign.ConfigFileNames = info.ConfigFileNames;
        campaign.ConfigVarNames = info.ConfigVarNames;
        // The callback holds an index, not a pointer to the element: CampaignInfosList is public,
        // and growing the vector could move its elements. The bounds check covers a list that has
        // become shorter.
        campaign.CallResetSetting = [this, i](const std::string& value) {
            if (i < CampaignInfosList.size())
                CampaignInfosList[i].CallResetSetting(value);
        };
        loaderCampaigns.push_back(std::move(campaign));
    }
    // Registered last, once loaderCampaigns is filled.
    ConfigLoader::SetABTests(this);
}

void FirebaseABTestMng::OnDestroyed()
{
    // Withdraws only its own registration, so another instance that has registered since stays in
    // place.
    if (ConfigLoader::ABTests() == this)
        ConfigLoader::SetABTests(nullptr);
}

void FirebaseABTestMng::FrameUpdate()
{
    if (!fetching)
        return;
    platform::IRemoteConfig& service = platform::RemoteConfig::Current();
    // Unscaled time keeps the fetch moving while the game clock is slowed or stopped.
    service.Step(engine::Time::unscaledDeltaTime());
    if (service.LastFetchStatus() == platform::IRemoteConfig::FetchStatus::Pending)
        return;
    // Cleared before the completion step, so that step runs once per fetch and a fetch started
    // from inside it would stay marked as running.
    fetching = false;
    FetchComplete();
}

void FirebaseABTestMng::InitAndStartCheck()
{
    std::map<std::string, std::string> defaults;
    // Keyed by Parameter, the service's key, while the profile is keyed by CampaignName.
    for (const ABTestCampaignInfo& campaign : CampaignInfosList)
        defaults[campaign.Parameter] = campaign.DefaultValue;
    platform::RemoteConfig::Current().SetDefaults(defaults);
    FetchDataAsync();
}

void FirebaseABTestMng::FetchDataAsync()
{
    platform::RemoteConfig::Current().FetchAsync();
    fetching = true;
}

void FirebaseABTestMng::FetchComplete()
{
    platform::IRemoteConfig& service = platform::RemoteConfig::Current();
    // A failed fetch ends before StartCheck, so no entry is written and a later successful fetch
    // can still choose the value.
    if (service.LastFetchStatus() != platform::IRemoteConfig::FetchStatus::Success) {
        engine::Log::Info("remote configuration: the fetch did not succeed; no new campaign this start");
        return;
    }
    service.ActivateFetched();
    StartCheck();
    DisplayAllKeys();
}

bool FirebaseABTestMng::HasKeys(std::string_view parameter) const
{
    for (const std::string& key : platform::RemoteConfig::Current().Keys())
        if (key == parameter)
            return true;
    return false;
}

void FirebaseABTestMng::StartCheck()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    std::map<std::string, std::string>& chosen = system->userData.firebaseAbTestingInfo;
    bool added = false;
    for (const ABTestCampaignInfo& campaign : CampaignInfosList) {
        // An entry counts as seen even when its value is empty: a player stored with "" is not
        // assigned again.
        if (!chosen.contains(campaign.CampaignName)) {
            std::string value = campaign.DefaultValue;
            if (HasKeys(campaign.Parameter))
                value = platform::RemoteConfig::Current().GetValue(campaign.Parameter).value_or(value);
            // The value names the variant files of the campaign's tables.
            if (!value.empty() && !IsSafeNamePart(value)) {
                engine::Log::Warning("A/B campaign {}: the value \"{}\" cannot name a table; the plain tables stay",
                                     campaign.CampaignName, value);
                value = std::string(KSystem::NO_AB_TEST);
            }
            chosen[campaign.CampaignName] = value;
            // A new "B" sets the flag; "", "A" and NO_AB_TEST leave it as it was, and |= keeps a
            // true from an earlier campaign.
            added |= !value.empty() && value != "A" && value != KSystem::NO_AB_TEST;
        }
        // Tracked on every check, for kept values as well as new ones.
        AppsflyerEventTracking::TrackEventABTest(campaign.Parameter, chosen[campaign.CampaignName]);
    }
    // The tables load again on next use, with the variant files. Only a variant new to this start
    // changes what they load: tables already loaded with a kept value or the plain files stay, so
    // no record a screen holds goes away under it.
    if (!added)
        return;
    for (const ABTestCampaignInfo& campaign : CampaignInfosList)
        ConfigManager::instance().UnLoadConfigsInList(campaign.ConfigVarNames);
}

void FirebaseABTestMng::DisplayAllKeys() const
{
    for (const std::string& key : platform::RemoteConfig::Current().Keys())
        KSystem::AllCampaignName += "\n" + key;
}

void FirebaseABTestMng::DisplayData() const
{
    // Logs what the service reports now, which can differ from the variant kept in the profile.
    for (const ABTestCampaignInfo& campaign : CampaignInfosList)
        engine::Log::Info("{}=>{}", campaign.Parameter,
                          platform::RemoteConfig::Current().GetValue(campaign.Parameter).value_or(""));
}

// No value means there is no profile or no entry for the campaign; an empty text is a stored entry
// and is returned as such.
std::optional<std::string> FirebaseABTestMng::PlayerVariant(std::string_view campaignName) const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return std::nullopt;
    auto it = system->userData.firebaseAbTestingInfo.find(std::string(campaignName));
    if (it == system->userData.firebaseAbTestingInfo.end())
        return std::nullopt;
    // A stored value that could leave the tables' folder (a changed profile) loads the plain files.
    if (!it->second.empty() && !IsSafeNamePart(it->second))
        return std::string(KSystem::NO_AB_TEST);
    return it->second;
}

// Replaces an existing entry, unlike StartCheck; the name is checked when PlayerVariant reads it.
void FirebaseABTestMng::SetPlayerVariant(std::string_view campaignName, const std::string& variant)
{
    if (KSystem* system = KSystem::instance())
        system->userData.firebaseAbTestingInfo[std::string(campaignName)] = variant;
}
