#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UIGrid;
}

// The customer-support panel: a prepared mail to the support desk (for players who have paid)
// and the help centre page in the game's web view. Both carry the player's and the device's
// details; every value put into an address is percent-encoded.
class CustomerSupport : public engine::Component
{
public:
    CustomerSupport();
    CustomerSupport(const CustomerSupport&) = default;

    // Settings of the build.
    static inline std::string supportemail = "support@standpoint.games";
    static inline std::string mailurl = "mailto:{0}?subject={1}&body={2}";
    static inline std::string subject_contact_us = "[KX][CS] Need Support";
    static inline std::string subject_help_centre = "[KX] Need Support";
    static inline std::string url_help_centre = "https://help.standpoint.games/home";
    static inline std::string crlf = "\r\n";
    // Built on first use and kept for the run.
    static inline std::string mailbody;

    engine::Ref<engine::GameObject> btnContactUs, btnHelpCentre;
    engine::Ref<engine::UIGrid> uiGridProblem;

    // From the bare map the panel holds the map's sub-screen the options held (the map's popups
    // wait until it closes, instead of opening behind it), and gives it back however it closes.
    void Show();
    void Hide();
    void OnDisabled() override;
    void ExitClick() { Hide(); }
    void ContactUsOnclick();
    void HelpCentreOnclick();

    static std::string CreateMailBody();
    // The mail link for a subject (builds the body on first use).
    static std::string MailLink(const std::string& subject);
    static void SendMailToCS(const std::string& subject);
    // The help centre's address with the player's details.
    static std::string HelpCentreLink();
    static std::string MyEscapeURL(const std::string& text);

private:
    struct Info
    {
        std::string id, device, os, lang, gameLang, country, version;
    };
    static Info Gather();
    static bool IsPayingPlayer();

    bool holdsSubScreen_ = false;
};
