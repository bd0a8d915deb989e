#pragma once

// Fills table slots. A slot is the field that holds a table object, or nothing:
//
//     std::unique_ptr<ConfigWeapon> _configItem;
//     ConfigLoader::LoadDataConfig(_configItem, {"Config/AllItem/ConfigWeapon_4.15"});
//
// LoadDataConfig never fails to its caller and leaves a table in an empty slot: when a file
// does not load, the failure is written to the engine log once (table, line, column, cell), the
// table is marked failed and stays not loaded, and its look-ups answer nothing.
//
// A/B variants: when the player belongs to a variant V of a remote-configuration campaign that
// lists a table's file, the file "<name>_V" is loaded in place of "<name>" (the variants "A",
// "no_ab_test" and "" mean the plain file). When that load fails, the player is moved to
// "no_ab_test" for the campaign, the campaign's tables are dropped from the registry and the
// plain files are loaded. The campaigns come from the live-operations code through
// IConfigABTests (none installed: no campaign applies).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/data/IConfigDataTable.h"
#include "game/data/TableReader.h"

// What the loader reads of one remote-configuration campaign.
struct ConfigABCampaign
{
    std::string CampaignName;
    std::vector<std::string> ConfigFileNames; // file names whose variants the campaign provides
    std::vector<std::string> ConfigVarNames;  // registry slot fields of the tables it affects
    // The campaign's reset action, run with the player's variant (it acts when the variant
    // differs from the one it applied last).
    std::function<void(const std::string& variant)> CallResetSetting;
};

class IConfigABTests
{
public:
    virtual ~IConfigABTests() = default;
    // The campaigns in list order.
    virtual const std::vector<ConfigABCampaign>& CampaignInfos() const = 0;
    // The player's variant in a campaign, or nothing when the player has no entry for it.
    virtual std::optional<std::string> PlayerVariant(std::string_view campaignName) const = 0;
    // Stores the player's variant (kept with the saved profile).
    virtual void SetPlayerVariant(std::string_view campaignName, const std::string& variant) = 0;
};

class ConfigLoader
{
public:
    // Installs the campaign source (nullptr: none). The caller keeps it alive while set.
    static void SetABTests(IConfigABTests* abTests);
    static IConfigABTests* ABTests();

    // Fills an empty slot from the paths, with the A/B rules and the fallback; never raises.
    template <class T> static void LoadDataConfig(std::unique_ptr<T>& slot, const std::vector<std::string>& dataPaths)
    {
        // Plain functions over the slot rather than std::function: this is instantiated for every
        // table class, and the registry's source holds them all.
        Run(
            &slot,
            [](void* held, const std::vector<std::string>& paths) {
                LoadDataConfigWithoutTryCatch(*static_cast<std::unique_ptr<T>*>(held), paths);
            },
            [](void* held) -> IConfigDataTable* { return static_cast<std::unique_ptr<T>*>(held)->get(); }, dataPaths);
    }

    // Fills an empty slot from the paths, in append mode; a slot holding a table is left alone.
    // Raises ConfigDataError; the table stays in the slot, not loaded.
    template <class T>
    static void LoadDataConfigWithoutTryCatch(std::unique_ptr<T>& slot, const std::vector<std::string>& dataPaths)
    {
        if (slot)
            return;
        slot = std::make_unique<T>();
        slot->BeginLoadAppend();
        for (const std::string& path : dataPaths)
            slot->LoadFromAssetPath(path);
        slot->EndLoadAppend();
    }

    // Puts a new table loaded from a text resource already in hand in the slot; a missing
    // resource leaves the slot as it is. On a failed load the failure is logged, the new (failed)
    // table stays in the slot and the answer is false.
    template <class T> static bool LoadConfigDirect(std::unique_ptr<T>& slot, const std::optional<std::string>& source)
    {
        if (!source)
            return false;
        slot = std::make_unique<T>();
        try {
            slot->LoadFromAsset(source);
        } catch (const std::exception& error) {
            ReportFailure(*slot, error.what());
            return false;
        }
        return true;
    }

    // The path with its file name replaced by the variant's file ("_" + variant appended to every
    // occurrence of the file name); the path as given for "A", "no_ab_test" and "".
    static std::string VariantPath(const std::string& path, std::string_view variant);
    static bool IsPlainVariant(std::string_view variant);
    // The last non-empty piece of a path split at "/".
    static std::string_view FileNameOf(std::string_view path);

private:
    using LoadFn = void (*)(void* slot, const std::vector<std::string>& paths);
    using SlotFn = IConfigDataTable* (*)(void* slot);
    static void Run(void* slot, LoadFn load, SlotFn table, const std::vector<std::string>& dataPaths);
    static void ReportFailure(const IConfigDataTable& table, std::string_view error);
};

// Installs a campaign source for its lifetime (tests).
class ScopedConfigABTests
{
public:
    explicit ScopedConfigABTests(IConfigABTests& abTests) : previous_(ConfigLoader::ABTests())
    {
        ConfigLoader::SetABTests(&abTests);
    }
    ~ScopedConfigABTests() { ConfigLoader::SetABTests(previous_); }
    ScopedConfigABTests(const ScopedConfigABTests&) = delete;
    ScopedConfigABTests& operator=(const ScopedConfigABTests&) = delete;

private:
    IConfigABTests* previous_;
};
