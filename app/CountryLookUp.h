#pragma once

#include "engine/net/HttpTransport.h"
#include "engine/net/ScriptedHttpTransport.h"

#include <set>
#include <string>
#include <string_view>

namespace app {

// The IP-country look-up of the start-up (an outside service), whose address is a setting of the
// splash scene (AutoDetectCountry.getCountryCodeURL): keep the two in step.
inline constexpr std::string_view kCountryLookUpAddress = "https://freeipapi.com/api/";
// The country the stand-in phone is in (that of its English locale, en_US): the look-up's answer
// when the command line names none.
inline constexpr std::string_view kPhoneCountry = "US";

// Answers the IP-country look-up on this machine with a country of the command line (--ip-country),
// as the service would for a player in that country, `answerFrames` polls after it was sent; every
// other request goes on to `network`. Nothing of the look-up leaves the program.
class CountryLookUpAnswer final : public engine::HttpTransport
{
public:
    CountryLookUpAnswer(engine::HttpTransport& network, std::string country, int answerFrames);

    void Start(engine::HttpTransfer& transfer) override;
    void Cancel(engine::HttpTransfer& transfer) override;
    void Poll() override;

private:
    engine::HttpTransport& network_;
    engine::ScriptedHttpTransport answers_;
    std::string reply_;
    int answerFrames_;
    std::set<const engine::HttpTransfer*> answering_;
};

// A country as the look-up names it: two capital letters (ISO 3166-1 alpha-2).
bool IsCountryCode(std::string_view code);

} // namespace app
