/*
 * Fills the static address settings and builds https roots from them. LoadSettings takes whatever
 * settings a JSON text holds, while PointAt derives the hosts from one server address. Both change
 * the same shared strings, so the later call wins, and a root is built anew from their values at
 * the time it is asked for.
 */
#include "game/server/NetworkInfos.h"

#include <nlohmann/json.hpp>

#include "engine/net/AddressAllowList.h"
#include "game/server/Fhash.h"

namespace {

// A missing name or a value that is not a string leaves the setting as it was. An empty string is
// taken, so it can replace a default.
void TakeText(const nlohmann::json& from, const char* name, std::string& into)
{
    if (auto it = from.find(name); it != from.end() && it->is_string())
        into = it->get<std::string>();
}

} // namespace

bool NetworkInfos::LoadSettings(std::string_view json)
{
    // With exceptions off, a syntax error yields a discarded value, which is no object and so is
    // refused by the next check.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object())
        return false;
    const auto key = root.find("hashKeyCommand");
    if (key != root.end()) {
        if (!key->is_number_integer())
            return false;
        // Read at 64 bits so that the range can be checked before narrowing: 3000000000 is refused
        // instead of wrapping to a negative key.
        const int64_t value = key->get<int64_t>();
        if (value < INT32_MIN || value > INT32_MAX)
            return false;
        // The key is the one setting that can refuse the file, so it is settled before the texts
        // are taken; a false return has therefore changed nothing.
        Fhash::HASH_KEY_COMMAND = static_cast<int32_t>(value);
    }
    TakeText(root, "logicHost", SERVER_LOGIC_DOMAIN_FINAL);
    TakeText(root, "logicPort", SERVER_LOGIC_PORT_FINAL);
    TakeText(root, "mailHost", SERVER_MAIL_DOMAIN_FINAL);
    TakeText(root, "mailPort", SERVER_MAIL_PORT_FINAL);
    TakeText(root, "cdnHost", CDN_HOST);
    TakeText(root, "applicationId", APPLICATION_ID);
    TakeText(root, "urlShortenerHost", URL_SHORTENER_HOST);
    TakeText(root, "urlShortenerKey", URL_SHORTENER_KEY);
    TakeText(root, "urlShortenerPage", URL_SHORTENER_PAGE);
    TakeText(root, "timeService", DATETIME_3RDPARTY_WEBSERVICE);
    TakeText(root, "timeServiceKey", DATETIME_3RDPARTY_KEY);
    TakeText(root, "textureServer", TEXTURE_SERVER);
    return true;
}

bool NetworkInfos::PointAt(std::string_view serverUrl, std::string_view mailPort)
{
    engine::AddressAllowList::Address address;
    // All refusals come before the first assignment, so a bad address leaves the old servers in
    // place.
    if (!engine::AddressAllowList::Parse(serverUrl, address) || address.scheme != "https" || address.host.empty())
        return false;
    SERVER_LOGIC_DOMAIN_FINAL = address.host;
    SERVER_LOGIC_PORT_FINAL = address.port;
    SERVER_MAIL_DOMAIN_FINAL = address.host;
    // An empty mail port keeps the port already set.
    if (!mailPort.empty())
        SERVER_MAIL_PORT_FINAL = std::string(mailPort);
    CDN_HOST = address.host + ":" + address.port;
    DATETIME_3RDPARTY_WEBSERVICE = "https://" + CDN_HOST;
    return true;
}

std::string NetworkInfos::LogicRoot()
{
    return "https://" + SERVER_LOGIC_DOMAIN_FINAL + ":" + SERVER_LOGIC_PORT_FINAL + "/";
}

std::string NetworkInfos::MailRoot()
{
    return "https://" + SERVER_MAIL_DOMAIN_FINAL + ":" + SERVER_MAIL_PORT_FINAL + "/";
}

std::string NetworkInfos::CdnRoot()
{
    return "https://" + CDN_HOST + "/";
}
