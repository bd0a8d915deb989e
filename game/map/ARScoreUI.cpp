/*
 * Keeps the running score and counts it up on the label. SetAppendScore multiplies points by the
 * current combo and adds them to a pending amount, which FrameUpdate moves into the shown score in
 * steps until nothing is left. The tween starts with each addition and is toggled when the count
 * ends. GetCurrentScore therefore lags behind while points are still pending.
 */
#include "game/map/ARScoreUI.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

ARScoreUI* ARScoreUI::Instance = nullptr;

void ARScoreUI::OnFirstFrame()
{
    Instance = this;
    if (engine::UILabel* m = Multi.Get())
        m->text("x1");
    if (engine::UILabel* s = Score.Get())
        s->text("0");
}

void ARScoreUI::OnDestroyed()
{
    // Clears the pointer only if it is still this object, so a newer instance that has replaced it
    // stays reachable.
    if (Instance == this)
        Instance = nullptr;
}

void ARScoreUI::SetMulti(int32_t multi)
{
    multi_current = std::max(1, multi);
    if (engine::UILabel* m = Multi.Get())
        m->text(fmt::format("x{}", multi_current));
}

void ARScoreUI::SetAppendScore(int32_t score)
{
    // The combo is applied here, so a later SetMulti leaves pending points unchanged. The step is
    // a tenth of everything pending, at least 1 so that small amounts still finish: 25 points at
    // x3 give 75 pending and a step of 7.
    score_append += score * multi_current;
    append_score_per_frame = std::max(1, score_append / 10);
    StartAppendScore();
}

void ARScoreUI::StartAppendScore()
{
    if (engine::UITweener* tween = TS_Score.Get()) {
        tween->enabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ARScoreUI::StopAppendScore()
{
    if (engine::UITweener* tween = TS_Score.Get())
        tween->Toggle();
}

void ARScoreUI::FrameUpdate()
{
    const int32_t frame = engine::Time::frameCount();
    if (score_append < 1 || frame - append_frameCount <= append_frame)
        return;
    append_frameCount = frame;
    // A negative remainder means less than a full step was pending, so only that rest is added.
    // With 75 pending and a step of 7, ten steps add 70 and the eleventh adds 5.
    const int32_t remainder = score_append - append_score_per_frame;
    score_current += remainder >= 0 ? append_score_per_frame : score_append;
    score_append = remainder;
    if (engine::UILabel* s = Score.Get())
        s->text(std::to_string(score_current));
    if (score_append <= 0) {
        score_append = 0;
        StopAppendScore();
    }
}

SP_REGISTER_COMPONENT(ARScoreUI, "ARScoreUI", engine::Field("Multi", &ARScoreUI::Multi),
                      engine::Field("Score", &ARScoreUI::Score), engine::Field("TS_Score", &ARScoreUI::TS_Score));
SP_REGISTER_COMPONENT(AR3DOFCameraManager, "AR3DOFCameraManager");
