#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/ui/GuiManager.h"
#include "game/server/ServerConfigManager.h"

// The event bundle's atlas as a downloaded event bundle carries it (the pass's cards draw on
// it), taken up by the screens as the game takes it up after the download; given back at the end.
struct EventAtlasProvided
{
    EventAtlasProvided()
    {
        const auto atlas = engine::Resources::LoadText("Bundles/EventBundles/UI_Event_CDN");
        std::ifstream png(engine::Resources::ContentRoot() / "Bundles/EventBundles/UI_Event_CDNTexture.png",
                          std::ios::binary);
        const std::string texture{std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()};
        if (!atlas || texture.empty())
            return;
        provider = std::make_shared<MemoryBundle>(
            "event", std::map<std::string, std::string, std::less<>>{{"UI_Event_CDN", *atlas},
                                                                    {"UI_Event_CDNTexture", texture}});
        engine::Resources::AddProvider(provider);
        BundleUtil::LoadUIEventAtlas();
    }
    ~EventAtlasProvided()
    {
        if (!provider)
            return;
        engine::Resources::RemoveProvider(provider.get());
        if (GuiManager::IsInstanceValid())
            GuiManager::instance()->uiAtlasEventCDN.clear();
    }
    EventAtlasProvided(const EventAtlasProvided&) = delete;
    EventAtlasProvided& operator=(const EventAtlasProvided&) = delete;

    std::shared_ptr<MemoryBundle> provider;
};

// A running battle-pass event over the shipped battle-pass tables: form 4, its server window
// open and its bundle in use (one that holds only the event's atlas, so the shipped tables answer).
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
        atlas.emplace();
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
        atlas.reset();
        ServerConfigManager::isSpecEventValid = false;
        ServerConfigManager::endSpecEvent = {};
        LazyEventController::UnLoadBattlePassTables();
        EventStatics::Form = 0;
    }

    std::optional<EventAtlasProvided> atlas;
};
