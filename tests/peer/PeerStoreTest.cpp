/*
 * Checks that what one PeerStore writes is there for another opened later on the same database
 * file, and that single-use operations stay used. The first store fills the file and is destroyed,
 * then the second reads it back, adds to it and deletes the profile.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "peer/PeerStore.h"

namespace {

TEST(PeerStore, KeepsProfilesInvitationsCodesAndMailsAcrossRuns)
{
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("standpoint-peer-store-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    // Quotes and a statement separator in the name show that it is stored and matched as plain
    // data.
    const std::string quoted = "o'brien\"; DROP TABLE profiles; --";
    {
        // The inner scope ends this store before the file is opened again.
        peer::PeerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(file.string(), error)) << error;
        EXPECT_TRUE(store.SaveProfile(quoted, {{1, 2, 3}, 12, 34, 56}));
        EXPECT_TRUE(store.SaveProfile(quoted, {{4, 5}, 13, 35, 57})); // replaces
        EXPECT_TRUE(store.AddInvite("inviter"));
        EXPECT_TRUE(store.Redeem("code"));
        EXPECT_FALSE(store.Redeem("code"));
        EXPECT_TRUE(store.AddMail("words#Level: 1"));
    }
    peer::PeerStore again;
    std::string error;
    ASSERT_TRUE(again.Open(file.string(), error)) << error;
    const std::optional<peer::PeerStore::Profile> copy = again.LoadProfile(quoted);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->blob, (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(copy->level, 13);
    EXPECT_EQ(copy->gold, 35);
    EXPECT_EQ(copy->cash, 57);
    EXPECT_FALSE(again.LoadProfile("o'brien").has_value());
    EXPECT_FALSE(again.Redeem("code"));
    EXPECT_TRUE(again.AddInvite("inviter"));
    // One invitation from the first store and one from this one make 2; taking them resets the
    // count to 0.
    EXPECT_EQ(again.TakeNewFriends("inviter"), 2);
    EXPECT_EQ(again.TakeNewFriends("inviter"), 0);
    EXPECT_EQ(again.Mails(), (std::vector<std::string>{"words#Level: 1"}));
    EXPECT_TRUE(again.DeleteProfile(quoted));
    EXPECT_FALSE(again.DeleteProfile(quoted));
    std::filesystem::remove(file);
}

} // namespace
