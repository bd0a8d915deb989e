// The game-analytics events: resources gained and paid, battle progression, design events and
// store purchases.
#include <string>

#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"

namespace {

// Turns economy, battle and store actions into the resource, design, progression and business
// events of tracking::GameAnalytics. The public methods choose the labels and the helpers in the
// unnamed namespace shape the parameters; buying a gun or an item also goes on to the matching
// ownership event. Player level and mission type are read from KSystem when an event is sent, and
// become 0 and MissionType::None when there is none.
int32_t Rank()
{
    const KSystem* system = tracking::System();
    return system ? system->userData.level : 0;
}

void Resource(const char* flow, const std::string& currency, float amount, const std::string& itemType,
              const std::string& itemId)
{
    tracking::GameAnalytics("resource", AnalyticsParams{{"flow", flow},
                                                        {"currency", currency},
                                                        {"amount", amount},
                                                        {"itemType", itemType},
                                                        {"itemId", itemId}});
}

void Design(const std::string& eventId)
{
    tracking::GameAnalytics("design", AnalyticsParams{{"eventId", eventId}});
}

// progression01 is the mission type at the moment of the call, so report a battle before the game
// switches to another type. The mission id is sent as text, and score is 1 whatever the status.
void Progression(const char* status, const std::string& mapName, int32_t missionId)
{
    const KSystem* system = tracking::System();
    tracking::GameAnalytics(
        "progression",
        AnalyticsParams{{"status", status},
                        {"progression01", tracking::MissionTypeName(system ? system->missiontype : MissionType::None)},
                        {"progression02", mapName},
                        {"progression03", std::to_string(missionId)},
                        {"score", 1}});
}

} // namespace

// The amount becomes a float, which holds whole numbers exactly only up to 16777216; larger ones
// may be rounded.
void TrackingManager::LogGA_SourceGold(int32_t amount, GAGameLocation location)
{
    Resource("source", "GOLD", static_cast<float>(amount), "GOLD", Name(location));
}

void TrackingManager::LogGA_SourceCash(int32_t amount, GAGameLocation location)
{
    Resource("source", "CASH", static_cast<float>(amount), "CASH", Name(location));
}

// Sends three events in order: the gun gained as a source of 1, the price as a sink, then
// ownership. A gun bought for 500 gives source 1 and sink 500, both labelled with the paying
// currency, and then OwnGun.
void TrackingManager::LogGA_BuyGun(GAVirtualCurrency buyCurrency, int32_t buyAmount, const std::string& gunName,
                                   int32_t skinIdx)
{
    Resource("source", Name(buyCurrency), 1.0f, "GUN", gunName);
    Resource("sink", Name(buyCurrency), static_cast<float>(buyAmount), "GUN", gunName);
    LogGA_OwnGun(gunName, skinIdx);
}

// Level 12, gun "Rifle" and skin 0 give "OwnGun:12:Rifle:0".
void TrackingManager::LogGA_OwnGun(const std::string& gunName, int32_t gunSkinIdx)
{
    Design("OwnGun:" + std::to_string(Rank()) + ":" + gunName + ":" + std::to_string(gunSkinIdx));
}

// Works like LogGA_BuyGun, but the source amount is the number of items: 3 items for 200 give
// source 3 and sink 200.
void TrackingManager::LogGA_BuyItem(GAVirtualCurrency buyCurrency, int32_t buyAmount, const std::string& itemName,
                                    int32_t itemAmount, GAGameLocation location)
{
    Resource("source", Name(buyCurrency), static_cast<float>(itemAmount), "ITEM", itemName);
    Resource("sink", Name(buyCurrency), static_cast<float>(buyAmount), "ITEM", itemName);
    LogGA_OwnItem(itemName, Name(location));
}

void TrackingManager::LogGA_OwnItem(const std::string& itemName, const std::string& location)
{
    Design("OwnItem:" + std::to_string(Rank()) + ":" + itemName + ":" + location);
}

void TrackingManager::LogGA_StartBattle(const std::string& mapName, int32_t missionId)
{
    Progression("start", mapName, missionId);
}

void TrackingManager::LogGA_WinBattle(const std::string& mapName, int32_t missionId)
{
    Progression("complete", mapName, missionId);
}

void TrackingManager::LogGA_LoseBattle(const std::string& mapName, int32_t missionId)
{
    Progression("fail", mapName, missionId);
}

// An abandoned battle has the status "undefined", which keeps it apart from a loss, sent as
// "fail".
void TrackingManager::LogGA_AbandonBattle(const std::string& mapName, int32_t missionId)
{
    Progression("undefined", mapName, missionId);
}

void TrackingManager::LogGA_EndlessWave(int32_t crtWave)
{
    Design("Endless:" + std::to_string(crtWave));
}

void TrackingManager::LogGA_Purchase(const std::string& currency, int32_t amount, GAItemType itemType,
                                     const std::string& iapSku, GACartType cartType, const DetailPayload& receipt)
{
    AnalyticsParams p{{"currency", currency},
                      {"amount", amount},
                      {"itemType", Name(itemType)},
                      {"itemId", iapSku},
                      {"cartType", Name(cartType)}};
    // The receipt and the signature are optional independently of each other. Each is tested
    // before it is dereferenced, and its key is left out when there is no value.
    if (receipt.json)
        p.emplace_back("receipt", *receipt.json);
    if (receipt.signature)
        p.emplace_back("signature", *receipt.signature);
    tracking::GameAnalytics("business", std::move(p));
}
