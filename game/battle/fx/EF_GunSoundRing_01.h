#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

// The rings of the "Sound Breaker" gun: after each shock-wave shot, a short wait, then twenty
// rings one step apart in the colour of the gun's skin while the gun's glow rises, and a white
// glow at the end.
class EF_GunSoundRing_01 : public engine::Component
{
public:
    engine::Ref<engine::ParticleSystem> MainPar;
    std::vector<engine::Ref<engine::Transform>> Poss;
    engine::Ref<engine::GameObject> Enagy;
    float speed = 0.1f;
    uint8_t ParCount = 20;
    float ParDistance = 0.01f;
    uint8_t delay = 5;
    float timeDelta = 0.0f;
    bool playing = false;
    int32_t tempCount = 0;
    bool testPlay = false;
    std::vector<std::string> MaterialForSkin;
    engine::Color TempEnagyColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);

    void Play();

    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    void SetGlow(const engine::Color& color);
    int32_t skinIndex_ = 0;
};
