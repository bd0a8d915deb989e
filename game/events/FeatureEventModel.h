#pragma once

// The feature-event records: events by id, each with its missions (the battle to play and the gun
// it is played with, inside a time window). The model lives on the start-up scene's managers and
// is kept across scene loads; the game creates it empty.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class FeatureEventModel : public engine::Component
{
public:
    struct Mission
    {
        std::string event_id;
        std::string icon;
        std::string desc;
        int32_t battle_info_id = 0;
        int32_t weapon_used = 0;
        int64_t time_start = 0;
        int64_t time_end = 0;
    };
    struct Event
    {
        std::string id;
        std::string icon;
        std::string desc;
        int32_t mission_count = 0;
        int64_t time_start = 0;
        int64_t time_end = 0;
        std::vector<Mission> missions;
    };

    // The model made last, or null before the start-up scene made one (or after it is destroyed).
    static FeatureEventModel* GetInstance();

    void OnCreated() override;
    void OnDestroyed() override;

    std::map<std::string, Event, std::less<>> events;
    std::vector<Mission> missions;
};
