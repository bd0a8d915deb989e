/*
 * Makes web views through a replaceable maker and tracks the headless ones in a shared list, which
 * their constructor and destructor keep up to date. Init stores the call-backs; Load only records
 * the address, and the page's events come when a Fire method is called.
 */
#include "platform/webview/WebView.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace platform {

namespace {

std::vector<HeadlessWebView*>& LiveViews()
{
    // Built on first use, so a view constructed during static initialisation still finds a ready
    // list.
    static std::vector<HeadlessWebView*> views;
    return views;
}

WebViews::Maker& CurrentMaker()
{
    static WebViews::Maker maker;
    return maker;
}

} // namespace

int HeadlessWebView::createdCount = 0;

HeadlessWebView::HeadlessWebView()
{
    ++createdCount;
    LiveViews().push_back(this);
}

HeadlessWebView::~HeadlessWebView()
{
    auto& views = LiveViews();
    // Removal keeps the others in order, so the list stays oldest first.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

const std::vector<HeadlessWebView*>& HeadlessWebView::Live()
{
    // This is the list itself: making or destroying a headless view while looping over it
    // invalidates the iterators.
    return LiveViews();
}

void HeadlessWebView::Init(WebViewCallbacks callbacks, bool isTransparent, std::string agent)
{
    callbacks_ = std::move(callbacks);
    transparent = isTransparent;
    userAgent = std::move(agent);
    initialised = true;
}

void HeadlessWebView::SetMargins(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

void HeadlessWebView::SetVisibility(bool value)
{
    visible = value;
}

void HeadlessWebView::Load(std::string_view address)
{
    url = std::string(address);
    loaded.push_back(url);
    engine::Log::Info("web view: load {}", url);
}

void HeadlessWebView::EvaluateJS(std::string_view script)
{
    scripts.emplace_back(script);
}

void HeadlessWebView::FireMessage(const std::string& message) const
{
    // Calling an empty std::function throws; before Init this does nothing.
    if (callbacks_.onMessage)
        callbacks_.onMessage(message);
}

void HeadlessWebView::FireError(const std::string& error) const
{
    if (callbacks_.onError)
        callbacks_.onError(error);
}

void HeadlessWebView::FireStarted() const
{
    if (callbacks_.onStarted)
        callbacks_.onStarted(url);
}

void HeadlessWebView::FireLoaded() const
{
    if (callbacks_.onLoaded)
        callbacks_.onLoaded(url);
}

std::unique_ptr<IWebView> WebViews::Create()
{
    // An empty maker tests false.
    if (const Maker& maker = CurrentMaker())
        return maker();
    return std::make_unique<HeadlessWebView>();
}

void WebViews::SetMaker(Maker maker)
{
    CurrentMaker() = std::move(maker);
}

} // namespace platform
