// Who the live settings are for (platform, country and user-segment rules, the server popup's
// layout), the game's own A/B groups, smart invites and the texture-pack downloader, over the
// local server peer.
#include <filesystem>
#include <fstream>

#include "engine/random/SystemRandom.h"
#include "game/events/LazyEventController.h"
#include "game/profile/ABTestingManager.h"
#include "game/server/CDNController.h"
#include "game/server/FirebaseABTestMng.h"
#include "game/server/ServerClock.h"
#include "game/server/SmartInvites.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "tests/game/server/LivePeer.h"

namespace {

using Group = ABTestingManager::ABTestingType;

// Checks the targeting rules by writing the profile and the static ServerConfigManager fields
// directly, calling the validator and reading the same fields back. Tests that need an answer load
// a scenario into the local peer, start a request and step the world until a counter, a flag or
// the stored text shows that it is in. The settings are static and the profile is shared by the
// rows of a table, so a looping test puts back what the row before it changed. The system, store,
// peer and world come from LivePeer.
class Segments : public LivePeer
{
protected:
    // Sets the three facts a segment rule is matched against. An empty country means none is
    // detected yet, 0 spent counts as FREE and the amounts above 0 used here count as PAID. The
    // amount replaces the old one: the first table expects no PAID match for 0 right after a row
    // with 4.99.
    void Player(const std::string& country, float spent, bool isNew)
    {
        system->countryAutoDetect = country;
        system->userData.purchasedMoney(spent);
        system->IsNewRegisterUser = isNew;
    }
};

} // namespace

