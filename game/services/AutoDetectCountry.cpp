#include "game/services/AutoDetectCountry.h"

#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"

SP_REGISTER_COMPONENT(AutoDetectCountry, "AutoDetectCountry",
                      engine::Field("getCountryCodeURL", &AutoDetectCountry::getCountryCodeURL),
                      engine::Field("timeoutSeconds", &AutoDetectCountry::timeoutSeconds));

namespace {

bool IsWebAddress(std::string_view url)
{
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

std::optional<std::string> AutoDetectCountry::ParseCountryCode(std::string_view reply)
{
    const size_t first = reply.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(reply.substr(first), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    auto it = json.find("countryCode");
    if (it == json.end() || !it->is_string())
        return std::nullopt;
    const std::string& code = it->get_ref<const std::string&>();
    if (code.size() != 2 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' || code[1] > 'Z')
        return std::nullopt;
    return code;
}

void AutoDetectCountry::StartGetCountryCode()
{
    timeGet = KUtil::GetNumberOfMiliSecondsFromMilestone();
    completedGetCountryCode = false;
    KSystem* system = KSystem::instance();
    ctCodeDebug = system ? system->userData.countryCode : std::string();
    if (system && system->userData.countryCode.empty()) {
        // A language kept from an earlier choice without its code (stores written before the
        // chooser kept both) is still the player's choice: its code is restored, and neither the
        // phone's language nor the look-up's country replaces it.
        const engine::KeyValueStore& store = engine::KeyValueStore::Current();
        const int32_t kept = store.HasKey("langUse2") ? store.GetInt("langUse2") : 0;
        if (kept > 0 && kept < 16 && kept == system->userData.langUse)
            system->userData.countryCode = std::string(KSystem::LangMemberName(kept));
        else
            system->ResetLangByPhoneLang();
    }
    resetLang_ = false;
    engine::HttpClient* http = engine::HttpClient::Current();
    if (!http || !IsWebAddress(getCountryCodeURL) || !engine::Device::Current().isInternetReachable() ||
        !http->Allows(getCountryCodeURL)) {
        // No network client, no usable address in the settings, a device that reports no
        // connection or a look-up the program does not let out: it ends at once without an answer.
        Finish();
        return;
    }
    engine::HttpRequest request = engine::HttpRequest::Get(getCountryCodeURL);
    request.timeoutSeconds = timeoutSeconds;
    request_ = http->Send(std::move(request));
}

void AutoDetectCountry::FrameUpdate()
{
    if (!request_ || !request_->isDone())
        return;
    if (!request_->isNetworkError() && !request_->isHttpError()) {
        if (std::optional<std::string> code = ParseCountryCode(request_->text())) {
            if (KSystem* system = KSystem::instance()) {
                system->countryAutoDetect = *code;
                system->isAutoCountry = true;
            }
        }
    }
    Finish();
}

void AutoDetectCountry::Finish()
{
    KSystem* system = KSystem::instance();
    ctCodeDebug = "countryCode [" + (system ? system->userData.countryCode : std::string()) + "]";
    CDebug::Log("Detect country code end OK: " + (system ? system->userData.countryCode : std::string()) + "|" +
                (system ? system->countryAutoDetect : std::string()));
    completedGetCountryCode = true;
    request_.reset();
}
