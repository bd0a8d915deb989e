/*
 * Turns three named messages into height tweens on the object's transform. The constructors
 * register the handlers; ObjEnter and ObjStay take the height from the message argument, ObjExit
 * goes to 0, and all three get their tween from MoveTo. Each handler keeps its tween in a slot of
 * its own, so that the others can kill it.
 */
#include "game/enemies/ZombieHieghtController.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kMoveSeconds = 0.3f;

// The cast needs the exact type float: an int or a double in the argument gives 0, as an empty one
// does.
float HeightOf(const engine::MessageArg& arg)
{
    if (const auto* value = std::any_cast<float>(&arg))
        return *value;
    return 0.0f;
}

void Stop(std::shared_ptr<engine::Tween>& tween)
{
    if (tween)
        tween->Kill();
}

} // namespace

ZombieHieghtController::ZombieHieghtController()
{
    RegisterMessages();
}

ZombieHieghtController::ZombieHieghtController(const ZombieHieghtController& other) : engine::Component(other)
{
    // The zone's messages are registered by function (not copied with the component).
    RegisterMessages();
}

ZombieHieghtController::~ZombieHieghtController()
{
    Stop(tweener1);
    Stop(tweener2);
    Stop(tweener3);
}

void ZombieHieghtController::RegisterMessages()
{
    RegisterMessage("ObjEnter", [this](const engine::MessageArg& arg) { ObjEnter(HeightOf(arg)); });
    RegisterMessage("ObjStay", [this](const engine::MessageArg& arg) { ObjStay(HeightOf(arg)); });
    RegisterMessage("ObjExit", [this](const engine::MessageArg&) { ObjExit(); });
}

std::shared_ptr<engine::Tween> ZombieHieghtController::MoveTo(float height)
{
    const engine::Vector3 at = transform()->position();
    newpos = engine::Vector3{at.x, height, at.z};
    auto tween = engine::Tweens::DOMove(transform(), newpos, kMoveSeconds);
    tween->SetEase(engine::Ease::Linear);
    return tween;
}

void ZombieHieghtController::ObjEnter(float height)
{
    Stop(tweener2);
    Stop(tweener3);
    tweener1 = MoveTo(height);
}

void ZombieHieghtController::ObjStay(float height)
{
    Stop(tweener1);
    // Without this test an object already at the zone's height would get a new tween for each
    // ObjStay message.
    if (engine::Mathf::Approximately(transform()->position().y, height))
        return;
    tweener2 = MoveTo(height);
}

void ZombieHieghtController::ObjExit()
{
    Stop(tweener1);
    Stop(tweener2);
    tweener3 = MoveTo(0.0f);
}

SP_REGISTER_COMPONENT(ZombieHieghtController, "ZombieHieghtController");
