#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/UITweener.h"

// A prop a cut scene changes while it plays and puts back when it ends.
class CutSceneObjAction : public engine::Component
{
public:
    virtual void Action() {}
    virtual void Done() {}

    engine::Ref<engine::GameObject> Obj;
    bool isStoreOriginal = true;
    float StartTime = 0.0f;
};

// Turns its prop between two sets of local angles.
class CutSceneObjActionRotate : public CutSceneObjAction
{
public:
    void Action() override;
    void Done() override;
    void PlayTweenRotate();
    engine::Routine ActionByTime();

    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 1.0f;
    engine::UITweener::Style style = engine::UITweener::Style::Once;
    engine::Vector3 OriginalRotation;
    engine::Ref<engine::TweenRotation> rotate;
};

// Breaks its prop (a window) with a burst of shards.
class CutSceneWindowBreak : public CutSceneObjAction
{
public:
    void Action() override;
    void Done() override;
    void WindowBroken();
    engine::Routine ActionByTime();

    engine::Ref<engine::GameObject> BrokenEffect;
    engine::Ref<engine::GameObject> EffectDir;
};
