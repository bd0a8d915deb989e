#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "game/data/BuildConfig.h"
#include "game/ui/GuiController.h"

// The pause screen over a running battle (the in-game-menu state): resume, the options dialog,
// and exit, which ends an endless or AR run through its results and abandons any other battle for
// the map.
class PauseGameUI : public engine::Component
{
public:
    PauseGameUI();
    void OnFirstFrame() override { InitVersion(); }
    void InitVersion();
    void Show();
    void Hide();
    void UpdateMainQuestInfo();
    void PauseAllZombie();
    void OnResumeClick();
    void OnSettingCLick();
    void OnExitClick();
    void OnExitEndless();
    // The yes of the exit question: the battle is abandoned and the map loads.
    void Abandon();
    // The yes of the endless exit question: the run ends through its results.
    void EndRun();
    // A battle can end in the frame its pause is tapped (the boss falls as the finger lands): the
    // results then come up over the pause screen, which gives way to them as the endless run's exit
    // does, and the game runs on under the results.
    static void GiveWayToResults();

    engine::Ref<engine::UILabel> versionNumber;
    engine::Ref<engine::UILabel> buildNumber;
    // The quest rows: each shows the quest whose id it is given.
    std::vector<engine::Ref<engine::GameObject>> mainQuestItem;
    std::vector<int32_t> questRowIds;
    std::string versionFile;
    std::shared_ptr<BuildConfig> buildConfig;
};

class PauseGameUIController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<PauseGameUI> pauseGameUI;
};
