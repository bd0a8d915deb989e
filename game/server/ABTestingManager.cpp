// The game's own A/B groups: what is stored, asked of the game server, drawn offline and reported.
#include "game/profile/ABTestingManager.h"

#include <charconv>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/dev/FastPlay.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/PlayerDefaults.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"

namespace {

// Field of the request message that carries the list of slots still lacking a group, in the form
// "0;2;".
constexpr int32_t kKeyMissing = 4;
constexpr int32_t kSlotTwo = 2;
// Slot 2's group is reported to the second analytics service under this campaign.
constexpr std::string_view kSlotTwoCampaign = "MisionTest_201705_Round01";

// Splits at each ';' and keeps empty parts, so "0;2;" gives "0", "2" and a last empty part, and
// empty text gives one empty part. Callers have to skip the empty ones. The loop runs while start
// <= size so that the piece after a final ';' is still taken; the next start is then size + 1 and
// ends it.
std::vector<std::string> Parts(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos)
            end = text.size();
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Accepts a part only if the whole of it is a number from 0 to 2: "1x", "3" and the empty part all
// give nullopt. The result can therefore index allTestingAB without a further check.
std::optional<int32_t> SlotIndex(std::string_view part)
{
    int32_t slot = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), slot);
    if (error != std::errc() || end != part.data() + part.size() || slot < 0 || slot > 2)
        return std::nullopt;
    return slot;
}

// Sends one slot's group to TrackingManager as a pair of names; slot 2 goes to the second service
// as well. Nothing is stored here, so the caller decides whether a group is reported once or
// again.
void Report(ABTestingManager::ABTestingFunction slot, ABTestingManager::ABTestingType group)
{
    const std::string function(ABTestingManager::FunctionName(slot));
    const std::string name(ABTestingManager::TypeName(group));
    TrackingManager::LogFBCreateRoleABTestingPromoPack(function, name);
    if (slot == ABTestingManager::ABTestingFunction::NRU_BALANCE_NEW_MISSION)
        DeltaDNATrackingManager::RegisterABTestingType(std::string(kSlotTwoCampaign), name);
}

void ShowOnDeveloperPanel(const ABTestingManager& groups)
{
    const KSystem* system = KSystem::instance();
    if (system && system->isUseCheat)
        engine::Log::Info("A/B groups: {}", groups.GetContentData());
    if (FastPlay* panel = FastPlay::Existing())
        panel->ShowUserABType();
}

} // namespace

// Players whose newUserVersion is below 7 take no part in slot 2's draw and get B. Without a
// central object the answer is false, and the slot is treated like an undecided one.
bool ABTestingManager::SlotTwoIsAlwaysB()
{
    const KSystem* system = KSystem::instance();
    return system && system->userData.newUserVersion < 7;
}

// Asks for both the internet status and the central object's own network flag; without a central
// object the game counts as offline.
bool ABTestingManager::Online()
{
    const KSystem* system = KSystem::instance();
    return HasInternetStatus() && system && system->isNetworkAvailable();
}

std::string_view ABTestingManager::TypeName(ABTestingType type)
{
    switch (type) {
    case ABTestingType::EDITOR:
        return "EDITOR";
    case ABTestingType::A:
        return "A";
    case ABTestingType::B:
        return "B";
    case ABTestingType::NONE:
        break;
    }
    return "NONE";
}

std::string_view ABTestingManager::FunctionName(ABTestingFunction slot)
{
    switch (slot) {
    case ABTestingFunction::PROMOTE_PACK:
        return "PROMOTE_PACK";
    case ABTestingFunction::NRU_BALANCE_V1:
        return "NRU_BALANCE_V1";
    case ABTestingFunction::NRU_BALANCE_NEW_MISSION:
        return "NRU_BALANCE_NEW_MISSION";
    case ABTestingFunction::ALL:
        break;
    }
    return "ALL";
}

// Drops the quotes first, so "A" with or without them reads as A. Other text, including the NONE
// that GetContentData writes for an undecided slot, reads as NONE, which makes LoadABType ask for
// that slot again.
ABTestingManager::ABTestingType ABTestingManager::GetTypeFromString(std::string_view text)
{
    std::string plain;
    for (char c : text)
        if (c != '"')
            plain += c;
    if (plain == "A")
        return ABTestingType::A;
    if (plain == "B")
        return ABTestingType::B;
    return ABTestingType::NONE;
}

