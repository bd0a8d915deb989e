#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

// Analytics events of the game core; sent by the analytics work.
class TrackingManager : public engine::Component
{
public:
    void StartSceneLoading() { ++sceneLoadsStarted; }
    void EndSceneLoading() { ++sceneLoadsEnded; }
    void EnterGameTrigger() { ++enterGames; }
    void NewRegisterUser() {}
    void LogStartGameplay() {}

    // --- dialogs: what the options, rank-up and feedback dialogs report
    void LogFBDeleteAccount(bool serverDeleted) { deletedAccounts.push_back(serverDeleted); }
    void LogFBReceiveGold(int gold, int source) { goldReceived.push_back({gold, source}); }
    void LogFBSurveySniper(const std::vector<int>& scores, const std::string& comment)
    {
        sniperSurveys.push_back({scores, comment});
    }
    void RecommendationFollowed(const std::string&, const std::string&, const std::string&) {}
    std::vector<bool> deletedAccounts;
    std::vector<std::pair<int, int>> goldReceived;
    std::vector<std::pair<std::vector<int>, std::string>> sniperSurveys;
    // --- end dialogs

    int sceneLoadsStarted = 0;
    int sceneLoadsEnded = 0;
    int enterGames = 0;
};
