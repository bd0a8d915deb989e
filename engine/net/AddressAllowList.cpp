/*
 * Decides whether an address may be contacted by comparing its parsed parts with those of stored
 * prefixes. Add and Allows both go through Parse, so both sides have the same lower-case scheme
 * and host, explicit port and non-empty path. An empty list allows nothing.
 */
#include "engine/net/AddressAllowList.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlTextDeleter
{
    void operator()(char* text) const { curl_free(text); }
};

// False also when the address lacks the part, which Parse uses to detect a user name or password.
// The text belongs to curl and is freed here after copying.
bool GetPart(CURLU* url, CURLUPart part, unsigned flags, std::string& out)
{
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, flags) != CURLUE_OK)
        return false;
    std::unique_ptr<char, CurlTextDeleter> text(raw);
    out = raw ? raw : "";
    return true;
}

std::string Lower(std::string text)
{
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SetReason(std::string* reason, std::string text)
{
    if (reason)
        *reason = std::move(text);
}

} // namespace

AddressAllowList::AddressAllowList(const std::vector<std::string>& prefixes)
{
    // A prefix that Add refuses is dropped without a message, and what it named stays disallowed.
    for (const std::string& prefix : prefixes)
        Add(prefix);
}

bool AddressAllowList::Parse(std::string_view text, Address& out, std::string* reason)
{
    // curl's own parser, so the address checked is the address the transport contacts.
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) {
        SetReason(reason, "out of memory");
        return false;
    }
    const std::string copy(text);
    // A zero byte would end the C string early, and curl would then judge a shorter text than the
    // caller passed. Unknown schemes are let through here so that they get their own reason below.
    if (copy.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        SetReason(reason, "not a valid address");
        return false;
    }
    std::string scheme;
    if (!GetPart(url.get(), CURLUPART_SCHEME, 0, scheme) || (Lower(scheme) != "http" && Lower(scheme) != "https")) {
        SetReason(reason, "only http and https addresses are allowed");
        return false;
    }
    std::string ignored;
    if (GetPart(url.get(), CURLUPART_USER, 0, ignored) || GetPart(url.get(), CURLUPART_PASSWORD, 0, ignored)) {
        SetReason(reason, "addresses with a user name or password are not allowed");
        return false;
    }
    Address address;
    address.scheme = Lower(scheme);
    if (!GetPart(url.get(), CURLUPART_HOST, 0, address.host) || address.host.empty()) {
        SetReason(reason, "the address has no host");
        return false;
    }
    address.host = Lower(address.host);
    if (!GetPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT, address.port) ||
        !GetPart(url.get(), CURLUPART_PATH, 0, address.path)) {
        SetReason(reason, "not a valid address");
        return false;
    }
    if (address.path.empty())
        address.path.push_back('/');
    // Encoded dots and slashes would let a server resolve "..%2F" after the prefix was checked.
    const std::string lowerPath = Lower(address.path);
    // Searched in lower case, so "%2E" is found as well as "%2e".
    for (const char* encoded : {"%2e", "%2f", "%5c"}) {
        if (lowerPath.find(encoded) != std::string::npos) {
            SetReason(reason, "encoded dots or slashes are not allowed in an address path");
            return false;
        }
    }
    // Written only at the end, so a failed parse leaves out untouched.
    out = std::move(address);
    return true;
}

bool AddressAllowList::Add(std::string_view prefix)
{
    Address address;
    if (!Parse(prefix, address))
        return false;
    prefixes_.push_back(std::move(address));
    return true;
}

bool AddressAllowList::Allows(std::string_view url, std::string* reason) const
{
    Address address;
    std::string why;
    if (!Parse(url, address, &why)) {
        SetReason(reason, std::move(why));
        return false;
    }
    for (const Address& prefix : prefixes_) {
        if (prefix.scheme != address.scheme || prefix.host != address.host || prefix.port != address.port)
            continue;
        const std::string& want = prefix.path;
        // A path shorter than the prefix fails here too: "/bundles" does not match "/bundles/".
        // The query string takes no part in the comparison.
        if (address.path.compare(0, want.size(), want) != 0)
            continue;
        // "/bundles" allows "/bundles" and "/bundles/x" but not "/bundlesX".
        if (want.back() == '/' || address.path.size() == want.size() || address.path[want.size()] == '/')
            return true;
    }
    SetReason(reason, "the address is not among the addresses the game may contact");
    return false;
}

} // namespace engine
