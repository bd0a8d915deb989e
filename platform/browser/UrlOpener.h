#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The opener the game uses: a headless one unless the program or a test sets another.
class UrlOpener
{
public:
    static IUrlOpener& Current();
    // nullptr restores the built-in headless opener; returns the previous one set (or nullptr).
    static IUrlOpener* SetCurrent(IUrlOpener* opener);
    // The built-in headless opener (what Current() is unless another was set).
    static HeadlessUrlOpener& Headless();
    static void OpenURL(std::string_view url) { Current().OpenURL(url); }
};

// Sets an opener for the lifetime of the object (tests).
class ScopedUrlOpener
{
public:
    explicit ScopedUrlOpener(IUrlOpener& opener) : previous_(UrlOpener::SetCurrent(&opener)) {}
    ~ScopedUrlOpener() { UrlOpener::SetCurrent(previous_); }
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

private:
    IUrlOpener* previous_;
};

} // namespace platform
