/*
 * Drives the support screen, its mail and help-centre links and the in-game web view, with
 * headless platform classes recording what would have been opened or loaded. The fixture fills one
 * KSystem and the global device settings with known values, and each test compares the resulting
 * links, screen state or web view with them. Mail links are read back from the URL opener, web
 * pages from the view that the Webview component holds. The device settings and the mail body are
 * global, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceSettings.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/services/AdsManager.h"
#include "game/ui/CustomerSupport.h"
#include "game/ui/GuiWebview.h"
#include "game/ui/Webview.h"
#include "platform/browser/UrlOpener.h"
#include "platform/webview/WebView.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

class Support : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mail body is a static that is kept once built, so text left by an earlier test would
        // be reused here with the wrong device and id.
        CustomerSupport::mailbody.clear();
        // Copied before the edits below, since TearDown writes this copy back into the global
        // settings.
        device = engine::Device::Current();
        engine::DeviceSettings& d = engine::Device::Current();
        d.deviceModel = "Pixel & Co";
        d.operatingSystem = "Android 14";
        d.systemLanguage = "English";
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        // The "=" here and the "&" in the device model are characters that would break a query
        // string unless escaped.
        system->userData.udid = "dev=1";
        system->userData.langUse = 1;
        system->countryAutoDetect = "US";
        system->buildVersionStr = "1.2.3";
        system->adsManager = ui.world.CreateObject("Ads")->AddComponent<AdsManager>();
        system->webView = ui.world.CreateObject("WebViewHost");
        webview = system->webView->AddComponent<Webview>();
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT too, so a test that stops early still leaves the globals
        // clean for the next one.
        engine::Device::Current() = device;
        CustomerSupport::mailbody.clear();
    }

    engine::DeviceSettings device;
    UiTestWorld ui;
    KSystem* system = nullptr;
    Webview* webview = nullptr;
    // Declared before the scope that refers to it: members are destroyed in reverse order, so the
    // scope ends while the opener still exists.
    platform::HeadlessUrlOpener opener;
    platform::ScopedUrlOpener openerScope{opener};
};

TEST_F(Support, TheMailLinkCarriesTheEscapedSubjectAndBody)
{
    const std::string id = "Id :dev=1\r\n";
    CustomerSupport::SendMailToCS(CustomerSupport::subject_contact_us);
    const std::string body = "\r\n\r\n\r\n---------------------------------\r\nId :dev=1\r\nDevice: Pixel & Co\r\n"
                             "OS Version: Android 14\r\nLang :English\r\nGame Lang :" +
                             std::string(KSystem::LangMemberName(1)) +
                             "\r\nCountry :US\r\nVersion: 1.2.3\r\n----------DO NOT DELETE----------\r\n";
    EXPECT_EQ(CustomerSupport::mailbody, body);
    EXPECT_EQ(opener.lastUrl(), "mailto:support@standpoint.games?subject=%5BKX%5D%5BCS%5D%20Need%20Support&body=" +
                                    KUtil::MyEscapeURL(body));
    // Spelled out by hand because the check above calls KUtil::MyEscapeURL itself and would also
    // pass if that function escaped wrongly. ": " becomes %3A%20, "&" becomes %26 and the line
    // break %0D%0A.
    EXPECT_NE(opener.lastUrl().find("Device%3A%20Pixel%20%26%20Co%0D%0A"), std::string::npos);

    // The body is built once per run.
    engine::Device::Current().deviceModel = "Other";
    CustomerSupport::SendMailToCS(CustomerSupport::subject_contact_us);
    EXPECT_EQ(CustomerSupport::mailbody, body);
}

TEST_F(Support, TheHelpCentreLinkEncodesEveryValue)
{
    // Left unescaped, this country would end its own value at the "&" and add a separate admin
    // parameter. The link must carry it as US%26admin%3D1.
    system->countryAutoDetect = "US&admin=1";
    const std::string link = CustomerSupport::HelpCentreLink();
    EXPECT_EQ(link, "https://help.standpoint.games/home?to=support%40standpoint.games"
                    "&subject=%5BKX%5D%20Need%20Support"
                    "&id=Id%20%3A%20dev%3D1"
                    "&device=Device%3A%20Pixel%20%26%20Co"
                    "&osVersion=OS%20Version%3A%20Android%2014"
                    "&lang=Lang%20%3AEnglish"
                    "&gameLang=Game%20Lang%20%3A" +
                        std::string(KSystem::LangMemberName(1)) +
                        "&country=Country%20%3AUS%26admin%3D1"
                        "&version=Version%3A%201.2.3");
    // A paying player's help page has the contact subject.
    system->purchasedCount = 1;
    // Unlike the mail body, the link is built anew on each call, so the purchase shows at once.
    // The closing "&" in the searched text pins the end of the subject.
    EXPECT_NE(CustomerSupport::HelpCentreLink().find("&subject=%5BKX%5D%5BCS%5D%20Need%20Support&"), std::string::npos);
}

TEST_F(Support, TheHelpCentreOpensInTheWebViewOnlyWithANetwork)
{
    auto* support = ui.gui->lazyScreen<CustomerSupport>(LazyScreen::customerSupport);
    ASSERT_NE(support, nullptr);
    support->Show();
    EXPECT_FALSE(support->btnContactUs->activeSelf()); // a free player
    EXPECT_TRUE(support->btnHelpCentre->activeSelf());

    system->isNetworkAvailable(false);
    support->HelpCentreOnclick();
    // Offline, the click ends in a message box, and no web view may have been made.
    EXPECT_EQ(KMessageBox::instance()->shownCaption, KUtil::GetString(5230));
    EXPECT_TRUE(platform::HeadlessWebView::Live().empty());

    system->isNetworkAvailable(true);
    engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
    // Confirms the online state before the click, so a missing view below can't come from the
    // network setup.
    ASSERT_TRUE(system->isNetworkAvailable());
    support->HelpCentreOnclick();
    auto* view = dynamic_cast<platform::HeadlessWebView*>(webview->webView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->url, CustomerSupport::HelpCentreLink());
    EXPECT_EQ(view->left, 5);
    EXPECT_EQ(view->top, 70);
    EXPECT_TRUE(view->visible);
}

TEST_F(Support, TheWebViewLoadsWithSpacesEncodedAndIsMadeAgainAfterAHide)
{
    webview->ShowWebView("https://example.org/a page?q=x y", 1, 2, 3, 4);
    auto* first = dynamic_cast<platform::HeadlessWebView*>(webview->webView());
    ASSERT_NE(first, nullptr);
    // Spaces turn into %20 in the path and the query alike, while the address's own separators
    // stay as they are.
    EXPECT_EQ(first->url, "https://example.org/a%20page?q=x%20y");
    EXPECT_FALSE(first->transparent);
    first->FireLoaded();
    ASSERT_EQ(first->scripts.size(), 1u);
    // A message posted by the page ends up in userAgentReport unchanged.
    first->FireMessage("ua=Headless/1.0");
    EXPECT_EQ(webview->userAgentReport, "ua=Headless/1.0");

    // The counter is static and includes views made by earlier tests, so only its growth is
    // compared.
    const int made = platform::HeadlessWebView::createdCount;
    auto* frame = ui.gui->lazyScreen<GuiWebview>(LazyScreen::guiWebview);
    ASSERT_NE(frame, nullptr);
    frame->OnCloseClick();
    EXPECT_EQ(webview->webView(), nullptr);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    frame->Show("https://example.org/b", 5, 70, 5, 5);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_EQ(platform::HeadlessWebView::createdCount, made + 1);
    auto* second = dynamic_cast<platform::HeadlessWebView*>(webview->webView());
    ASSERT_NE(second, nullptr);
    // The new view's load list holds just the second address, nothing carried over from the closed
    // one.
    EXPECT_EQ(second->loaded, (std::vector<std::string>{"https://example.org/b"}));

    // An empty address frames nothing.
    frame->OnCloseClick();
    frame->Show("", 0, 0, 0, 0);
    auto* third = dynamic_cast<platform::HeadlessWebView*>(webview->webView());
    // A view is still created for an empty address; it just loads nothing.
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->loaded.empty());
}

} // namespace
