#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace platform {
class IWebView;
}

// Drives the platform's embedded web view from the central game object (KSystem.webView). The
// native view lives on a scene object of its own; hiding destroys it and the next show makes a
// new one, so a page never keeps running behind the map.
class Webview : public engine::Component
{
public:
    Webview() = default;
    Webview(const Webview&) = delete;
    ~Webview() override;

    // The one on the central game object (its webView object first, then its own object), or
    // nullptr without either.
    static Webview* OfSystem();

    // Spaces in the address become "%20".
    void ShowWebView(const std::string& url, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void HideWebView();

    platform::IWebView* webView() const { return native_.get(); }
    engine::GameObject* webViewObject() const { return object_.Get(); }

    std::string url;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The page's answers; they are only logged. `userAgentReport` keeps the last "ua=" message.
    std::string userAgentReport;

    void OnFirstFrame() override;
    void OnDestroyed() override;

    // The script sent when a page has loaded: it reports the browser's user agent back.
    static constexpr const char* kUserAgentScript = "window.game.call('ua=' + navigator.userAgent);";

private:
    void CreateView();
    void OnInit();

    std::unique_ptr<platform::IWebView> native_;
    engine::Ref<engine::GameObject> object_;
};
