#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"

// A scripted scene sequence: once its trigger is set, play a named animation, create one or two
// effects and switch an object off, each after its own delay, all counted from the same frame.
class SC_EF_LoadEF_01 : public engine::Component
{
public:
    bool batAanim = false;
    engine::Ref<engine::GameObject> DoiTuongPlayAnimation;
    std::string TenAnimation;
    float DelayAnimation = 0.0f;
    engine::TemplateRef Effect1;
    engine::Ref<engine::GameObject> PosEffect1;
    engine::Vector3 RandomPosEf;
    float DelayEffect1 = 0.0f;
    engine::Ref<engine::GameObject> DoiTuongDeactive;
    float DelayDeactive = 0.0f;
    engine::TemplateRef Effect2;
    engine::Ref<engine::GameObject> PosEffect2;
    float DelayEffect2 = 0.0f;
    float DemDen = 0.0f;

    engine::Routine PlayAnimation(float time);
    engine::Routine PlayEffect1(float time);
    engine::Routine PlayEffect2(float time);
    engine::Routine DeactiveObj(float time);
    engine::Routine AnimLight(float time);
    // Sets the trigger: the scene's clips cue the sequence with the event "PlaySequence".
    void PlaySequence() { batAanim = true; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

protected:
    // The boss version hides the model before its first effect, and plays only names of two
    // characters or more.
    virtual bool HidesModel() const { return false; }
    // The scene version plays any name it holds, the empty one too.
    virtual bool PlaysAnimationName(const std::string& /*name*/) const { return true; }
};

namespace KProject {

// The death sequence on a boss model (Rocky, Butcher, Troll): the same steps, but the model is
// shrunk out of sight before the first effect appears.
class SC_EF_LoadEF_01 : public ::SC_EF_LoadEF_01
{
protected:
    bool HidesModel() const override { return true; }
    bool PlaysAnimationName(const std::string& name) const override { return name.size() >= 2; }
};

} // namespace KProject
