/*
 * Static phone queries and the current movie player answer from whatever a scoped override has
 * installed, and the phone settings fall back to their defaults when the scope ends.
 */
#include <gtest/gtest.h>

#include "platform/movie/MoviePlayer.h"
#include "platform/phone/PhoneInfo.h"

using namespace platform;

TEST(Phone, SettingsAreScopedAndPackagesMatchExactly)
{
    EXPECT_FALSE(Phone::IsPackageInstalled("com.facebook.katana")); // headless: no other apps
    {
        PhoneSettings settings;
        settings.installedPackages = {"com.facebook.katana"};
        settings.memory.availMem = 100;
        settings.memory.lowMemory = true;
        ScopedPhoneOverride scoped(settings);
        EXPECT_TRUE(Phone::IsPackageInstalled("com.facebook.katana"));
        // A prefix of the installed name, which a looser match would wrongly accept.
        EXPECT_FALSE(Phone::IsPackageInstalled("com.facebook"));
        EXPECT_EQ(Phone::GetMemoryInfo().availMem, 100);
        EXPECT_TRUE(Phone::GetMemoryInfo().lowMemory);
    }
    EXPECT_FALSE(Phone::IsPackageInstalled("com.facebook.katana"));
    EXPECT_FALSE(Phone::GetMemoryInfo().lowMemory);
}

TEST(MoviePlayer, HeadlessRecordsTheMovie)
{
    HeadlessMoviePlayer player;
    ScopedMoviePlayer scoped(player);
    // The headless player reports success and keeps the path and mode as they were passed.
    EXPECT_TRUE(MoviePlayer::Current().PlayFullScreenMovie("Movie/Logo.mp4", MovieControlMode::CancelOnInput));
    ASSERT_EQ(player.played().size(), 1u);
    EXPECT_EQ(player.played()[0].path, "Movie/Logo.mp4");
    EXPECT_EQ(player.played()[0].mode, MovieControlMode::CancelOnInput);
}
