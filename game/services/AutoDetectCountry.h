#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpOperation.h"
#include "game/core/SingletonMono.h"

// The player's country from a public IP-geolocation service, asked once at start-up. The reply
// steers the language, offers and support texts, so it is trusted only as far as it must be:
// the address comes from the settings (http or https), the request gives up after a time-out,
// and only a country code of exactly two upper-case letters counts as an answer.
class AutoDetectCountry : public SingletonMono<AutoDetectCountry>
{
public:
    void StartGetCountryCode();
    void FrameUpdate() override;

    // The country code of a reply, or nothing when the reply is not a JSON object with a
    // "countryCode" text of two upper-case letters.
    static std::optional<std::string> ParseCountryCode(std::string_view reply);

    std::string getCountryCodeURL; // setting (scene)
    float timeoutSeconds = 10.0f;   // setting (scene)
    int64_t timeGet = 0;
    bool completedGetCountryCode = false;
    std::string ctCodeDebug;
    int32_t maximumWait = 5;

private:
    void Finish();

    engine::HttpHandle request_;
    bool resetLang_ = false;
};