// One roll serves both splits. A roll of 40 gives B under TYPE_10_90, as it is above 10, but A
// under the even split, which goes by parity; 10 gives A in both and 11 gives B in both.
ABTestingManager::ABTestingType ABTestingManager::GetTypeRandom(ABTestingRandomType type)
{
    const int32_t roll = engine::SystemRandom::Shared().Next(100) + 1;
    if (type == ABTestingRandomType::TYPE_10_90)
        return roll <= 10 ? ABTestingType::A : ABTestingType::B;
    return roll % 2 == 0 ? ABTestingType::A : ABTestingType::B;
}

// Writes the groups in slot order with a ';' after each, for example "A;B;NONE;". This is the
// stored form, and position alone ties a group to its slot, so the order must stay the same
// between saves and loads.
std::string ABTestingManager::GetContentData() const
{
    std::string text;
    for (ABTestingType group : allTestingAB)
        text += std::string(TypeName(group)) + ";";
    return text;
}

// The groups are cleared before loading because LoadABType overwrites just the slots it finds
// stored. isInit does not wait for the server's answer to a request that LoadABType sent, so a
// slot may still be NONE when it turns true.
void ABTestingManager::Init(bool forceOffline)
{
    allTestingAB.fill(ABTestingType::NONE);
    LoadABType(forceOffline);
    UploadCacheData();
    isInit = true;
}

void ABTestingManager::LoadABType(bool forceOffline)
{
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.HasKey(KEY_TYPES)) {
        const std::vector<std::string> parts = Parts(store.GetString(KEY_TYPES));
        for (std::size_t i = 0; i < parts.size() && i < allTestingAB.size(); ++i)
            if (!parts[i].empty())
                allTestingAB[i] = GetTypeFromString(parts[i]);
    }
    // Collects the undecided slots: with slot 1 stored and the other two NONE the list is "0;2;".
    // Slots that already have a group are left out and so keep it.
    std::string missing;
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (slot == kSlotTwo && SlotTwoIsAlwaysB()) {
            allTestingAB[kSlotTwo] = ABTestingType::B;
            // Slot 2 is the last one, so leaving the loop here skips no other slot, and it stays
            // out of the list.
            break;
        }
        if (allTestingAB[static_cast<std::size_t>(slot)] == ABTestingType::NONE)
            missing += std::to_string(slot) + ";";
    }
    if (!missing.empty())
        AskABType(missing, forceOffline);
    else
        ShowOnDeveloperPanel(*this);
}

void ABTestingManager::AskABType(const std::string& missing, bool forceOffline)
{
    if (missing.empty())
        return;
    HttpClient* server = HttpClient::instance();
    // The offline path decides at once, and the groups are set when the call returns. On the other
    // path they arrive later, in the reply handler. forceOffline affects just the draw: SaveABType
    // checks the connection itself and still reports when there is one.
    if (forceOffline || !Online() || !server) {
        DoRandomTypeLocal(missing);
        ShowOnDeveloperPanel(*this);
        SaveABType(false);
        return;
    }
    FBEncode message;
    message.addString(kKeyMissing, missing);
    // The profile owns the manager; the answer finds it again through the central object, so a
    // profile replaced meanwhile (a server copy loaded) gets the groups instead of a lost one.
    server->SendCmd(KXCmd::KX_CMD_ASK_AB_TYPE, message.toByteArray(),
                    [missing](int32_t code, const std::vector<uint8_t>& reply) {
                        // The list is captured by copy because the caller's string may be gone
                        // when the answer comes.
                        KSystem* system = KSystem::instance();
                        if (!system)
                            return;
                        ABTestingManager& groups = system->userData.abTestingManager;
                        FBDecode decoded;
                        if (code == HttpClient::CODE_SUCCESS && decoded.decode(std::span<const uint8_t>(reply))) {
                            const std::vector<std::string> parts = Parts(missing);
                            for (std::size_t i = 0; i < parts.size(); ++i) {
                                if (parts[i].empty())
                                    continue;
                                const std::optional<int32_t> slot = SlotIndex(parts[i]);
                                if (!slot)
                                    continue;
                                ABTestingType& group = groups.allTestingAB[static_cast<std::size_t>(*slot)];
                                if (*slot == kSlotTwo && SlotTwoIsAlwaysB()) {
                                    group = ABTestingType::B;
                                    continue;
                                }
                                // The answer holds no slot numbers: the group for the i-th entry
                                // of the list sent lies under key i + 2. For "0;2;" slot 0 is read
                                // from key 2 and slot 2 from key 3, so the list must be walked in
                                // the order it was sent, counting skipped entries too.
                                group = GetTypeFromString(decoded.getString(static_cast<int>(i) + 2, ""));
                                // A missing or unknown answer for one slot is replaced by an even
                                // draw, so the slot does not stay NONE.
                                if (group == ABTestingType::NONE)
                                    group = GetTypeRandom(ABTestingRandomType::TYPE_50_50);
                            }
                        } else {
                            // A failed request or an undecodable reply ends like the offline path,
                            // with a local draw for the same slots.
                            groups.DoRandomTypeLocal(missing);
                        }
                        ShowOnDeveloperPanel(groups);
                        groups.SaveABType(false);
                    });
}

