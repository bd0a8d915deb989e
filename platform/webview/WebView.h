#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a page tells the game: a message its script sent through the page-to-game channel, a
// load error, the start and the end of a page load (each with the text the view reports: the
// message, the error, or the address).
struct WebViewCallbacks
{
    std::function<void(const std::string& message)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::function<void(const std::string& url)> onStarted;
    std::function<void(const std::string& url)> onLoaded;
};

// An embedded browser view over part of the screen. Margins are screen pixels from each edge.
class IWebView
{
public:
    virtual ~IWebView() = default;
    // An empty user agent keeps the view's own.
    virtual void Init(WebViewCallbacks callbacks, bool transparent, std::string userAgent) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void Load(std::string_view url) = 0;
    virtual void EvaluateJS(std::string_view script) = 0;
};

// The headless view: nothing is drawn or fetched. It records what the game asked of it, and a
// test plays the page's part by firing the call-backs.
class HeadlessWebView final : public IWebView
{
public:
    HeadlessWebView();
    ~HeadlessWebView() override;

    void Init(WebViewCallbacks callbacks, bool transparent, std::string userAgent) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetVisibility(bool visible) override;
    void Load(std::string_view url) override;
    void EvaluateJS(std::string_view script) override;

    // The page's side.
    void FireMessage(const std::string& message) const;
    void FireError(const std::string& error) const;
    void FireStarted() const;
    void FireLoaded() const;

    bool initialised = false;
    bool transparent = true;
    std::string userAgent;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
    std::string url;                  // the last address loaded
    std::vector<std::string> loaded;  // every address loaded, in order
    std::vector<std::string> scripts; // every script evaluated, in order

    // The headless views alive now, oldest first, and how many were ever made (tests).
    static const std::vector<HeadlessWebView*>& Live();
    static int createdCount;

private:
    WebViewCallbacks callbacks_;
};

// Makes the views the game embeds: headless unless the program or a test installs a maker.
class WebViews
{
public:
    using Maker = std::function<std::unique_ptr<IWebView>()>;
    static std::unique_ptr<IWebView> Create();
    // An empty maker restores the headless one.
    static void SetMaker(Maker maker);
};

} // namespace platform
