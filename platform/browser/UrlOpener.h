#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/CurrentService.h"

namespace platform {

// What kind of address the game asked the phone to open.
enum class UrlKind
{
    Web,      // http: or https: (a web page, a store page on the web)
    Mail,     // mailto:
    Store,    // market: and itms-apps: store pages
    DeepLink, // any other scheme: another app's own link (fb://, ...)
};

// Classifies an address by its scheme (letter case ignored).
UrlKind ClassifyUrl(std::string_view url);

// Opening an address on the phone: a web page in the browser, the store page, a mail link or
// another app's deep link. The game never waits for an answer.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(std::string_view url) = 0;
};

// The headless phone: nothing is launched. Every address is logged and recorded, so a run's
// output and a test both see what the game would have opened.
class HeadlessUrlOpener final : public IUrlOpener
{
public:
    struct Opened
    {
        std::string url;
        UrlKind kind;
    };

    void OpenURL(std::string_view url) override;

    const std::vector<Opened>& opened() const { return opened_; }
    // The last address opened, or an empty text.
    std::string lastUrl() const { return opened_.empty() ? std::string() : opened_.back().url; }
    void Clear() { opened_.clear(); }

private:
    std::vector<Opened> opened_;
};

// The opener the game uses.
class UrlOpener : public CurrentService<IUrlOpener, HeadlessUrlOpener>
{
public:
    static void OpenURL(std::string_view url) { Current().OpenURL(url); }
};

using ScopedUrlOpener = ScopedCurrentService<UrlOpener>;

} // namespace platform
