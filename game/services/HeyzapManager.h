#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/services/AdsManager.h"

// The second mediation network's adapter. The game has no such network: every operation does
// nothing and every question is answered no.
class HeyzapManager : public engine::Component
{
public:
    void Init(const std::string& PUBLISHER_ID) { (void)PUBLISHER_ID; }
    void CallBacks() {}
    bool IsAdsAvailable(AdsManager::MEDIATION_TYPE mType, AdsManager::MEDIATION_STATE state)
    {
        (void)mType;
        (void)state;
        return false;
    }
    void Fetch(AdsManager::MEDIATION_TYPE mType, const std::string& tag)
    {
        (void)mType;
        (void)tag;
    }
    bool Show(AdsManager::MEDIATION_TYPE mType, const std::string& tag)
    {
        (void)mType;
        (void)tag;
        return false;
    }
};
