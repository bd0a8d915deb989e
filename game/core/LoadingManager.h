#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "game/core/IProgressable.h"
#include "game/core/Loading.h"
#include "game/core/SceneID.h"
#include "game/core/SingletonMono.h"
#include "game/core/TransitionManager.h"

class UILoadingController;

// Every change of scene goes through LoadToScene: the screen fades out, the loading screen
// shows (with a tip for battles), one loader for the target scene runs its numbered steps one
// per frame, a battle loading waits at its last step for the touch, and the end fades back in
// and raises the events. Lives in the splash scene's kept objects.
class LoadingManager : public SingletonMono<LoadingManager>, public TransitionActionDelegate, public IProgressable
{
public:
    LoadingManager();
    ~LoadingManager() override;

    void LoadToScene(SceneID scene, const std::string& inputSceneName);

    // The transition's call-backs.
    void Begin() override;
    bool IsFinished() override { return endLoading; }
    void End() override;
    float GetProgress() override;
    ProgressableStatus GetProgressStatus() override;

    void OnFirstFrame() override;
    void FrameUpdate() override;

    void OnTouchToPlay();
    void IsReadyPlay2() { isReady2 = true; }
    SceneID GetLoadingScene() const { return loadScene; }
    void ResetLoading() { step = -1; }
    // The step caption, when the loading screen has one.
    void SetCaption(const std::string& text);

    std::unique_ptr<Loading> currentLoading;
    int step = -1;
    SceneID loadScene = SceneID::Map;
    std::string sceneName;
    bool endLoading = false;
    engine::Ref<UILoadingController> progressPanel;
    engine::Ref<engine::GameObject> touchToPlay;
    engine::Event<> LoadingSceneStart;
    engine::Event<> LoadingSceneEnd;
    // Raised once after a battle loading; then emptied, so each subscription fires once.
    std::unique_ptr<engine::Event<>> OnLoadedBattle;
    engine::Ref<engine::UILabel> lbcaption;
    engine::Ref<engine::GameObject> goTip;
    engine::Ref<engine::GameObject> loadingCamera;
    bool isReviewZombies = true;
    bool isReady = false;
    bool isReady2 = false;

private:
    void ChooseLoader();
};