// Draws just for the slots in the list and leaves the others as they are. Slot 2 has its own
// split, about one A to nine B, unless it is fixed to B; the others are drawn evenly.
void ABTestingManager::DoRandomTypeLocal(const std::string& missing)
{
    for (const std::string& part : Parts(missing)) {
        if (part.empty())
            continue;
        const std::optional<int32_t> slot = SlotIndex(part);
        if (!slot)
            continue;
        ABTestingType& group = allTestingAB[static_cast<std::size_t>(*slot)];
        if (*slot == kSlotTwo)
            group = SlotTwoIsAlwaysB() ? ABTestingType::B : GetTypeRandom(ABTestingRandomType::TYPE_10_90);
        else
            group = GetTypeRandom(ABTestingRandomType::TYPE_50_50);
    }
}

// The groups are stored in each case; what differs is the report. Groups from a cloud copy are not
// reported, offline ones are also put under KEY_TYPES_LOCAL for UploadCacheData to report later,
// and online ones are reported at once, for every slot and not just the new ones.
void ABTestingManager::SaveABType(bool isLoadFromCloud)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const std::string content = GetContentData();
    store.SetString(KEY_TYPES, content);
    if (isLoadFromCloud)
        return;
    if (!Online()) {
        store.SetString(KEY_TYPES_LOCAL, content);
        return;
    }
    for (std::size_t slot = 0; slot < allTestingAB.size(); ++slot)
        Report(static_cast<ABTestingFunction>(slot), allTestingAB[slot]);
}

void ABTestingManager::UploadCacheData()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const KSystem* system = KSystem::instance();
    if (!system || !system->isNetworkAvailable() || !store.HasKey(KEY_TYPES_LOCAL))
        return;
    const std::vector<std::string> parts = Parts(store.GetString(KEY_TYPES_LOCAL));
    for (std::size_t slot = 0; slot < parts.size() && slot < 3; ++slot)
        if (!parts[slot].empty())
            Report(static_cast<ABTestingFunction>(slot), GetTypeFromString(parts[slot]));
    // Deleting the key after the reports keeps the next Init from sending the same groups again.
    store.DeleteKey(KEY_TYPES_LOCAL);
}

// Replaces the current groups with those of a saved profile's text, after taking out its quotes.
// Slots that come out as NONE go through AskABType, which saves once they are decided; with none
// missing the groups are stored without a report.
void ABTestingManager::LoadFromRawData(std::string_view data)
{
    std::string plain;
    for (char c : data)
        if (c != '"')
            plain += c;
    const std::vector<std::string> parts = Parts(plain);
    allTestingAB.fill(ABTestingType::NONE);
    std::string missing;
    for (std::size_t slot = 0; slot < parts.size() && slot < allTestingAB.size(); ++slot) {
        if (parts[slot].empty())
            continue;
        allTestingAB[slot] = GetTypeFromString(parts[slot]);
        const KSystem* system = KSystem::instance();
        if (slot == kSlotTwo && system && system->userData.newUserVersion <= 6)
            allTestingAB[slot] = ABTestingType::B;
        if (allTestingAB[slot] == ABTestingType::NONE)
            missing += std::to_string(slot) + ";";
    }
    if (!missing.empty())
        AskABType(missing, false);
    else
        SaveABType(true);
}
