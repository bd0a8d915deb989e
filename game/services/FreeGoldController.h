#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The free-gold panel of the not-enough dialog: its offer-wall button opens the first wall; the
// social-network and store buttons open the game's page in the browser.
class FreeGoldController : public engine::Component
{
public:
    FreeGoldController();

    engine::Ref<engine::GameObject> facebook, tapjoy, googlePlay;
    // The page the social and store buttons open.
    static inline std::string freeGoldPageAddress =
        "https://play.google.com/store/apps/details?id=com.standpoint.zombieshooter";

    void SetDisplay();
    void BtnExit();
    void BtnFacebook();
    void BtnGooglePlay();
    void BtnTapjoy();
};
