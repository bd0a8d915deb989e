#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
} // namespace engine

// The revive dialog of a dead player: a countdown, a gold price that rises with each revive the
// dialog shows, a free revive for a rewarded video, and the mission kinds that allow none. A
// decline or the end of the countdown loses the battle and opens the results.
class ReviveUI : public engine::Component
{
public:
    // The three buttons send "OkClick", "CancleClick" and "VideoClick".
    ReviveUI();
    void OnFirstFrame() override;
    void FrameUpdate() override;

    void Show();
    void Hide();
    // Stops (false) or restarts (true) the countdown: the "Game paused" box holds it.
    void SetAutoDie(bool value);
    // Brings the player back, for gold or free (the finished rewarded video). Ignored unless the
    // dialog is showing and has not been declined, so a video that ends after the decline or
    // after the results opened revives nobody.
    void ReSpawn(bool isUseGrenades, bool isFree);
    void OkClick();
    void CancleClick();
    void VideoClick();
    bool HaveVideoForFreeRevive() const;
    // The rewarded video of the respawn placement did not play to its end: the countdown goes
    // on from where it stopped.
    void VideoFailed();
    // A new battle or a replay: the dialog offers revives again from the first price.
    void ResetForBattle();
    bool IsShowing() const { return isShowing; }

    // Zombies spawned while the dialog waits are paused too.
    static inline bool isNeedPauseZB = false;
    bool isUsingAdsRevive = false;
    engine::Ref<engine::UILabel> priceSP;
    int32_t price = 10;
    engine::Ref<engine::UISprite> timeBack;
    engine::Ref<engine::UILabel> lbRemaining;
    int32_t deadCound = 0;
    int32_t curShow = 0;
    int32_t reviveCounter = 0;
    engine::Ref<engine::GameObject> goBtnOk;
    engine::Ref<engine::GameObject> goBtnCancel;
    engine::Ref<engine::GameObject> goBtnVideo;
    engine::Ref<engine::Transform> aid;
    engine::Ref<engine::Transform> grenade;
    engine::Ref<engine::UISprite> grenadeIcon;
    engine::Ref<engine::UILabel> grenadeLb;
    float timeAlive = 10.0f;
    float currTime = 10.0f;
    float maxWid = 649.0f;
    bool isCheckAutoDie = false;
    // Shown and waiting for the player's answer.
    bool isShowing = false;
    // The countdown stood still for a rewarded video.
    bool isWaitingVideo = false;
    // Real seconds the running video has gone without an answer.
    float currVideoWait = 0.0f;

private:
    void PauseZombies();
    void ResumeZombies();
};
