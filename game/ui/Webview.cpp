/*
 * Shows a web page through a native view that is created on demand and dropped on hiding.
 * ShowWebView stores the address and margins and calls OnInit, which makes sure a view exists,
 * installs the callbacks and loads the page. After a load, a script runs in the page, and its
 * reply arrives through onMessage.
 */
#include "game/ui/Webview.h"

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "platform/webview/WebView.h"

// Defined here because the header merely forward-declares IWebView, and destroying the unique_ptr
// needs the full type.
Webview::~Webview() = default;

Webview* Webview::OfSystem()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    if (engine::GameObject* go = system->webView.Get()) {
        if (Webview* view = go->GetComponent<Webview>())
            return view;
    }
    return system->GetComponent<Webview>();
}

// Does nothing while a native view exists, so OnFirstFrame and OnInit can call it in either order
// without making a second one.
void Webview::CreateView()
{
    if (native_)
        return;
    if (engine::World* w = world())
        object_ = w->CreateObject("WebViewObject");
    native_ = platform::WebViews::Create();
}

void Webview::OnFirstFrame()
{
    CreateView();
}

void Webview::OnDestroyed()
{
    HideWebView();
}

void Webview::ShowWebView(const std::string& address, int32_t l, int32_t t, int32_t r, int32_t b)
{
    url = address;
    left = l;
    top = t;
    right = r;
    bottom = b;
    OnInit();
}

void Webview::OnInit()
{
    CreateView();
    if (!native_ || url.empty())
        return;
    platform::IWebView* view = native_.get();
    platform::WebViewCallbacks callbacks;
    callbacks.onMessage = [this](const std::string& message) {
        CDebug::Log("web view message: " + message);
        // Searching backwards from position 0 matches just the start of the message, so "ua="
        // further inside is ignored.
        if (message.rfind("ua=", 0) == 0)
            userAgentReport = message;
    };
    callbacks.onError = [](const std::string& error) { CDebug::Log("web view error: " + error); };
    callbacks.onStarted = [](const std::string& page) { CDebug::Log("web view started: " + page); };
    callbacks.onLoaded = [view](const std::string&) { view->EvaluateJS(kUserAgentScript); };
    view->Init(std::move(callbacks), false, {});
    view->SetMargins(left, top, right, bottom);
    view->SetVisibility(true);
    std::string address;
    address.reserve(url.size());
    for (char c : url) {
        if (c == ' ')
            address += "%20";
        else
            address += c;
    }
    view->Load(address);
}

void Webview::HideWebView()
{
    native_.reset();
    if (engine::GameObject* go = object_.Get())
        engine::Component::Destroy(go);
    object_.Reset();
}

SP_REGISTER_COMPONENT(Webview, "Webview");
