#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Raises an NPC-talk signal when its control is clicked: a talk (or a node's overlay) waiting
// for that signal then shows.
class TutorialStepCanShow : public engine::Component
{
public:
    TutorialStepCanShow();
    TutorialStepCanShow(const TutorialStepCanShow& other);

    int32_t idControlNPCNext = 0;

    void OnClick();
};

// Allows the assist hint of the first tutorial's current step when its control is clicked at
// that step.
class TutorialAssistCanShow : public engine::Component
{
public:
    TutorialAssistCanShow();
    TutorialAssistCanShow(const TutorialAssistCanShow& other);

    int32_t id = 0;

    void OnClick();
};

// Lays an extra dimming mask around its own object at one step of the first tutorial, once that
// step's assist hint has been allowed.
class TutorialAssist : public engine::Component
{
public:
    static constexpr const char* kTemplate = "Prefab/UI/Tutorial/TutorialAssistNodeOB";

    TutorialAssist() = default;
    TutorialAssist(const TutorialAssist& other);

    int32_t tutoStepShow = 0;
    float posZ = -2.9f;
    engine::Ref<engine::GameObject> goAssist;

    void FrameUpdate() override;
    void OnDisabled() override;
};
