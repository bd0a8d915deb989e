/*
 * URLs given to the static opener go to whichever opener is installed, which records them in call
 * order with their kind; the installation ends with its scope.
 */
#include <gtest/gtest.h>

#include "platform/browser/UrlOpener.h"

using namespace platform;

TEST(UrlOpener, HeadlessRecordsAndClassifiesWithoutLaunching)
{
    HeadlessUrlOpener opener;
    ScopedUrlOpener scoped(opener);
    UrlOpener::OpenURL("https://example.org/page");
    UrlOpener::OpenURL("mailto:support@example.org?subject=Hi");
    UrlOpener::OpenURL("market://details?id=com.x");
    UrlOpener::OpenURL("fb://share?picture=x");
    ASSERT_EQ(opener.opened().size(), 4u);
    EXPECT_EQ(opener.opened()[0].kind, UrlKind::Web);
    EXPECT_EQ(opener.opened()[1].kind, UrlKind::Mail);
    EXPECT_EQ(opener.opened()[2].kind, UrlKind::Store);
    EXPECT_EQ(opener.opened()[3].kind, UrlKind::DeepLink);
    EXPECT_EQ(opener.lastUrl(), "fb://share?picture=x");
    // The scheme counts whatever its case.
    EXPECT_EQ(ClassifyUrl("HTTPS://X"), UrlKind::Web);
}

TEST(UrlOpener, ScopeRestoresTheBuiltInOpener)
{
    {
        // Declared before the scope and so destroyed after it: the installed opener must outlive
        // its installation.
        HeadlessUrlOpener opener;
        ScopedUrlOpener scoped(opener);
        EXPECT_EQ(&UrlOpener::Current(), &opener);
    }
    EXPECT_EQ(&UrlOpener::Current(), &UrlOpener::Headless());
}
