/*
 * Sorts an address by the text it begins with, then logs it and appends it with its kind to a
 * record that callers read back.
 */
#include "platform/browser/UrlOpener.h"

#include <cctype>

#include "engine/log/Log.h"

namespace platform {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must be given in lower case. The cast matters
        // because std::tolower is undefined for negative values, which bytes above 0x7f become
        // where char is signed.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

std::string_view KindName(UrlKind kind)
{
    switch (kind) {
    case UrlKind::Web:
        return "web page";
    case UrlKind::Mail:
        return "mail link";
    case UrlKind::Store:
        return "store page";
    case UrlKind::DeepLink:
        return "app link";
    }
    return "address";
}

} // namespace

UrlKind ClassifyUrl(std::string_view url)
{
    if (StartsWithNoCase(url, "http:") || StartsWithNoCase(url, "https:"))
        return UrlKind::Web;
    if (StartsWithNoCase(url, "mailto:"))
        return UrlKind::Mail;
    if (StartsWithNoCase(url, "market:") || StartsWithNoCase(url, "itms-apps:") || StartsWithNoCase(url, "itms:"))
        return UrlKind::Store;
    // An empty address, or one without a scheme, ends here too.
    return UrlKind::DeepLink;
}

void HeadlessUrlOpener::OpenURL(std::string_view url)
{
    const UrlKind kind = ClassifyUrl(url);
    engine::Log::Info("Open {}: {}", KindName(kind), url);
    opened_.push_back({std::string(url), kind});
}

} // namespace platform
