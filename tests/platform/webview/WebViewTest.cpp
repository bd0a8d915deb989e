/*
 * Checks that the headless web view records what is asked of it and that its Fire calls reach the
 * callbacks given to Init, with the loaded address passed on to started and loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/webview/WebView.h"

TEST(HeadlessWebView, RecordsWhatTheGameAsksAndPlaysThePagesPart)
{
    // The counter belongs to the class and not to one view, so it is compared with its earlier
    // value rather than with 1.
    const int before = platform::HeadlessWebView::createdCount;
    std::unique_ptr<platform::IWebView> view = platform::WebViews::Create();
    auto* headless = dynamic_cast<platform::HeadlessWebView*>(view.get());
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(platform::HeadlessWebView::createdCount, before + 1);
    EXPECT_EQ(platform::HeadlessWebView::Live().back(), headless);

    std::vector<std::string> events;
    platform::WebViewCallbacks callbacks;
    callbacks.onMessage = [&](const std::string& m) { events.push_back("message " + m); };
    callbacks.onError = [&](const std::string& e) { events.push_back("error " + e); };
    callbacks.onStarted = [&](const std::string& u) { events.push_back("started " + u); };
    callbacks.onLoaded = [&](const std::string& u) { events.push_back("loaded " + u); };
    view->Init(callbacks, false, "");
    view->SetMargins(5, 70, 5, 5);
    view->SetVisibility(true);
    view->Load("https://example.org/");
    view->EvaluateJS("1+1");
    headless->FireStarted();
    headless->FireLoaded();
    headless->FireMessage("hi");
    headless->FireError("404");
    EXPECT_EQ(headless->top, 70);
    EXPECT_TRUE(headless->visible);
    EXPECT_EQ(headless->scripts, (std::vector<std::string>{"1+1"}));
    // Exactly four events, one per Fire call: Load and EvaluateJS announce nothing by themselves.
    EXPECT_EQ(events, (std::vector<std::string>{"started https://example.org/", "loaded https://example.org/",
                                                "message hi", "error 404"}));
    view.reset();
    // The view is destroyed by now, so its old address is only compared, never followed.
    for (auto* live : platform::HeadlessWebView::Live())
        EXPECT_NE(live, headless);
}
