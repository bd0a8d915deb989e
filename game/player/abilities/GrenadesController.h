#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
struct Collision;
}

// A thrown hand grenade: it flies under physics and explodes on a zombie, on the first boss, or
// one second after it left the hand.
class GrenadesController : public engine::Component
{
public:
    static constexpr int32_t kExplosionSoundId = 75; // Grenades_Explose

    void ThrowGrenades(const engine::Vector3& velocity);
    void ExploseGrenades();
    void BumBum();

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnCollide(const engine::Collision& collision) override;

    double bornTime = 0.0; // game seconds since start
    bool isExplosing = false;
    std::string strDestroyEffect = "Effects/FX Explosion Fireball Upward Small Ver 2";

private:
    bool exploded_ = false;
};
