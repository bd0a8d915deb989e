#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "game/data/ConfigTutorial.h"

// Marks the control a step of the first tutorial points at (a button, a slider thumb). The node
// counts the player's uses of its control once the tutorial has reached its step and it is
// showing; its row's number of uses is what lets the tutorial go on.
class TutorialNode : public engine::Component
{
public:
    // The control that is dragged rather than tapped: taps on it are not uses.
    static constexpr int32_t kDragControl = 1;

    TutorialNode();
    TutorialNode(const TutorialNode&) = default;

    int32_t idControl = 0;
    // The node's row in the tutorial table, when there is one.
    std::optional<TutorialConfig> myconfig;
    bool isShowing = false;
    int32_t useCount = 0;
    bool isEnd = false;

    // On its first frame, while the tutorial is unfinished, the node takes its row.
    void OnFirstFrame() override;
    // Looks up the row of `idControl`; without one the node stays inert.
    virtual void InitNode();
    // A use of the control: a click, or a press on the slider it sits on.
    virtual void OnClick();

protected:
    // The step the player's tutorial has reached (the saved counter), and the step past its last.
    virtual int32_t TutorialStep() const;
    virtual int32_t EndStep() const;
    virtual int32_t DragControl() const { return kDragControl; }
    // Uses count only once the tutorial has come to the node's step.
    bool StepReached() const;
};
