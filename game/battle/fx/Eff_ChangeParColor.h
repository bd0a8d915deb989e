#pragma once

#include <string>

#include "engine/core/Component.h"

// Blood in the colour the live settings ask for: human red or alien green, for the zombies' hits
// and apart for the player's.
class Eff_ChangeParColor : public engine::Component
{
public:
    bool IsEff4Player = false;
    std::string HumanBloodColor = "FF0000";
    std::string AlienBloodColor = "00FF00";

    void OnCreated() override;
};
