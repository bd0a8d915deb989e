/*
 * Loads table files, swapping in the player's A/B variant files where a campaign lists them. Run
 * resolves the paths first, then calls the typed load function through the untyped slot. If a load
 * with a matched campaign fails, it moves the player out of the campaign and loads the plain files
 * once more; without a match it only logs. The campaign source is one shared pointer that this
 * code does not own.
 */
#include "game/data/ConfigLoader.h"

#include <algorithm>

#include "game/data/ConfigManager.h"

namespace {

IConfigABTests* g_abTests = nullptr;

constexpr std::string_view kNoAbTest = "no_ab_test";

} // namespace

void ConfigLoader::SetABTests(IConfigABTests* abTests)
{
    g_abTests = abTests;
}

IConfigABTests* ConfigLoader::ABTests()
{
    return g_abTests;
}

bool ConfigLoader::IsPlainVariant(std::string_view variant)
{
    return variant.empty() || variant == "A" || variant == kNoAbTest;
}

std::string_view ConfigLoader::FileNameOf(std::string_view path)
{
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // "Config/Tips/" gives "Tips".
    return path.substr(path.rfind('/') + 1);
}

std::string ConfigLoader::VariantPath(const std::string& path, std::string_view variant)
{
    if (IsPlainVariant(variant))
        return path;
    const std::string fileName(FileNameOf(path));
    if (fileName.empty())
        return path;
    const std::string replacement = fileName + "_" + std::string(variant);
    std::string result;
    std::size_t from = 0;
    // Searches the original path and resumes after each match, so inserted text is never matched
    // again. "Tips/Tips" with variant "B" becomes "Tips_B/Tips_B".
    for (std::size_t at = path.find(fileName); at != std::string::npos; at = path.find(fileName, from)) {
        result.append(path, from, at - from).append(replacement);
        from = at + fileName.size();
    }
    result.append(path, from, std::string::npos);
    return result;
}

void ConfigLoader::ReportFailure(const IConfigDataTable& table, std::string_view error)
{
    engine::Log::Error("Table {} did not load: {}", table.GetName(), error);
}

void ConfigLoader::Run(void* slot, LoadFn load, SlotFn table, const std::vector<std::string>& dataPaths)
{
    // The campaign that covers one of the files (a later path's match replaces an earlier one).
    std::optional<ConfigABCampaign> matched;
    std::string matchedVariant;
    try {
        // Works on a copy so that dataPaths keeps the plain names for the fallback.
        std::vector<std::string> paths = dataPaths;
        if (g_abTests) {
            for (std::string& path : paths) {
                const std::string fileName(FileNameOf(path));
                for (const ConfigABCampaign& campaign : g_abTests->CampaignInfos()) {
                    const auto& files = campaign.ConfigFileNames;
                    if (std::find(files.begin(), files.end(), fileName) == files.end())
                        continue;
                    std::optional<std::string> variant = g_abTests->PlayerVariant(campaign.CampaignName);
                    if (!variant)
                        continue;
                    // Set for plain variants too: the path then stays unchanged, but the reset
                    // action still runs and a failure still takes the fallback.
                    matched = campaign;
                    matchedVariant = *variant;
                    path = VariantPath(path, *variant);
                    // The first listed campaign with an entry for the player decides this path.
                    break;
                }
            }
        }
        load(slot, paths);
        // Inside the try, so an exception from the reset action leads to the fallback as well.
        if (matched && matched->CallResetSetting)
            matched->CallResetSetting(matchedVariant);
        return;
    } catch (const std::exception& error) {
        IConfigDataTable* failed = table(slot);
        if (!matched) {
            if (failed)
                ReportFailure(*failed, error.what());
            else
                engine::Log::Error("Table did not load: {}", error.what());
            return;
        }
        engine::Log::Warning("Table {} of A/B campaign {} (variant {}) did not load, using the plain files: {}",
                             failed ? failed->GetName() : std::string("?"), matched->CampaignName, matchedVariant,
                             error.what());
    }

    // The variant failed: the player leaves the campaign and the plain files are loaded.
    std::string tableName = table(slot) ? table(slot)->GetName() : std::string("?");
    try {
        // Stored before the reload, so tables of this campaign loaded later also resolve to their
        // plain files.
        g_abTests->SetPlayerVariant(matched->CampaignName, std::string(kNoAbTest));
        // The load function leaves a filled slot alone, so the failed table has to be dropped
        // before a second load can do anything.
        ConfigManager::instance().UnLoadConfigsInList(matched->ConfigVarNames);
        load(slot, dataPaths);
        if (matched->CallResetSetting)
            matched->CallResetSetting(std::string(kNoAbTest));
    } catch (const std::exception& error) {
        // The slot may have been emptied and refilled since the name was taken, so it is read
        // again if a table is there.
        if (IConfigDataTable* now = table(slot))
            tableName = now->GetName();
        engine::Log::Error("[Firebase]Load Config [2nd] {} Error = {}", tableName, error.what());
    }
}
