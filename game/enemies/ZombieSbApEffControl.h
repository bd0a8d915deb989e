#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The skill-effect holder on a zombie's own object: the lasting effect of the last ability that
// hit it (fire, ice, lightning), which the zombie switches off when it dies or a hit ends it.
class ZombieSbApEffControl : public engine::Component
{
public:
    // Starts the effect of a skill kind (ends any running one); a freeze time above 0 freezes.
    void ActiveEffect(int32_t skillType);
    // Ends the running effect; a frozen zombie thaws.
    void DeActiveEffect();

    int32_t activeSkill = 0; // Skill_Type number, 0 when none
    int32_t deactivations = 0;
};
