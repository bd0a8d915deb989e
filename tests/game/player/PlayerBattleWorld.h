#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/player/ArmorController.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/services/AdsManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIResultControl.h"
#include "platform/ads/AdMediation.h"

// A battle of the player alone: the central object with a small profile (100 hit points from
// the ability table of tests/fixtures/playerbattle, a vest of 50 points taking 40 % of a hit),
// the player with its armour, the revive dialog and the results screen under the screen
// manager, and the ad mediation over a scripted rewarded-video network.
class PlayerBattleWorld : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Frames(int count, double seconds = 1.0 / 30);
    // Hits the player for its whole health: it dies and the revive dialog opens.
    void Kill();
    ReviveUI& Dialog() { return *reviveController->reviveUI.Get(); }
    int ResultsOpened() const;
    bool Revived() const { return !player->AlreadyDead() && player->curHP() == player->maxHP(); }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    std::unique_ptr<engine::ScopedContentRoot> root;
    engine::World world;
    platform::HeadlessAdMediation videos;
    platform::ScopedAdMediation videoOverride{videos};
    KSystem* system = nullptr;
    Gameplay* battle = nullptr;
    GuiManager* gui = nullptr;
    ReviveUIController* reviveController = nullptr;
    UIResultControl* results = nullptr;
    AdsManager* ads = nullptr;
    PlayerController* player = nullptr;
    ArmorController* armor = nullptr;
    std::vector<std::string> screens;
    engine::Subscription reportSub;
};
