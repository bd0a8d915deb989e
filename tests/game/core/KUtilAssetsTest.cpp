/*
 * Exercises the KUtil helpers, from plain text and number conversions to lookups that depend on
 * tables, a profile, sprite atlases, the screen or the phone. Much of that input is process-wide
 * state, so tests install scoped overrides or put the old values back before they end. The fixture
 * creates the system and the screen manager on demand, because some helpers answer differently
 * while no system is running. The share test goes through the whole chain: a routine waits for a
 * frame, captures it, writes a PNG and then opens an address or asks a question.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/math/Color.h"
#include "engine/random/SystemRandom.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/UISprite.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"
#include "platform/phone/PhoneInfo.h"
#include "platform/screen/Png.h"
#include "platform/screen/ScreenCapture.h"
#include "SourcePaths.h"

namespace {

// The helpers' tables from the fixture; a running system (its profile) and a screen manager (its
// atlases) where a test makes them.
class KUtilAssetsTest : public ::testing::Test
{
protected:
    // The content root is a member and so already in place here; dropping loaded tables makes the
    // next lookup read this fixture's rows instead of ones kept from an earlier test.
    void SetUp() override { ConfigManager::instance().UnloadAllSlots(); }
    void TearDown() override
    {
        // Speeds, downloaded skins and tables are static and outlive the fixture, so they are
        // emptied by hand or they would leak into the next test.
        KUtil::velocityParam() = {};
        BundleUtil::allSkinFromCDN.clear();
        ConfigManager::instance().UnloadAllSlots();
    }
    // Created on first use, because some expectations need the time before a system exists:
    // GetLevelItem(3) gives the default level until this has run. Later calls hand back the same
    // object.
    KSystem& System()
    {
        if (!system) {
            system = world.CreateObject("KSystem")->AddComponent<KSystem>();
            system->enabled(false);
        }
        return *system;
    }
    GuiManager& Gui()
    {
        if (!gui) {
            gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
            gui->enabled(false);
            GuiManager::Existing(); // the running screen manager, as the start-up scene's is
        }
        return *gui;
    }
    engine::ScopedContentRoot root{SP_FIXTURES_DIR "/kutil_assets"};
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    // Declared after the content root and the store override, so it is destroyed before them and
    // its components never outlive what they read from. The two pointers below are borrowed from
    // it.
    engine::World world;
    KSystem* system = nullptr;
    GuiManager* gui = nullptr;
};

// Atlas manifests by file name, as a bundle holds them.
class AtlasManifests : public engine::IResourceProvider
{
public:
    // Matches the exact file name that Add used as its key; an unknown name gives an empty
    // optional, so the resource search can report it as not found.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        auto it = manifests.find(std::string(fileName));
        // The optional is spelled out because nullopt and a plain string have no common type for
        // the conditional.
        return it == manifests.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // An atlas of 8-pixel sprites under `name`, loadable by that path.
    void Add(const std::string& name, const std::vector<std::string>& sprites)
    {
        nlohmann::json manifest = {{"name", name}, {"texture", name}, {"width", 64}, {"height", 64}};
        nlohmann::json list = nlohmann::json::array();
        // The sprites share one rectangle; the searches under test go by name, so their place in
        // the texture does not matter.
        for (const std::string& s : sprites)
            list.push_back({{"name", s}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}});
        manifest["sprites"] = list;
        manifests[name] = manifest.dump();
    }
    std::map<std::string, std::string> manifests;
};

// Builds an atlas straight from a manifest, without a resource provider, so a path lookup cannot
// find it; it serves as a downloaded skin. A manifest that fails to parse records a test failure
// and gives null instead of stopping the test.
std::shared_ptr<const engine::Atlas> AtlasWith(const std::string& name, std::vector<std::string> sprites)
{
    nlohmann::json manifest = {{"name", name}, {"texture", name}, {"width", 64}, {"height", 64}};
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& s : sprites)
        list.push_back({{"name", s}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}});
    manifest["sprites"] = list;
    std::string error;
    auto atlas = engine::Atlas::FromJson(manifest, name, error);
    EXPECT_TRUE(atlas) << error;
    return atlas ? std::make_shared<const engine::Atlas>(std::move(*atlas)) : nullptr;
}

} // namespace

TEST(KUtilConversions, RewardIdDecode)
{
    struct Case
    {
        int id;
        int kind, item, value;
        bool accepted;
    };
    // The expected parts follow the decimal digits: for 20512, 20512 / 10000 = 2 stands for kind
    // 200, 20512 / 100 % 100 = 5 is the item and 20512 % 100 = 12 the value.
    const Case cases[] = {
        {20512, 200, 5, 12, true},  // a sold gun skin: gun 5, skin 12
        {10512, 100, 5, 12, true},  // an earned gun skin: the event's one decoder knows all four kinds
        {30700, 300, 7, 0, true},   // gloves
        {40101, 400, 1, 1, true},   // gun pieces
        {50101, 500, 1, 1, false},  {9999, 0, 99, 99, false},
        {0, 0, 0, 0, false},        {-20512, -200, -5, -12, false}, // truncating toward zero
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the three outputs are written even for a refused id: 50101
        // returns false but still yields 500, 1 and 1.
        int kind = -1, item = -1, value = -1;
        EXPECT_EQ(KUtil::ConvertNumberToRewardDetail(c.id, kind, item, value), c.accepted) << c.id;
        EXPECT_EQ(kind, c.kind) << c.id;
        EXPECT_EQ(item, c.item) << c.id;
        EXPECT_EQ(value, c.value) << c.id;
    }
}

TEST(KUtilConversions, ListForms)
{
    const std::vector<std::string> ab = {"a", "b"};
    const std::vector<std::string> none;
    EXPECT_EQ(KUtil::List2String(&ab), "a;b;");
    EXPECT_EQ(KUtil::List2String(&none), "");
    EXPECT_EQ(KUtil::List2String(nullptr), "");

    // List2String ends each element with a semicolon, so splitting has to drop empty pieces;
    // otherwise "a;b;" would come back with a third, empty element.
    const std::pair<const char*, std::vector<std::string>> splits[] = {
        {"a;;b;", {"a", "b"}}, {"", {}}, {";;", {}}, {"x", {"x"}}, {"a b;c", {"a b", "c"}},
    };
    for (const auto& [text, list] : splits)
        EXPECT_EQ(KUtil::String2List(text), list) << text;

    const std::vector<std::string> roundTrip = {"AK47_Gold", "M4", "x y"};
    // The round trip holds for elements that are not empty and contain no semicolon; spaces inside
    // an element survive.
    EXPECT_EQ(KUtil::String2List(KUtil::List2String(&roundTrip)), roundTrip);

    EXPECT_FALSE(KUtil::ConvertListStringToArray(nullptr));
    EXPECT_FALSE(KUtil::ConvertListStringToArray(&none)); // empty list: nothing
    EXPECT_EQ(*KUtil::ConvertListStringToArray(&ab), ab);
    EXPECT_FALSE(KUtil::ConvertArrayStringToList(nullptr));
    EXPECT_EQ(*KUtil::ConvertArrayStringToList(&none), none); // empty array: an empty list
    // Null becomes an empty list here, whereas ConvertArrayStringToList above returns nothing for
    // it, so callers of the two need different checks.
    EXPECT_TRUE(KUtil::ArrayIntToList(nullptr).empty());
    const std::vector<int> ints = {3, 1, 2};
    EXPECT_EQ(KUtil::ArrayIntToList(&ints), ints);
    EXPECT_TRUE(KUtil::ArrayStringToList(nullptr).empty());
}

TEST(KUtilConversions, Base64BothWays)
{
    // "f", "fo" and "foo" cover the three possible remainders: two padding signs, one and none.
    // The last string is built with an explicit length because it contains a zero byte, at which a
    // plain literal would be cut.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"h\xC3\xA9llo", "aMOpbGxv"}, // UTF-8 bytes
        {std::string("\xFF\x00\x10", 3), "/wAQ"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(KUtil::GetBase64Encode(text), encoded);
        EXPECT_EQ(KUtil::GetBase64Decode(encoded), text) << encoded;
    }
    // Malformed input is not a crash: what is well formed before the fault is kept.
    EXPECT_EQ(KUtil::GetBase64Decode("Zm9v!!"), "foo");
}

TEST(KUtilConversions, UrlEscapingWritesSpacesAsPercent20)
{
    // Escaping works on bytes, not characters, which is why the two bytes of é become two percent
    // groups. Slashes are escaped as well, so a whole file path can travel as one query value.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"}, // a real plus stays distinguishable from a space
        {"/data/2024-01-01-120000.png", "%2Fdata%2F2024-01-01-120000.png"},
        {"#Standpoint", "%23Standpoint"},
        {"x&y=z?", "x%26y%3Dz%3F"},
        {"Az09*-._", "Az09*-._"},
        {"\xC3\xA9", "%C3%A9"}, // é as its UTF-8 bytes
        {"", ""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(KUtil::MyEscapeURL(text), escaped) << text;
}

TEST(KUtilConversions, BytesSpacesAndColours)
{
    // The highest byte comes first: 258 = 1 * 256 + 2 gives 0, 0, 1, 2.
    EXPECT_EQ(KUtil::IntToBytes(258), (std::vector<uint8_t>{0, 0, 1, 2}));
    EXPECT_EQ(KUtil::IntToBytes(-1), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(KUtil::AntiSpace(" a b\t\nc  d "), "abcd");

    const std::pair<const char*, engine::Color> colours[] = {
        {"#FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"0x00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"80FF0000", {1.0f, 0.0f, 0.0f, 1.0f}}, // the top byte is ignored
        {"zz", {0.0f, 0.0f, 0.0f, 1.0f}},       // unreadable: black, no failure
    };
    for (const auto& [hex, colour] : colours)
        EXPECT_EQ(KUtil::HexToColor(hex), colour) << hex;
}

TEST(KUtilConversions, NamesForAnalyticsAndTheStore)
{
    EXPECT_EQ(KUtil::GetFBTrackingItemGroup(20), "Grenades");
    EXPECT_EQ(KUtil::GetFBTrackingItemGroup(21), "AIDKits");
    EXPECT_EQ(KUtil::GetFBTrackingItemGroup(12), "Boost");
    // For groups 20 and 21 the passed name is ignored and the amount goes into the result; for
    // group 12 it is the other way round.
    EXPECT_EQ(KUtil::GetFBTrackingItemName(21, "x", 5), "AIDKitsPack5");
    EXPECT_EQ(KUtil::GetFBTrackingItemName(20, "x", 3), "GrenadesPack3");
    EXPECT_EQ(KUtil::GetFBTrackingItemName(12, "DoubleGold", 3), "DoubleGold");
    EXPECT_EQ(KUtil::getMissionDifficulty(1), "Easy");
    EXPECT_EQ(KUtil::getMissionDifficulty(2), "Medium");
    // Difficulty 0 ends up as "Hard", so an unset value is not reported as the easiest.
    EXPECT_EQ(KUtil::getMissionDifficulty(0), "Hard");
    EXPECT_EQ(KUtil::CurrentPlatformToString(), "ANDROID");

    const std::string savedId = KUtil::applicationId();
    KUtil::applicationId() = "com.sp.game";
    // Entries are kept when they start with the application id and a dot, and lose that prefix.
    // The bare id has nothing after it and is dropped like a foreign entry.
    EXPECT_EQ(KUtil::makePurchaseSkuSimple("com.sp.game.gold1;other.x;com.sp.game.pack2"), "gold1;pack2;");
    EXPECT_EQ(KUtil::makePurchaseSkuSimple("other.x;com.sp.game"), "");
    KUtil::applicationId() = savedId;

    // The marker has 14 characters including its dot. The id in the next check has 20, so cutting
    // 14 from its end leaves the first 6, whatever stood there.
    EXPECT_EQ(KUtil::TrimAppleStorePurchaseId("gold1.appleappstore"), "gold1");
    // Containing the marker anywhere is enough: the last 14 characters go.
    EXPECT_EQ(KUtil::TrimAppleStorePurchaseId("x.appleappstore.gold"), "x.appl");
    EXPECT_EQ(KUtil::TrimAppleStorePurchaseId("gold1"), "gold1");
}

TEST(KUtilConversions, SkinAndEffectNames)
{
    // A name of two parts gets the word between them; with one part or three it goes to the end.
    EXPECT_EQ(KUtil::ConvertSkinNameToEffectName("M1911_Gold"), "M1911_effect_Gold");
    EXPECT_EQ(KUtil::ConvertSkinNameToEffectName("M1911"), "M1911_effect");
    EXPECT_EQ(KUtil::ConvertSkinNameToEffectName("A_B_C"), "A_B_C_effect");

    // The bundle layer's materials: AC12 has two.
    EXPECT_EQ(*KUtil::ConvertSkinNameToMaterialName("AC12_Gold"),
              (std::vector<std::string>{"AS50_Diff_Gold", "Mat_EF_AC13_Gold"}));
    EXPECT_FALSE(KUtil::ConvertSkinNameToMaterialName("Crossbow_Gold")); // gun without materials
    // A result needs exactly one gun part and one skin part: no skin, or a further underscore,
    // gives nothing even for a gun that has materials.
    EXPECT_FALSE(KUtil::ConvertSkinNameToMaterialName("AC12"));
    EXPECT_FALSE(KUtil::ConvertSkinNameToMaterialName("AC12_Gold_2"));
}

TEST(KUtilConversions, SocialNetworkAddresses)
{
    // Sizes and type that are not passed leave no parameter behind. The closing redirect=false
    // asks for a JSON answer instead of the picture itself, and DeserializePictureURLString reads
    // the address from that answer.
    EXPECT_EQ(KUtil::GetPictureURL("42", 100), "/42/picture?g&width=100&redirect=false");
    EXPECT_EQ(KUtil::GetPictureURL("7", 50, 60, "square"),
              "/7/picture?g&width=50&height=60&type=square&redirect=false");
    EXPECT_EQ(KUtil::GetPictureURL("7"), "/7/picture?g&redirect=false");

    EXPECT_EQ(KUtil::DeserializePictureURLString(R"({"data":{"url":"https://x/p.jpg","is_silhouette":false}})"),
              "https://x/p.jpg");
    EXPECT_FALSE(KUtil::DeserializePictureURLString(R"({"data":{}})"));
    EXPECT_FALSE(KUtil::DeserializePictureURLString(R"({"error":1})"));
    EXPECT_FALSE(KUtil::DeserializePictureURLString("not json"));

    // The id is the last path segment, without the query, less its final six characters:
    // "12345678_n.jpg" has 14 and keeps 8. A segment of six or fewer leaves an empty id.
    const std::pair<const char*, const char*> avatars[] = {
        {"https://cdn/x/v/12345678_n.jpg?oh=1&oe=2", "12345678"},
        {"https://cdn/x/abcdefg", "a"},
        {"https://cdn/x/abcdef", ""}, // six characters: no id left (was an out-of-range cut)
        {"https://cdn/x/", ""},
        {"no-slash", ""},
        {"https://cdn/x/ab?q=/long/path/segment", ""}, // the query is not part of the path
    };
    for (const auto& [url, id] : avatars)
        EXPECT_EQ(KUtil::ParseUniqueIdFromAvatarUrlFB(url), id) << url;
}

TEST(KUtilConversions, ShareLinkAndScreenHelpers)
{
    // The settings are shared by the whole process; the copy is written back once the links are
    // checked, so other tests see the usual values.
    KUtil::ShareSettings saved = KUtil::shareSettings();
    KUtil::shareSettings().shareDeepLink = "fb://share";
    KUtil::shareSettings().hashtag = "#SP";
    KUtil::shareSettings().storePageAddress = "https://s/x";
    // The second argument adds parts step by step: 0 sends the picture alone, 1 adds the hashtag,
    // and 2 adds the store page too. Values are escaped, so the ampersands between them stay
    // separators.
    EXPECT_EQ(KUtil::BuildShareLink("/d/a b.png", 0), "fb://share?picture=%2Fd%2Fa%20b.png");
    EXPECT_EQ(KUtil::BuildShareLink("/d/a.png", 1), "fb://share?picture=%2Fd%2Fa.png&hashtag=%23SP");
    EXPECT_EQ(KUtil::BuildShareLink("/d/a.png", 2),
              "fb://share?picture=%2Fd%2Fa.png&hashtag=%23SP&href=https%3A%2F%2Fs%2Fx");
    KUtil::shareSettings() = saved;

    engine::DeviceSettings device;
    device.screenWidth = 1280;
    device.screenHeight = 720;
    {
        engine::ScopedDeviceOverride scoped(device);
        // 480 * 720 / 1280 = 270, the height that keeps the screen's shape.
        EXPECT_EQ(KUtil::GetScreenHeightWithRatio(480), 270);
        scoped.settings().screenHeight = 0;
        EXPECT_EQ(KUtil::GetScreenHeightWithRatio(480), 0); // no screen: no division by zero
    }

    platform::PhoneSettings phone;
    phone.installedPackages = {"com.facebook.katana", "com.other"};
    platform::ScopedPhoneOverride scopedPhone(phone);
    EXPECT_TRUE(KUtil::CheckPackageAppIsPresent("com.facebook.katana"));
    // The whole package name has to match; the beginning of an installed one does not count.
    EXPECT_FALSE(KUtil::CheckPackageAppIsPresent("com.facebook"));
}

TEST_F(KUtilAssetsTest, EquipmentPaths)
{
    EXPECT_EQ(KUtil::GetEquipmentSourcePath(1), KDefine::Hat_Equip_Path + "x");
    EXPECT_EQ(KUtil::GetEquipmentSourcePath(4), KDefine::Shield_Equip_Path + "Shield_Riot");
    EXPECT_EQ(KUtil::GetEquipmentSourcePath(7), "");                           // another type
    EXPECT_EQ(KUtil::GetEquipmentSourcePath(99), "");                          // no row
    EXPECT_EQ(KUtil::GetEquipmentSourcePath(9), KDefine::Pumpkin_Equip_Path);  // no row, still pumpkin
    EXPECT_EQ(KUtil::GetEquipmentSourcePath(14), KDefine::Pumpkin_Equip_Path); // row says hat: still pumpkin
}

TEST_F(KUtilAssetsTest, TableLookups)
{
    EXPECT_EQ(*KUtil::ConvertHandSkinNameToMaterialName("Glove_A"), std::vector<std::string>{"Mat_Glove_A"});
    EXPECT_FALSE(KUtil::ConvertHandSkinNameToMaterialName("Glove_Z"));
    EXPECT_EQ(KUtil::GetPathEffByID(1), "Effect/Blood/BloodSplash");
    EXPECT_EQ(KUtil::GetPathEffByID(2), "");

    // Titles: a lone one-off achievement has no number; otherwise skull + stored loops.
    EXPECT_EQ(KUtil::GetNameAchievement(8020, 201, 1), "E:8020");
    EXPECT_EQ(KUtil::GetNameAchievement(8010, 101, 1), "E:8010 1");
    EXPECT_EQ(KUtil::GetNameAchievement(8030, 301, 4), "E:8030 4"); // no running system: no loops
    // Starts the system, so the check without loops has to stand before this line. Title 4 plus 3
    // stored loops then gives 7.
    System().userData.achievementLoopCount[301] = 3;
    // A neighbour with another count: reading the wrong entry would give 9 instead of 7.
    System().userData.achievementLoopCount[302] = 5;
    EXPECT_EQ(KUtil::GetNameAchievement(8030, 301, 4), "E:8030 7");
    EXPECT_EQ(KUtil::GetNameAchievement(8010, 999, 1), "");
}

TEST_F(KUtilAssetsTest, ProfileLevelAndZombieSpeed)
{
    EXPECT_EQ(KUtil::GetLevelItem(3), DataPlayerDefault::Default_LevelGun);
    System().userData.inventory[3] = 7;
    System().userData.inventory[5] = 9;
    EXPECT_EQ(KUtil::GetLevelItem(3), 7);
    // With a system running, a gun missing from the inventory still gets the default level.
    EXPECT_EQ(KUtil::GetLevelItem(4), DataPlayerDefault::Default_LevelGun);

    KUtil::velocityParam() = {.FAST = 3.0f,
                              .NORMAL = 2.0f,
                              .SLOW = 1.0f,
                              .RATE_EASY_FAST = 0.1f,
                              .RATE_EASY_NORMAL = 0.3f,
                              .RATE_NORMAL_FAST = 0.5f,
                              .RATE_NORMAL_NORMAL = 0.2f};
    engine::SystemRandom random;
    engine::ScopedSystemRandomOverride scopedRandom(random);
    struct Case
    {
        int difficulty;
        double draw;
        float speed;
    };
    // The two rates add up. For difficulty 3 fast reaches to 0.5 and normal to 0.5 + 0.2 = 0.7, so
    // 0.6 is normal and 0.71 slow. Bounds are inclusive: at difficulty 1 a draw of 0.1 is still
    // fast.
    const Case cases[] = {
        {1, 0.05, 3.0f}, {1, 0.1, 3.0f},  {1, 0.3, 2.0f}, {1, 0.5, 1.0f},  {2, 0.5, 3.0f},
        {3, 0.6, 2.0f},  {3, 0.71, 1.0f}, {0, 0.0, 3.0f}, {0, 0.01, 1.0f}, // difficulty 0: slow unless the draw is 0
    };
    for (const Case& c : cases) {
        // One scripted draw per call makes the random choice repeatable.
        random.Script({c.draw});
        EXPECT_EQ(KUtil::GetMovingTimeZombie(c.difficulty), c.speed) << c.difficulty << " " << c.draw;
    }
}

TEST_F(KUtilAssetsTest, SpriteAtlasSearch)
{
    auto atlases = std::make_shared<AtlasManifests>();
    atlases->Add("ui1", {"btn"});
    atlases->Add("gun1", {"ak"});
    atlases->Add("gun3", {"apk_skin"});
    atlases->Add("ui5", {"coin"});
    // Providers are registered for the whole process, so this one is removed again at the end of
    // the test.
    engine::Resources::AddProvider(atlases);
    Gui().uiAtlas1 = "ui1";
    Gui().uiAtlasGun1 = "gun1";
    Gui().uiAtlasGun3 = "gun3";
    Gui().uiAtlas5 = "ui5";
    engine::GameObject* go = world.CreateObject("Icon");
    auto* sprite = go->AddComponent<engine::UISprite>();
    // A sprite without an atlas gives a readable name, so a failed search shows up as a mismatch
    // and not as a null access.
    const auto atlasName = [&] { return sprite->atlas() ? sprite->atlas()->name() : std::string("(none)"); };

    // Tilted on purpose: finding the sprite in the gun atlas must also turn the icon back to 0
    // degrees, which could not be seen from an upright start.
    go->transform()->localEulerAngles({0, 0, 30});
    sprite->spriteName("ak");
    EXPECT_TRUE(KUtil::CheckAtlatHaveSprite(*sprite, false));
    EXPECT_EQ(atlasName(), "gun1");
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0.0f, 1e-4f);

    sprite->spriteName("apk_skin");
    EXPECT_FALSE(KUtil::CheckAtlatHaveSprite(*sprite, true)); // the APK skin atlas is skipped
    // A failed search still changes the sprite, leaving it on ui5. Callers have to go by the
    // return value, not by whether an atlas is set.
    EXPECT_EQ(atlasName(), "ui5");
    EXPECT_TRUE(KUtil::CheckAtlatHaveSprite(*sprite, false));
    EXPECT_EQ(atlasName(), "gun3");

    // Not built in: a downloaded skin's own atlas.
    sprite->spriteName("Skin_X");
    EXPECT_FALSE(KUtil::CheckAtlatHaveSprite(*sprite, false));
    auto downloaded = AtlasWith("Skin_X", {"Skin_X"});
    BundleUtil::allSkinFromCDN["Skin_X"] = downloaded;
    EXPECT_TRUE(KUtil::CheckAtlatHaveSprite(*sprite, false));
    // Compares pointers: the sprite shares the downloaded atlas itself and does not get a copy.
    EXPECT_EQ(sprite->atlas(), downloaded);
    engine::Resources::RemoveProvider(atlases.get());
}

TEST_F(KUtilAssetsTest, GloveAtlasSearch)
{
    auto atlases = std::make_shared<AtlasManifests>();
    atlases->Add("gloves", {"Glove_A"});
    engine::Resources::AddProvider(atlases);
    Gui().uiAtlasGloveDefault = "gloves";
    // Built now but unknown to the search until it is put into allSkinFromCDN, so the first look
    // for Glove_Z fails and the second succeeds.
    auto downloaded = AtlasWith("Glove_Z", {"Glove_Z"});
    auto* sprite = world.CreateObject("Glove")->AddComponent<engine::UISprite>();
    sprite->spriteName("Glove_A");
    EXPECT_TRUE(KUtil::CheckAtlasGloveHaveSprite(*sprite));
    ASSERT_NE(sprite->atlas(), nullptr);
    EXPECT_EQ(sprite->atlas()->name(), "gloves");
    sprite->spriteName("Glove_Z");
    EXPECT_FALSE(KUtil::CheckAtlasGloveHaveSprite(*sprite));
    BundleUtil::allSkinFromCDN["Glove_Z"] = downloaded;
    EXPECT_TRUE(KUtil::CheckAtlasGloveHaveSprite(*sprite));
    EXPECT_EQ(sprite->atlas(), downloaded);
    engine::Resources::RemoveProvider(atlases.get());
}

TEST_F(KUtilAssetsTest, SaveLogsReplacesTheFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sp_kutil_savelogs";
    std::filesystem::create_directories(folder);
    engine::DeviceSettings device;
    device.persistentDataPath = folder.string();
    engine::ScopedDeviceOverride scoped(device);
    // The first text is the longer one, so a write that did not empty the file would leave its
    // tail behind "second".
    ASSERT_TRUE(KUtil::SaveLogs("board", "first run, longer text"));
    ASSERT_TRUE(KUtil::SaveLogs("board", "second"));
    std::ifstream file(folder / "board.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "second");
    std::filesystem::remove_all(folder);
}

namespace {
// Adds nothing of its own; a component is needed to start the share routine on.
class Host : public engine::Component
{};
} // namespace

TEST(KUtilScreenshot, ShareWritesThePngAndOpensTheAppOrAsks)
{
    // A fixed time makes the file name predictable: 5 March 2024, 14:07:09 becomes
    // 2024-03-05-140709.png.
    engine::ManualClockSource clock(engine::DateTime::FromCivil(2024, 3, 5, 14, 7, 9));
    engine::World world(&clock);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sp_kutil_share";
    std::filesystem::create_directories(folder);
    engine::DeviceSettings device;
    device.screenWidth = 64;
    // 64 by 36 is 16:9, so a picture 480 wide must come out 480 * 36 / 64 = 270 high.
    device.screenHeight = 36;
    device.persistentDataPath = folder.string();
    engine::ScopedDeviceOverride scopedDevice(device);
    platform::HeadlessScreenCapture capture;
    platform::Image frame(64, 36, 3);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x)
            frame.at(x, y)[0] = 200; // a red screen
    capture.SetFrame(frame);
    platform::ScopedScreenCapture scopedCapture(capture);
    platform::HeadlessUrlOpener opener;
    platform::ScopedUrlOpener scopedOpener(opener);
    platform::PhoneSettings phone;
    phone.installedPackages = {KUtil::shareSettings().appPackageId};
    // Held by pointer so that the test can end the override halfway through and go on with a phone
    // that lacks the app.
    auto scopedPhone = std::make_unique<platform::ScopedPhoneOverride>(phone);

    Host* host = world.CreateObject("Host")->AddComponent<Host>();
    host->StartRoutine(KUtil::ShareScreenshotByNativeApp(1));
    EXPECT_EQ(capture.readCount(), 0); // waits for the frame to be drawn
    world.Step(0.02);
    ASSERT_EQ(capture.readCount(), 1);
    const std::string path = KUtil::lastScreenshotPath();
    EXPECT_EQ(std::filesystem::path(path).filename(), "2024-03-05-140709.png");
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::Image written;
    ASSERT_TRUE(platform::DecodePng(bytes, written));
    EXPECT_EQ(written.width, 480);
    EXPECT_EQ(written.height, 270); // the screen's aspect
    EXPECT_EQ(written.at(240, 135)[0], 200);
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.lastUrl(), KUtil::BuildShareLink(path, 1));

    // Without the app: the message box's question; no leaves the store page closed, yes opens it.
    scopedPhone.reset();
    // "No" goes first, while the count of opened addresses is still 1 from the share above; "yes"
    // then raises it to 2. In the other order the refusal could not be checked against 1.
    for (const bool yes : {false, true}) {
        host->StartRoutine(KUtil::ShareScreenshotByNativeApp(0));
        // The routine waits for a drawn frame before it does its work, so the box appears only
        // after this step.
        world.Step(0.02);
        KMessageBox& box = *KMessageBox::instance();
        ASSERT_TRUE(box.isShowing);
        EXPECT_EQ(box.shownType, KMessageType::Question);
        EXPECT_EQ(box.shownCaption, "You need install facebook app. Go to store?");
        yes ? box.PressYes() : box.PressNo();
        EXPECT_FALSE(box.isShowing);
        EXPECT_EQ(opener.opened().size(), yes ? 2u : 1u) << yes;
    }
    EXPECT_EQ(opener.lastUrl(), KUtil::shareSettings().appStorePage);
    std::filesystem::remove_all(folder);
}

TEST(KUtilScreenshot, ScaleTextureKeepsTheScreenAspectAndTheSource)
{
    engine::DeviceSettings device;
    device.screenWidth = 200;
    device.screenHeight = 100;
    engine::ScopedDeviceOverride scoped(device);
    platform::Image source(2, 2, 3);
    source.at(1, 0)[1] = 255;
    source.at(1, 1)[1] = 255;
    const platform::Image copy = source;
    // Only the width is given. The height follows the screen, 8 * 100 / 200 = 4, and not the
    // square source.
    const platform::Image out = KUtil::ScaleTexture(source, 8);
    ASSERT_TRUE(out.valid());
    EXPECT_EQ(out.width, 8);
    EXPECT_EQ(out.height, 4);
    EXPECT_EQ(out.at(0, 0)[1], 0);   // the left column
    EXPECT_EQ(out.at(7, 3)[1], 255); // the right column
    EXPECT_GT(out.at(4, 1)[1], 0);   // blended in between
    EXPECT_LT(out.at(4, 1)[1], 255);
    // Compared with the copy taken before the call, to show that scaling leaves its input
    // untouched.
    EXPECT_EQ(source.pixels, copy.pixels);
    EXPECT_FALSE(KUtil::ScaleTexture(platform::Image(), 8).valid());
}