// A rule has exactly four fields split by '*': countries (split by ';'), payment, registration and
// the suffix it grants. "VN;TH*ALL*OLD*_asia" with TH, nothing spent and an old player passes each
// field and gives "_asia". An empty third field, as in "ALL*PAID**_pay", does not restrict, but an
// empty country field matches nobody.
TEST_F(Segments, CountryPaymentAndRegisterRulesAsATable)
{
    struct Case
    {
        const char* rule;
        const char* country;
        float spent;
        bool isNew;
        bool valid;
        // Expected output text, empty for every refused rule.
        const char* suffix;
    };
    const Case cases[] = {
        {"ALL*PAID**_pay", "", 4.99f, false, true, "_pay"},
        {"ALL*PAID**_pay", "VN", 0.0f, false, false, ""},
        {"all*FREE*NEW*_new", "", 0.0f, true, true, "_new"},
        {"VN;TH*ALL*OLD*_asia", "TH", 0.0f, false, true, "_asia"},
        {"VN;TH*ALL*OLD*_asia", "", 0.0f, false, false, ""}, // no country detected yet
        {"VN;TH*ALL*OLD*_asia", "US", 0.0f, false, false, ""},
        {"ALL*ALL*new*_x", "VN", 0.0f, true, false, ""},          // lower case matches nobody
        {"ALL*ALL*_three", "VN", 0.0f, true, false, ""},          // three fields
        {"ALL*ALL*ALL*_five*extra", "VN", 0.0f, true, false, ""}, // five fields
        {"*ALL*ALL*_nocountries", "VN", 0.0f, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Player(c.country, c.spent, c.isNew);
        // Starts with other text, so a refused rule passes only if the call clears the output and
        // does not just leave it alone.
        std::string suffix = "left over";
        EXPECT_EQ(ServerConfigManager::IsValidSegment(c.rule, suffix), c.valid);
        EXPECT_EQ(suffix, c.suffix);
    }
    // ALL is accepted in either case, but a platform name must match exactly: "ANDROID" passes and
    // "android" does not. An empty list means no platform, not every platform.
    const std::pair<const char*, bool> platforms[] = {
        {"ALL", true}, {"all", true}, {"ANDROID", true}, {"android", false}, {"IOS", false}, {"WP", false}, {"", false},
    };
    for (const auto& [list, valid] : platforms)
        EXPECT_EQ(ServerConfigManager::IsValidPlatform(std::string(list)), valid) << list;
    // A list that was never set is refused like an empty one.
    EXPECT_FALSE(ServerConfigManager::IsValidPlatform(std::nullopt));
}

// In the first row the event's country list lets VN in, then "_all" and "_vip" both match and
// "_free" fails because money was spent, so the later match "_vip" stays. In the second row the
// list "VN;TH" already fails on the empty country, so even the ALL rule gives no suffix.
TEST_F(Segments, EnteringTheGameDropsWhatIsNotForThisPlayerAndTheLastValidRuleGivesTheSuffix)
{
    struct Case
    {
        const char* what;
        const char* country;
        bool event;
        bool offer;
        bool popup;
        const char* suffix;
    };
    const Case cases[] = {
        {"a Vietnamese paying player", "VN", true, true, false, "_vip"},
        {"no country yet", "", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Validation switches refused offers and popups off in these same static fields, so each
        // row has to start from reset settings and set its flags again.
        ServerConfigManager::ResetSettings();
        ServerConfigManager::isSpecEventValid = true;
        // An end that never comes leaves the country list as the thing that decides whether the
        // event is open.
        ServerConfigManager::endSpecEvent = engine::DateTime::MaxValue();
        ServerConfigManager::lazyEventForCountries = "VN;TH";
        ServerConfigManager::lazyEventSegmentInfos = {{"ALL*ALL*ALL*_all", "VN*PAID*ALL*_vip", "VN*FREE*ALL*_free"}};
        ServerConfigManager::hasSpecialOfferFromServer = true;
        ServerConfigManager::countriesForOffer = "VN";
        ServerConfigManager::hasSpecialPopupFromServer = true;
        ServerConfigManager::countriesForPopup = "US";
        Player(c.country, 1.0f, false);
        // Needed for each row, because validation does not replace a suffix that is already there.
        system->userData.lazyEventCDNSuffix.clear();
        ServerConfigManager::ValidateAllPackages();
        EXPECT_EQ(LazyEventController::isValidEventTime(), c.event);
        EXPECT_EQ(ServerConfigManager::hasSpecialOfferFromServer, c.offer);
        EXPECT_EQ(ServerConfigManager::hasSpecialPopupFromServer, c.popup);
        EXPECT_EQ(system->userData.lazyEventCDNSuffix, c.suffix);
    }
    // A suffix once chosen is kept.
    system->userData.lazyEventCDNSuffix = "_kept";
    Player("VN", 1.0f, false);
    // With the event switched on again, the rules set in the loop would give this player "_vip";
    // the stored "_kept" has to win over them.
    ServerConfigManager::isSpecEventValid = true;
    ServerConfigManager::ValidateAllPackages();
    EXPECT_EQ(system->userData.lazyEventCDNSuffix, "_kept");
}

// An entry is split by ';': start, end, game number, selling type, platform, countries, payment
// and further fields. The first entry opens game 2 with selling type 3 and the second opens game 4
// with type 1, which gives "3;1;". The types 5 and 7 of the two refused entries must not show up.
TEST_F(Segments, MiniEventSegmentsOpenTheirGamesAndTheSellingTypesFollowInOrder)
{
    // From VN with nothing spent, so the first entry's VN and FREE both match.
    Player("VN", 0.0f, true);
    for (const char* segment : {"01/01/2000;01/01/2100;2;3;ALL;VN;FREE;YES;NONE;_w2",
                                "01/01/2000;01/01/2100;4;1;ANDROID;ALL;ALL;NO;NONE;_w4",
                                "01/01/2000;01/01/2100;1;5;IOS;ALL;ALL;NO;NONE;_w1", "01/01/2000;01/01/2100;3;7"})
        ServerConfigManager::listMonkeyEventSegments.emplace_back(segment);
    ServerConfigManager::ValidateAllPackages();
    EXPECT_TRUE(ServerConfigManager::isMonkeyEventValid);
    EXPECT_FALSE(ServerConfigManager::isMiniGame1Visible); // another platform
    EXPECT_TRUE(ServerConfigManager::isMiniGame2Visible);
    EXPECT_FALSE(ServerConfigManager::isMiniGame3Visible); // too few fields
    EXPECT_TRUE(ServerConfigManager::isMiniGame4Visible);
    EXPECT_EQ(ServerConfigManager::GetSellingTypeOfCurrentMinigame(), "3;1;");
    // The end is the second field of the entry that opened game 2, read as midnight in local time.
    EXPECT_EQ(ServerConfigManager::timeToEndMinigame2,
              engine::DateTime::FromCivil(2100, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Local));
}

TEST(SpecialPopupRules, RectanglesIdsAndColoursFromTheBundlesText)
{
    using Box = SpecialPopupRules::XYWH;
    // Exactly four numbers split by ';' make a box, and quotes around the whole text are allowed.
    // Anything else gives no box instead of a partly filled one.
    const std::pair<const char*, std::optional<Box>> boxes[] = {
        {"10;20;300;40", Box{10, 20, 300, 40}},
        {"\"10;20;300;40\"", Box{10, 20, 300, 40}},
        {"10;20;300;40;5", std::nullopt},
        {"10;20;300", std::nullopt},
        {"10,20,300,40", std::nullopt},
        {"", std::nullopt},
        {"a;b;c;d", std::nullopt},
    };
    for (const auto& [text, box] : boxes)
        EXPECT_EQ(SpecialPopupRules::getXYWH(text), box) << text;

    // The ids come once as a number and once as text with quotes inside it, and both have to be
    // read. Keys left out of the text show the defaults.
    const SpecialPopupRules rules = SpecialPopupRules::FromText(
        R"({"BANNER_XYWH": "0;0;512;256", "TITLE_STRING_ID": 5178, "TITLE_STRING_COLOR": "#FF0000",
            "DES_STRING_XYWH": "1;2;3", "BUTTON_STRING_ID": "\"42\"", "MAX_TIME_DISPLAY_PER_DAY": 2})");
    EXPECT_TRUE(rules.isInited);
    EXPECT_EQ(rules.bannerInfo, (Box{0, 0, 512, 256}));
    EXPECT_EQ(rules.titleStringID, 5178);
    EXPECT_FLOAT_EQ(rules.titleStringColor.r, 1.0f);
    EXPECT_FLOAT_EQ(rules.titleStringColor.g, 0.0f);
    // "1;2;3" has only three numbers, so this box stays empty while the other fields are still
    // read.
    EXPECT_FALSE(rules.desStringInfo.has_value());
    // -1 stands for a string id that the text does not give.
    EXPECT_EQ(rules.desStringID, -1);
    EXPECT_EQ(rules.buttonStringID, 42);
    EXPECT_EQ(rules.maxTimeDisplayPerDay, 2);
    EXPECT_FLOAT_EQ(rules.desStringColor.b, 1.0f) << "white by default";
    // Without a source the object can still be built, and isInited is how a caller tells that it
    // holds no rules.
    EXPECT_FALSE(SpecialPopupRules(nullptr).isInited);
}

// ---- A/B groups ---------------------------------------------------------------------------------

TEST_F(Segments, AbGroupsAskOnlyTheMissingSlotsAndTheServersGroupIsApplied)
{
    // The peer's groups for slots 0, 1 and 2. Only slots the profile lacks may take them: stored
    // "A;NONE;B;" takes just the A for slot 1 and becomes "A;A;B;", though the peer says B for
    // slot 0.
    UseScenario(R"({"abGroups": ["B", "A", "A"]})");
    system->isNetworkAvailable(true);
    struct Case
    {
        const char* what;
        // In this table 7 is a new profile and 5 an old one, for which slot 2 is fixed.
        int32_t newUserVersion;
        const char* stored; // nullptr: nothing stored
        const char* expected;
        // Requests expected for the row. One request covers all the missing slots, so the first
        // row, which lacks three, still asks once.
        int asks;
    };
    const Case cases[] = {
        {"a new profile with nothing stored", 7, nullptr, "B;A;A;", 1},
        {"slot 1 missing", 7, "A;NONE;B;", "A;A;B;", 1},
        {"an old profile: slot 2 is B whatever was stored", 5, "A;NONE;A;", "A;A;B;", 1},
        {"all known: nothing asked", 7, "B;B;A;", "B;B;A;", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system->userData.newUserVersion = c.newUserVersion;
        // The store is shared by the rows, so without this a row with nothing stored would read
        // the groups of the row before.
        store_.DeleteKey(ABTestingManager::KEY_TYPES);
        if (c.stored)
            store_.SetString(ABTestingManager::KEY_TYPES, c.stored);
        // Seen counts from the start of the test, so each row compares the difference.
        const int asked = Seen("105");
        // A new manager has to get its groups from the store or the peer, not from the last row's
        // memory.
        system->userData.abTestingManager = ABTestingManager{};
        system->userData.abTestingManager.Init(false);
        // NONE marks a slot without a group, so the text is complete once the word is gone.
        RunUntil([&] { return system->userData.abTestingManager.GetContentData().find("NONE") == std::string::npos; });
        EXPECT_EQ(Seen("105") - asked, c.asks);
        EXPECT_TRUE(system->userData.abTestingManager.isInit);
        EXPECT_EQ(system->userData.abTestingManager.GetContentData(), c.expected);
        EXPECT_EQ(store_.GetString(ABTestingManager::KEY_TYPES), c.expected);
        // This key holds only groups drawn offline and not yet reported, so groups given by the
        // server must leave nothing under it.
        EXPECT_FALSE(store_.HasKey(ABTestingManager::KEY_TYPES_LOCAL));
    }
}

TEST_F(Segments, OfflineGroupsAreDrawnKeptAsUnreportedAndReportedByTheNextOnlineStart)
{
    // Scripted values count from 0 and rolls from 1, so 41, 6 and 8 become the rolls 42, 7 and 9.
    engine::SystemRandom random(7);
    // Rolls of 1..100: slot 0 rolls 42 (even: A), slot 1 rolls 7 (odd: B), slot 2 rolls 9 (10 or less: A).
    random.Script({41, 6, 8});
    const engine::ScopedSystemRandomOverride scripted(random);
    system->isNetworkAvailable(false);
    system->userData.abTestingManager.Init(true);
    // No frame is stepped before this check: offline, the groups have to be there when Init
    // returns.
    EXPECT_EQ(system->userData.abTestingManager.GetContentData(), "A;B;A;");
    EXPECT_EQ(store_.GetString(ABTestingManager::KEY_TYPES_LOCAL), "A;B;A;");
    EXPECT_EQ(Seen("105"), 0);

    system->isNetworkAvailable(true);
    // A second manager stands for the next start of the game; it shares only the store with the
    // first.
    ABTestingManager later;
    later.Init(false);
    EXPECT_EQ(later.GetContentData(), "A;B;A;") << "kept groups are not drawn again";
    EXPECT_FALSE(store_.HasKey(ABTestingManager::KEY_TYPES_LOCAL));
    // Quotes around a letter are accepted, and a word that is no group gives NONE instead of an
    // error.
    EXPECT_EQ(ABTestingManager::GetTypeFromString("\"B\""), Group::B);
    EXPECT_EQ(ABTestingManager::GetTypeFromString("EDITOR"), Group::NONE);
}

// ---- smart invites ------------------------------------------------------------------------------

TEST_F(Segments, AnInviteRoundTripCountsTheNewFriendsOnceAndSavesThem)
{
    // Counts the notifications. It is declared before the subscription whose callback refers to
    // it, so it is destroyed after it.
    int raised = 0;
    const engine::Subscription subscription = system->NewFriendNotifications.Subscribe([&] { ++raised; });
    system->userData.numOfOtherFriend = 2;
    system->isDataLoadOK = true;
    system->userData.tutorialStep = 1000; // past the first tutorial: the profile may be saved
    // Three friends came through this player's invitation.
    for (int i = 0; i < 3; ++i) {
        // Taken before the request, so the wait below ends on this request's own answer and the
        // registrations go out one at a time.
        const int32_t before = Answers();
        RegisterSmartInviteUser(*system, "inviter-77");
        ASSERT_TRUE(RunUntil([&] { return Answers() > before; }));
    }
    // Asks twice on purpose: the first answer adds three friends to the two set above, giving 5,
    // and the second must neither add them again nor raise the notification again.
    for (int ask = 0; ask < 2; ++ask) {
        const int32_t before = Answers();
        AskSmartInviteUser(*system, "inviter-77");
        ASSERT_TRUE(RunUntil([&] { return Answers() > before; }));
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(system->userData.numOfOtherFriend, 5);
    // The default of -1 tells a value that was never written from a wrong number.
    EXPECT_EQ(store_.GetInt("numOfOtherFriend", -1), 5) << "written to the store at once";

    // Without the game-server client nothing is sent and nothing answers.
    world_.DestroyImmediate(client->gameObject());
    const std::size_t requests = peer_.requests().size();
    AskSmartInviteUser(*system, "inviter-77");
    // The condition never holds, so this runs to its limit and gives a stray request time to
    // appear before the counts are compared.
    RunUntil([] { return false; }, 1.0 / 30.0, 5);
    EXPECT_EQ(peer_.requests().size(), requests);
    EXPECT_EQ(system->userData.numOfOtherFriend, 5);
}

// ---- the texture-pack downloader ------------------------------------------------------------------

TEST_F(Segments, TexturePacksAreCachedByVersionTimeAndABadNameFromTheServerIsRefused)
{
    // The one time goes into all four index lines through {0}, so a new value makes both map files
    // out of date at once. The doubled braces are how fmt prints a single one.
    const auto scenario = [](int64_t cloudTime) {
        return fmt::format(
            R"({{"files": {{
            "/KX1/data.txt": "CDN@MapCloud,{0}\n../../escape,{0}\nCDN@MapSea,{0}\nCDN@Other,{0}\n",
            "/KX1/CDN@MapCloud.png": "cloud-pixels", "/KX1/CDN@MapSea.png": "sea-pixels",
            "/KX1/../../escape.png": "never"}}}})",
            cloudTime);
    };
    UseScenario(scenario(63900000000));
    CDNController* cdn = world_.CreateObject("CDN")->AddComponent<CDNController>();
    // One frame has to pass before the component's address is checked.
    world_.Step(1.0 / 30.0);
    EXPECT_EQ(cdn->serverUrl, NetworkInfos::CdnRoot() + "KX1/");
    // Gives each file its pack. The bad name is placed in "map" on purpose, so that only its name,
    // and not its pack, can keep it from being fetched.
    cdn->packInfo = {{{"CDN@MapCloud", "map"}, {"../../escape", "map"}, {"CDN@MapSea", "map"}, {"CDN@Other", "x"}}};

    // A failed ASSERT in here leaves only the lambda; the test itself goes on.
    const auto download = [&] {
        cdn->downloadPack("map");
        ASSERT_TRUE(RunUntil([&] { return !cdn->isDownloading(); }));
    };
    cdn->downloadPack("map");
    cdn->downloadPack("map"); // already downloading: no second routine
    // No frame has run since the call, so nothing can have arrived yet.
    EXPECT_FLOAT_EQ(cdn->getDownloadingProgress("map"), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return !cdn->isDownloading(); }));
    const std::filesystem::path data = folder_ / "data";
    // The cached name is the file's name with "@kx1" added before the extension.
    std::ifstream cloud(data / "CDN@MapCloud@kx1.png");
    std::string pixels;
    std::getline(cloud, pixels);
    EXPECT_EQ(pixels, "cloud-pixels");
    EXPECT_TRUE(std::filesystem::exists(data / "CDN@MapSea@kx1.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "CDN@Other@kx1.png")) << "another pack's file";
    // This is where "../../escape" would land if it were joined to the data folder: one step
    // leaves data, the other leaves folder_.
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape@kx1.png"));
    // Only the two plain names of the "map" pack count.
    EXPECT_EQ(cdn->filesFetched, 2);
    for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
        EXPECT_EQ(seen.route.find("escape"), std::string::npos) << "nothing is asked for a refused name";
    // A pack nobody knows counts as finished, so a caller waiting for 1 is not held up by it.
    EXPECT_FLOAT_EQ(cdn->getDownloadingProgress("unknown"), 1.0f);

    // Unchanged version times fetch nothing; a changed one fetches that file once more.
    download();
    EXPECT_EQ(cdn->filesFetched, 2);
    // The loaded data is dropped so that the next download works from the index with the new
    // times.
    cdn->data.reset();
    UseScenario(scenario(63900000100));
    download();
    // Both map files carry the new time, so two more fetches are added to the first two.
    EXPECT_EQ(cdn->filesFetched, 4);

    // The given prefix and the extension are removed, then slashes and spaces become underscores:
    // "Map/CDN@Cloud big" turns into "Map_CDN@Cloud_big".
    EXPECT_EQ(CDNController::GetResourceName("Textures/Map/CDN@Cloud big.png", "Textures/"), "Map_CDN@Cloud_big");
    // A dot at the very start does not begin an extension; otherwise the name would end up empty.
    EXPECT_EQ(CDNController::GetResourceName(".hidden", ""), ".hidden");
    // Dots inside a name are fine, but "..", either kind of slash and an empty name are refused.
    const std::pair<const char*, bool> names[] = {{"CDN@MapCloud", true}, {"Map_Cloud-1.v2", true}, {"..", false},
                                                  {"a/b", false},         {"a\\b", false},          {"", false}};
    for (const auto& [name, safe] : names)
        EXPECT_EQ(CDNController::IsSafeFileName(name), safe) << name;
}

// ---- remote-configuration campaigns ---------------------------------------------------------------

TEST_F(Segments, ACampaignsValueIsFixedTheFirstTimeAndAnUnsafeValueNamesNoTable)
{
    struct Case
    {
        const char* what;
        platform::HeadlessRemoteConfig::Script::Outcome outcome;
        const char* remote;
        std::optional<std::string> stored; // the profile's entry before
        std::optional<std::string> after;  // and after the fetch
    };
    using Outcome = platform::HeadlessRemoteConfig::Script::Outcome;
    // The third row keeps "nothing stored" apart from "no_ab_test": a failed fetch leaves the
    // campaign open for a later value, while a refused value is recorded as the plain choice.
    const Case cases[] = {
        {"a first value", Outcome::Succeed, "B", std::nullopt, "B"},
        {"an entry is never changed", Outcome::Succeed, "C", "B", "B"},
        {"a failed fetch adds nothing", Outcome::Fail, "B", std::nullopt, std::nullopt},
        {"a value that would leave the tables' folder", Outcome::Succeed, "../../x", std::nullopt, "no_ab_test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::HeadlessRemoteConfig service;
        service.script.outcome = c.outcome;
        // The service's key and the profile's key "BattleBalancing" are different texts for the
        // same campaign.
        service.script.values = {{"battlebalancingtype", c.remote}};
        // Declared after the service, so the override ends before the service it points to is
        // destroyed.
        const platform::ScopedCurrentService<platform::RemoteConfig> scoped(service);
        auto& chosen = system->userData.firebaseAbTestingInfo;
        // The profile outlives a row, and an entry left in it would block the next row's value.
        chosen.clear();
        if (c.stored)
            chosen["BattleBalancing"] = *c.stored;
        FirebaseABTestMng* campaigns = world_.CreateObject("Campaigns")->AddComponent<FirebaseABTestMng>();
        // Adding the component is enough to register it; destroying its object below has to clear
        // the pointer again.
        EXPECT_EQ(ConfigLoader::ABTests(), campaigns);
        campaigns->InitAndStartCheck();
        RunUntil([&] { return service.LastFetchStatus() != platform::IRemoteConfig::FetchStatus::Pending; });
        // One more frame after the fetch has ended lets the component act on the result.
        world_.Step(1.0 / 30.0);
        const auto it = chosen.find("BattleBalancing");
        // Turns a missing entry into an empty optional, so "not stored" can be compared like a
        // value.
        EXPECT_EQ(it == chosen.end() ? std::nullopt : std::optional<std::string>(it->second), c.after);
        world_.DestroyImmediate(campaigns->gameObject());
        EXPECT_EQ(ConfigLoader::ABTests(), nullptr);
    }
    // A stored value from a changed profile is read as the plain tables too.
    FirebaseABTestMng* campaigns = world_.CreateObject("Campaigns")->AddComponent<FirebaseABTestMng>();
    system->userData.firebaseAbTestingInfo["BattleBalancing"] = "..";
    // The name is checked again when it is read, because the profile can hold text that never went
    // through the fetch.
    EXPECT_EQ(campaigns->PlayerVariant("BattleBalancing"), "no_ab_test");
    system->userData.firebaseAbTestingInfo["BattleBalancing"] = "B";
    EXPECT_EQ(campaigns->PlayerVariant("BattleBalancing"), "B");
    campaigns->CampaignInfosList[0].CallResetSetting("B");
    EXPECT_EQ(campaigns->CampaignInfosList[0].BakupValue, "B");
}
