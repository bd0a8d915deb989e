#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Tween;
}

// On a zombie's object: a height zone of the scene (MapHieghtController) lifts the object to the
// zone's world height while it is inside and sets it back to height 0 when it leaves, each move a
// 0.3 s linear tween that keeps the object's x and z.
class ZombieHieghtController : public engine::Component
{
public:
    ZombieHieghtController();
    ZombieHieghtController(const ZombieHieghtController& other);
    ZombieHieghtController& operator=(const ZombieHieghtController&) = delete;
    ~ZombieHieghtController() override;

    void ObjEnter(float height);
    void ObjStay(float height);
    void ObjExit();

    std::shared_ptr<engine::Tween> tweener1;
    std::shared_ptr<engine::Tween> tweener2;
    std::shared_ptr<engine::Tween> tweener3;
    engine::Vector3 newpos;

private:
    void RegisterMessages();
    std::shared_ptr<engine::Tween> MoveTo(float height);
};
