// The map's zoom limits and the AR score counter.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/map/ARScoreUI.h"
#include "game/map/PinchZoom.h"

TEST(PinchZoomTest, TheLimitsComeFromTheScreenAndAreCappedForWideViews)
{
    engine::World world;
    auto* zoom = world.CreateObject("Map")->AddComponent<PinchZoom>();
    struct Case
    {
        float width, height, maxSuperZoom, maxZoom;
    };
    // A 4:3 screen would allow 1.80625 and is capped to 932 / 600; a 16:9 one is under the cap.
    for (const Case& c : {Case{2048, 1536, 932.0f / 600.0f, 1.398f}, Case{1920, 1080, 1.3546875f, 1.2192188f}}) {
        zoom->SetUpLimits(c.width, c.height);
        EXPECT_FLOAT_EQ(zoom->maxSuperZoom, c.maxSuperZoom) << c.width;
        EXPECT_FLOAT_EQ(zoom->maxZoom, c.maxZoom) << c.width;
        EXPECT_FLOAT_EQ(zoom->zoomFactor, c.maxSuperZoom);
        EXPECT_FLOAT_EQ(zoom->minZoom, 0.8f);
        EXPECT_FLOAT_EQ(zoom->minSuperZoom, 0.76f);
    }
}

TEST(ARScoreUITest, PointsAreCountedUpInTenthsOfWhatIsPending)
{
    engine::World world;
    auto* score = world.CreateObject("Score")->AddComponent<ARScoreUI>();
    world.Step(1.0 / 30.0);
    EXPECT_EQ(ARScoreUI::Instance, score);

    score->SetMulti(0);
    EXPECT_EQ(score->multi_current, 1);
    score->SetMulti(3);
    score->SetAppendScore(7); // 21 pending, 2 a step
    EXPECT_EQ(score->score_append, 21);
    EXPECT_EQ(score->append_score_per_frame, 2);
    std::vector<int32_t> shown;
    for (int frame = 0; frame < 40 && score->score_append > 0; ++frame) {
        const int32_t before = score->GetCurrentScore();
        world.Step(1.0 / 30.0);
        if (score->GetCurrentScore() != before)
            shown.push_back(score->GetCurrentScore());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 2);
    EXPECT_EQ(shown.back(), 21); // the last step adds the odd point
    EXPECT_EQ(shown.size(), 11u);
    EXPECT_EQ(score->score_append, 0);

    // A kill while points are pending sets the step to a tenth of the new total.
    score->SetAppendScore(10);
    score->SetAppendScore(10);
    EXPECT_EQ(score->score_append, 60);
    EXPECT_EQ(score->append_score_per_frame, 6);
}
