#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/server/ServerConfigManager.h"

// A running battle-pass event over the shipped battle-pass tables: form 4, its server window
// open and its bundle in use (one that holds nothing of its own, so the shipped tables answer).
struct BattlePassEventSetUp
{
    struct NoAssets : engine::IResourceProvider
    {
        std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
    };

    void Start(KSystem& system)
    {
        EventStatics::Form = 4;
        EventStatics::currentFileNameDataEvent4_Board = "Spring_Board";
        EventStatics::currentFileNameDataEvent4_Packs = "Spring_Packs";
        EventStatics::currentFileNameDataEvent4_Gachas = "Spring_Gachas";
        LazyEventController::ReInitAllStaticVariables();
        LazyEventController::UnLoadBattlePassTables();
        ServerConfigManager::isSpecEventValid = true;
        ServerConfigManager::endSpecEvent = engine::DateTime::FromCivil(2099, 1, 1);
        system.eventBundle = std::make_shared<NoAssets>();
        UserData& u = system.userData;
        u.battlePassTier = 0;
        u.lazyEventTokens = 0;
        u.claimFreePass.clear();
        u.claimBattlePass.clear();
        u.goldenSkinClaimInEvent.clear();
        u.isLazyEventPaidUser = false;
        u.SilverBoxOpened = u.GoldenBoxOpened = 0;
        u.claimAllRewardsCounter = 0;
    }
    void Stop()
    {
        ServerConfigManager::isSpecEventValid = false;
        ServerConfigManager::endSpecEvent = {};
        LazyEventController::UnLoadBattlePassTables();
        EventStatics::Form = 0;
    }
};
