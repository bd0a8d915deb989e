#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UITweener;
} // namespace engine

// The score of an AR battle: every kill scores its points times the current combo, counted up
// on the label a step every other frame.
class ARScoreUI : public engine::Component
{
public:
    static ARScoreUI* Instance;

    engine::Ref<engine::UILabel> Multi, Score;
    engine::Ref<engine::UITweener> TS_Score;
    int32_t multi_current = 1;
    int32_t score_current = 0;
    int32_t score_append = 0;
    int32_t append_frame = 1;
    int32_t append_frameCount = 0;
    int32_t append_score_per_frame = 10;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;
    void SetMulti(int32_t multi);
    void SetAppendScore(int32_t score);
    void StartAppendScore();
    void StopAppendScore();
    int32_t GetCurrentScore() const { return score_current; }
};

// The camera piece of the AR scene; it has no behaviour of its own.
class AR3DOFCameraManager : public engine::Component
{};
