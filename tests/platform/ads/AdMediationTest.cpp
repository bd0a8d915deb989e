/*
 * Drives the headless ad network step by step and checks which call-backs arrive, in what order
 * and on which frame. A test sets a Script, calls Init for an ad kind, then lets Frames advance
 * the network while a Recorder writes every call-back it subscribed to as "frame name". The script
 * has to be set before Init in these tests, since Init starts the loading of a rewarded video; an
 * interstitial is loaded only by its own call. Expected lists therefore fix both order and timing,
 * and a change to the network's delays shows up as different frame numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "platform/ads/AdMediation.h"

namespace {

using Scenario = platform::HeadlessAdMediation::VideoScenario;

// The network's call-backs in the order they came, each with the frame it came on.
class Recorder
{
public:
    // The call-backs capture this recorder's address, so it must not be copied or moved while the
    // network can still fire. The tests declare it after the network, so it is destroyed first.
    explicit Recorder(platform::HeadlessAdMediation& network)
    {
        platform::AdMediationEvents& e = network.events;
        subs.push_back(e.rewardedVideoAdOpened.Subscribe([this] { Note("opened"); }));
        subs.push_back(e.rewardedVideoAdStarted.Subscribe([this] { Note("started"); }));
        subs.push_back(e.rewardedVideoAdEnded.Subscribe([this] { Note("ended"); }));
        subs.push_back(e.rewardedVideoAdClosed.Subscribe([this] { Note("closed"); }));
        subs.push_back(e.rewardedVideoAdRewarded.Subscribe(
            [this](const platform::AdPlacement& p) { Note("rewarded " + std::to_string(p.rewardAmount)); }));
        subs.push_back(e.rewardedVideoAdShowFailed.Subscribe(
            [this](const platform::AdError& error) { Note("failed " + std::to_string(error.code)); }));
        subs.push_back(e.rewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { Note(available ? "available" : "unavailable"); }));
        subs.push_back(e.interstitialAdReady.Subscribe([this] { Note("i-ready"); }));
        subs.push_back(e.interstitialAdLoadFailed.Subscribe(
            [this](const platform::AdError& error) { Note("i-load-failed " + std::to_string(error.code)); }));
        subs.push_back(e.interstitialAdShowSucceeded.Subscribe([this] { Note("i-shown"); }));
        subs.push_back(e.interstitialAdShowFailed.Subscribe([this](const platform::AdError&) { Note("i-failed"); }));
        subs.push_back(e.interstitialAdClosed.Subscribe([this] { Note("i-closed"); }));
    }
    void Note(const std::string& what) { seen.push_back(std::to_string(frame) + " " + what); }

    // Frames raises this before it steps the network, so a call-back fired during a step is noted
    // under that step's own number.
    int frame = 0;
    std::vector<std::string> seen;
    std::vector<engine::Subscription> subs;
};

// Frames of 1/8 s, counted from 1.
void Frames(platform::HeadlessAdMediation& network, Recorder& record, int frames)
{
    for (int i = 0; i < frames; ++i) {
        ++record.frame;
        // An eighth of a second is exact in binary floating point, so the steps add up to 0.5 and
        // 1.0 without rounding and an event cannot slip by a frame.
        network.Step(0.125f);
    }
}

} // namespace

TEST(AdMediation, EachVideoScenarioAnswersOnLaterFramesInItsOwnOrder)
{
    struct Case
    {
        Scenario scenario;
        std::vector<std::string> expected; // after the show that follows frame 10
    };
    // Nothing answers on the frame that asked or the one it was asked in; a video of 1 s ends 8
    // frames after it opened, and the next one loads in half a second.
    const Case cases[] = {
        {Scenario::RewardThenClose,
         {"12 unavailable", "12 opened", "12 started", "18 ended", "18 rewarded 5", "19 closed", "23 available"}},
        {Scenario::RewardAfterClose,
         {"12 unavailable", "12 opened", "12 started", "18 ended", "18 closed", "19 rewarded 5", "22 available"}},
        {Scenario::CloseWithoutReward, {"12 unavailable", "12 opened", "12 started", "14 closed", "18 available"}},
        {Scenario::FailToShow, {"12 failed 1022"}},
        {Scenario::NeverEnds, {"12 unavailable", "12 opened", "12 started"}},
    };
    // A fresh network and recorder for each scenario make the frame numbers start again from 1,
    // which the expected lists rely on.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scenario));
        platform::HeadlessAdMediation network;
        Recorder record(network);
        platform::HeadlessAdMediation::Script script;
        script.video = c.scenario;
        script.videoSeconds = 1.0f;
        script.loadSeconds = 0.5f;
        script.rewardAmount = 5;
        network.SetScript(script);
        network.Init("key", "rewardedvideo");
        // Init does not make a video available at once: with loadSeconds of 0.5 it comes after
        // four steps of 0.125, hence "4 available" below.
        EXPECT_FALSE(network.IsRewardedVideoAvailable());
        Frames(network, record, 10);
        ASSERT_EQ(record.seen, std::vector<std::string>{"4 available"});
        ASSERT_TRUE(network.IsRewardedVideoAvailable());
        // Dropping the loading line leaves the list with only what follows the show. The frame
        // count goes on from 10, so 1 s of video counted from the show call ends on 18, while the
        // early close at half its length comes on 14. The next video is there four frames after
        // the close. A failed show makes nothing unavailable, so nothing is announced after it.
        record.seen.clear();
        network.ShowRewardedVideo();
        Frames(network, record, 40);
        EXPECT_EQ(record.seen, c.expected);
    }
}

TEST(AdMediation, NoFillNeverHasAVideoAndAShowOfNothingFails)
{
    platform::HeadlessAdMediation network;
    Recorder record(network);
    platform::HeadlessAdMediation::Script script;
    script.video = Scenario::NoFill;
    script.interstitial = platform::HeadlessAdMediation::InterstitialScenario::NoFill;
    network.SetScript(script);
    network.Init("key", "rewardedvideo");
    network.Init("key", "interstitial");
    // An interstitial is not loaded by Init; this call asks for it. Its answer and the video's are
    // both due on frame 4.
    network.LoadInterstitial();
    Frames(network, record, 20);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    EXPECT_FALSE(network.IsInterstitialReady());
    network.ShowRewardedVideo();
    Frames(network, record, 2);
    // One batch a frame: the two load answers due together come a frame apart.
    EXPECT_EQ(record.seen, (std::vector<std::string>{"4 unavailable", "5 i-load-failed 509", "22 failed 509"}));
}

// The second show is refused because the first one has used up the loaded ad, and its answer comes
// one frame after the first's. The close on 22 is 16 frames, or two seconds, after the show that
// followed frame 6.
TEST(AdMediation, AnInterstitialLoadsShowsAndClosesAndOnlyOneShowsAtATime)
{
    platform::HeadlessAdMediation network;
    Recorder record(network);
    network.Init("key", "interstitial");
    network.LoadInterstitial();
    Frames(network, record, 6);
    ASSERT_TRUE(network.IsInterstitialReady());
    network.ShowInterstitial();
    network.ShowInterstitial(); // nothing is ready for a second one
    Frames(network, record, 25);
    EXPECT_EQ(record.seen, (std::vector<std::string>{"4 i-ready", "8 i-shown", "9 i-failed", "22 i-closed"}));
    // The counter takes in every show asked for, the refused one too.
    EXPECT_EQ(network.interstitialShows, 2);
}

TEST(AdMediation, TheCountDownRunsForTheLengthOfTheVideo)
{
    platform::HeadlessAdMediation network;
    platform::HeadlessAdMediation::Script script;
    script.videoSeconds = 3.0f;
    network.SetScript(script);
    network.Init("key", "rewardedvideo");
    for (int i = 0; i < 10; ++i)
        network.Step(0.1f);
    // A loaded video that is not showing has no count-down; the value exists only while an ad is
    // on.
    EXPECT_FALSE(network.AdSecondsLeft().has_value());
    network.ShowRewardedVideo();
    // The count runs from the show call and not from the opened call-back: a single step of 0.5 s
    // leaves 2.5 of the 3 s.
    network.Step(0.5f);
    ASSERT_TRUE(network.AdSecondsLeft().has_value());
    EXPECT_FLOAT_EQ(*network.AdSecondsLeft(), 2.5f);
    // These 4 s cover the 2.5 s still to play and the loading of the next video, which the second
    // show further down depends on.
    for (int i = 0; i < 40; ++i)
        network.Step(0.1f);
    EXPECT_FALSE(network.AdSecondsLeft().has_value());

    // Drawn over a frame: the picture darkens and the seconds show in light pixels.
    engine::Image frame(160, 90);
    for (uint8_t& p : frame.pixels)
        p = 200;
    platform::DrawAdCountdown(network, frame); // no ad: untouched
    EXPECT_EQ(frame.pixels[0], 200);
    network.ShowRewardedVideo();
    network.Step(0.1f);
    platform::DrawAdCountdown(network, frame);
    // Dark enough that the game's own words under the ad do not read through its count-down.
    EXPECT_EQ(frame.pixels[0], 20);
}

// The ad player's skip rule: a rewarded video left at any moment closes without its reward and its
// end never comes; an interstitial can be left only once it has shown for a second.
TEST(AdMediation, ASkippedVideoPaysNothingAndAnInterstitialIsSkippedAfterItsFirstSecond)
{
    for (Scenario scenario : {Scenario::RewardThenClose, Scenario::RewardAfterClose}) {
        SCOPED_TRACE(static_cast<int>(scenario));
        platform::HeadlessAdMediation network;
        Recorder record(network);
        platform::HeadlessAdMediation::Script script;
        script.video = scenario;
        script.videoSeconds = 1.0f;
        script.rewardAmount = 5;
        network.SetScript(script);
        network.Init("key", "rewardedvideo");
        // SkipAd tells by its result whether an ad was left; with nothing showing it returns false
        // and has no effect on the later frames.
        EXPECT_FALSE(network.SkipAd()); // nothing shows
        Frames(network, record, 10);
        record.seen.clear();
        network.ShowRewardedVideo();
        Frames(network, record, 4);
        EXPECT_EQ(network.SkipRule(), "Esc skips the video: no reward");
        EXPECT_TRUE(network.SkipAd());
        // The ad is gone for the network as soon as the skip is accepted, though the closed
        // call-back is still to come.
        EXPECT_FALSE(network.AdSecondsLeft().has_value());
        Frames(network, record, 40);
        // The skip follows frame 14. The close is announced on 16, and the half second of loading
        // runs from the skip itself, so the next video is there on 18. Neither "ended" nor
        // "rewarded" may appear in the 40 frames, which reach well past where the video would have
        // ended.
        EXPECT_EQ(record.seen,
                  (std::vector<std::string>{"12 unavailable", "12 opened", "12 started", "16 closed", "18 available"}));
    }

    platform::HeadlessAdMediation network;
    Recorder record(network);
    platform::HeadlessAdMediation::Script script;
    script.interstitialSeconds = 3.0f;
    network.SetScript(script);
    network.Init("key", "interstitial");
    network.LoadInterstitial();
    Frames(network, record, 6);
    network.ShowInterstitial();
    Frames(network, record, 7); // 7/8 s shown
    // An eighth of a second is still to wait, and the text rounds it up to 1, so it does not show
    // 0 while skipping is still refused.
    EXPECT_EQ(network.SkipRule(), "skip in 1");
    EXPECT_FALSE(network.SkipAd());
    Frames(network, record, 1); // a whole second
    EXPECT_EQ(network.SkipRule(), "Esc skips the ad");
    EXPECT_TRUE(network.SkipAd());
    EXPECT_EQ(network.SkipRule(), "");
    Frames(network, record, 40);
    // The skip after frame 14 closes the ad on 16; left alone, its 3 s from frame 6 would have
    // lasted until frame 30.
    EXPECT_EQ(record.seen, (std::vector<std::string>{"4 i-ready", "8 i-shown", "16 i-closed"}));
}

TEST(AdMediation, TurnsAnswerEachShowAndLoadInTheirOrderAndWrapAround)
{
    using Interstitial = platform::HeadlessAdMediation::InterstitialScenario;
    platform::HeadlessAdMediation network;
    Recorder record(network);
    platform::HeadlessAdMediation::Script script;
    script.videoSeconds = 1.0f;
    script.loadSeconds = 0.5f;
    // Three turns are set and four shows are made below, so the fourth must give the first turn's
    // answer again.
    script.videoTurns = {Scenario::CloseWithoutReward, Scenario::FailToShow, Scenario::RewardThenClose};
    script.interstitialTurns = {Interstitial::NoFill, Interstitial::FailToShow, Interstitial::ShowThenClose};
    network.SetScript(script);
    network.Init("key", "rewardedvideo");
    network.Init("key", "interstitial");
    Frames(network, record, 10);
    // Each show once the video is there again; what each one did is what came after it.
    std::vector<std::string> answers;
    for (int show = 0; show < 4; ++show) {
        ASSERT_TRUE(network.IsRewardedVideoAvailable()) << show;
        record.seen.clear();
        network.ShowRewardedVideo();
        // 30 frames are 3.75 s, enough for the 1 s video, its call-backs and the 0.5 s load, so
        // the next round finds a video ready.
        Frames(network, record, 30);
        std::string what;
        // Only the words that tell the scenarios apart are kept, joined by "+" in order of
        // arrival. Frame numbers and availability lines are dropped, so this test checks the
        // sequence of turns and not their timing.
        for (const std::string& line : record.seen)
            for (const char* word : {"closed", "rewarded", "failed"})
                if (line.find(word) != std::string::npos)
                    what += std::string(what.empty() ? "" : "+") + word;
        answers.push_back(what);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"closed", "failed", "rewarded+closed", "closed"}));

    std::vector<std::string> interstitials;
    // An interstitial's turn is taken when it is loaded: the first load fails and nothing is
    // shown, yet the second load already follows the second turn.
    for (int load = 0; load < 4; ++load) {
        record.seen.clear();
        network.LoadInterstitial();
        Frames(network, record, 10);
        // A turn without fill never becomes ready. Showing anyway would add a failed show to that
        // round's text.
        if (network.IsInterstitialReady()) {
            network.ShowInterstitial();
            Frames(network, record, 30);
        }
        std::string what;
        // Cuts off the frame number and the space after it, so "14 i-ready" becomes "i-ready".
        for (const std::string& line : record.seen)
            what += (what.empty() ? "" : "+") + line.substr(line.find(' ') + 1);
        interstitials.push_back(what);
    }
    EXPECT_EQ(interstitials, (std::vector<std::string>{"i-load-failed 509", "i-ready+i-failed",
                                                       "i-ready+i-shown+i-closed", "i-load-failed 509"}));
}

TEST(AdMediation, NamedScriptsAreTheScenariosTheirNamesSay)
{
    using Named = platform::HeadlessAdMediation;
    // An unknown or empty name gives no script at all instead of falling back to a default one, so
    // a caller can report a mistyped name.
    EXPECT_FALSE(Named::NamedScript("flaky").has_value());
    EXPECT_FALSE(Named::NamedScript("").has_value());
    ASSERT_TRUE(Named::NamedScript("reliable").has_value());
    EXPECT_EQ(Named::NamedScript("reliable")->video, Scenario::RewardThenClose);
    EXPECT_EQ(Named::NamedScript("no-fill")->video, Scenario::NoFill);
    EXPECT_EQ(Named::NamedScript("no-fill")->interstitial, Named::InterstitialScenario::NoFill);
    EXPECT_EQ(Named::NamedScript("closes-early")->video, Scenario::CloseWithoutReward);
    EXPECT_EQ(Named::NamedScript("fails-to-show")->video, Scenario::FailToShow);
    EXPECT_GE(Named::NamedScript("slow")->loadSeconds, 10.0f);
    const auto unreliable = Named::NamedScript("unreliable");
    ASSERT_TRUE(unreliable.has_value());
    EXPECT_FALSE(unreliable->videoTurns.empty());
    EXPECT_FALSE(unreliable->interstitialTurns.empty());
    // Every name the help lists is one it takes.
    std::string_view names = Named::kScriptNames;
    // Walks the list of names, which are separated by a comma and one space. In "reliable, slow"
    // the comma is at 8 and the next name starts at 10, hence the step of 2. Without a further
    // comma, substr takes the whole rest and the view is emptied, which ends the loop.
    while (!names.empty()) {
        const size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        EXPECT_TRUE(Named::NamedScript(name).has_value()) << name;
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 2);
    }
}
