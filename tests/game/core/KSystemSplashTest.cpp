/*
 * Tests KSystem's splash flow in small hand-built scenes: the data-policy notice, the choice of
 * language, and the run of logos up to the menu. A test puts a counter, phone language or device
 * in place, calls the system or steps the world, and reads back stored keys, widgets and flags.
 * Consent travels from KSystem through AdsManager to IronSourceManager. A key-value store in
 * memory takes the place of saved settings, while the message box, the device settings and the
 * device level outlast a single case and are reset by hand where a case depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/core/LogoController.h"
#include "game/core/TransitionManager.h"
#include "game/services/AdsManager.h"
#include "game/services/IronSourceManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"
#include "platform/movie/MoviePlayer.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

class KSystemSplashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        engine::GameObject* go = world.CreateObject("Ads");
        ads = go->AddComponent<AdsManager>();
        irs = go->AddComponent<IronSourceManager>();
        ads->irsManager = irs;
        system->adsManager = ads;
    }
    void Frame() { world.Step(kFrame); }

    // Members are built in this order and destroyed in reverse, so the store is in place before a
    // component can read it and is still there when the world is torn down. Moving the world above
    // the override would break that.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    AdsManager* ads = nullptr;
    IronSourceManager* irs = nullptr;
};

} // namespace

// Every row of the counter's table: what shows, what the ad mediation is told, what is stored.
TEST_F(KSystemSplashTest, DataPolicyNoticeFollowsTheCounter)
{
    enum class Box
    {
        None,
        Question,
        OKOnly
    };
    enum class Answer
    {
        Accept,
        Defer,
        None
    };
    struct Case
    {
        std::optional<int> counter; // nothing: the key is absent
        Answer answer;
        Box box;
        bool consent;
        std::optional<int> after;
    };
    // An absent counter acts like 1. Up to 4 the question is asked: deferring adds one (absent to
    // 2, 3 to 4) and accepting stores 0. At 5 acceptance is the one choice. 0 means already
    // accepted and passes the consent on without a box; -1 and 6 show nothing, withhold consent
    // and stay as they are.
    const Case cases[] = {
        {std::nullopt, Answer::Accept, Box::Question, true, 0},
        {std::nullopt, Answer::Defer, Box::Question, false, 2},
        {0, Answer::None, Box::None, true, 0},
        {-1, Answer::None, Box::None, false, -1},
        {3, Answer::Defer, Box::Question, false, 4},
        {4, Answer::Accept, Box::Question, true, 0},
        {5, Answer::Accept, Box::OKOnly, true, 0},
        {6, Answer::None, Box::None, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter ? std::to_string(*c.counter) : "absent");
        store.DeleteAll();
        if (c.counter)
            store.SetInt("GDPRCounter", *c.counter);
        KMessageBox* box = KMessageBox::instance();
        box->Hide();
        // Starting from the opposite value proves that the call or the answer really sets the
        // consent, also when it ends up false.
        irs->isUserConsent = !c.consent;
        int continued = 0;
        system->ShowGDPRPolicy([&] { ++continued; });
        if (c.box == Box::None) {
            EXPECT_FALSE(box->isShowing);
            EXPECT_EQ(continued, 1); // at once, in the same call
        } else {
            ASSERT_TRUE(box->isShowing);
            EXPECT_EQ(box->shownType, c.box == Box::OKOnly ? KMessageType::GDPROKOnly : KMessageType::GDPRQuestion);
            EXPECT_EQ(box->shownTitle, "DATA POLICY");
            EXPECT_NE(box->shownCaption.find("\nBy pressing ACCEPT you agree to our privacy policy.\n"),
                      std::string::npos);
            EXPECT_NE(box->shownCaption.back(), '\n');
            EXPECT_EQ(c.box == Box::OKOnly, !box->NoAction);
            // The game waits for the answer: the callback runs once after either button, not when
            // the box appears.
            EXPECT_EQ(continued, 0);
            if (c.answer == Answer::Accept)
                box->PressYes();
            else
                box->PressNo();
            EXPECT_EQ(continued, 1);
            EXPECT_FALSE(box->isShowing);
        }
        EXPECT_EQ(irs->isUserConsent, c.consent);
        // HasKey keeps an absent counter apart from a stored number, which GetInt alone could not
        // show.
        EXPECT_EQ(store.HasKey("GDPRCounter") ? std::optional<int>(store.GetInt("GDPRCounter")) : std::nullopt,
                  c.after);
    }
}

TEST_F(KSystemSplashTest, ThePolicyPageOpensInTheDisplayLanguageAndLeavesTheNoticeUp)
{
    platform::HeadlessUrlOpener opener;
    platform::ScopedUrlOpener scoped(opener);
    system->policyPageURL = "https://policy.test";
    int continued = 0;
    system->ShowGDPRPolicy([&] { ++continued; });
    KMessageBox* box = KMessageBox::instance();
    // The query carries the enum member's name, so Portuguese is BRA_POR here and not the PT that
    // the phone language stores. The language changes while the box is up, which shows that it is
    // read at each press.
    for (auto [lang, query] :
         {std::pair{Country_Use_Lang::DE, "DE"}, std::pair{Country_Use_Lang::BRA_POR, "BRA_POR"}}) {
        system->userData.langUse = static_cast<int>(lang);
        box->OnBtnTri();
        EXPECT_EQ(opener.lastUrl(), std::string("https://policy.test/?lang=") + query);
    }
    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(continued, 0);
}

// Four deferrals, then only acceptance; after that the notice never shows again.
TEST_F(KSystemSplashTest, ANewPlayerWhoDefersFourTimesIsOnlyOfferedAcceptance)
{
    KMessageBox* box = KMessageBox::instance();
    // Nothing is stored at the start, so the four deferrals take the counter from absent to 2, 3,
    // 4 and 5, and 5 is the value that leaves acceptance alone. The empty callback is allowed.
    for (int showing = 1; showing <= 4; ++showing) {
        system->ShowGDPRPolicy({});
        ASSERT_EQ(box->shownType, KMessageType::GDPRQuestion);
        box->PressNo();
    }
    system->ShowGDPRPolicy({});
    ASSERT_EQ(box->shownType, KMessageType::GDPROKOnly);
    box->PressYes();
    const int shows = box->showCount;
    system->ShowGDPRPolicy({});
    EXPECT_EQ(box->showCount, shows);
    EXPECT_TRUE(irs->isUserConsent);
}

namespace {

// The splash menu and the language chooser as the splash scene builds them: entry 0 is the
// accept button, entries 1 to 15 the languages with a label and a flag each.
struct SplashMenu
{
    explicit SplashMenu(engine::World& world, KSystem& system)
    {
        engine::GameObject* menu = world.CreateObject("SuperMenu");
        system.goSuperMenu = menu;
        engine::GameObject* name = world.CreateObject("LangName");
        name->transform()->SetParent(menu->transform(), false);
        system.lbLang = name;
        lbLang = name->AddComponent<engine::UILabel>();
        engine::GameObject* flag = world.CreateObject("LangFlag");
        flag->transform()->SetParent(menu->transform(), false);
        system.langFlag = flag;
        langFlag = flag->AddComponent<engine::UISprite>();
        engine::GameObject* chooser = world.CreateObject("LangChoose");
        chooser->SetActive(false);
        system.goLangChoose = chooser;
        system.goGameLogo = world.CreateObject("GameLogo");
        engine::GameObject* over = world.CreateObject("Over");
        over->transform()->SetParent(chooser->transform(), false);
        system.goOver = over;
        for (int i = 0; i < 16; ++i) {
            engine::GameObject* entry = world.CreateObject("Lang_" + std::to_string(i));
            entry->transform()->SetParent(chooser->transform(), false);
            // Entries stand 100 apart, so the highlight's x tells which entry it has reached:
            // entry 2, for DE, is at 200.
            entry->transform()->position(engine::Vector3(100.0f * static_cast<float>(i), 0.0f, 0.0f));
            // The child names matter because Depth finds the parts by them. Both parts begin at
            // depth 2, the value of an entry that is not chosen.
            for (const char* part : {"Label", "Flag"}) {
                engine::GameObject* child = world.CreateObject(part);
                child->transform()->SetParent(entry->transform(), false);
                if (part[0] == 'L')
                    child->AddComponent<engine::UILabel>()->depth(2);
                else
                    child->AddComponent<engine::UISprite>()->depth(2);
            }
            // The position in this list must equal the language's number in Country_Use_Lang,
            // since LangClickIndex takes one number for both: BRA_POR is entry 13.
            system.arrLangOB.push_back(entry);
        }
    }
    int Depth(KSystem& system, int entry, const char* part) const
    {
        return system.arrLangOB[static_cast<size_t>(entry)]
            ->transform()
            ->Find(part)
            ->gameObject()
            ->GetComponent<engine::UIWidget>()
            ->depth();
    }

    engine::UILabel* lbLang = nullptr;
    engine::UISprite* langFlag = nullptr;
};

} // namespace

TEST_F(KSystemSplashTest, ThePhoneLanguageChoosesCodeNameAndFlag)
{
    SplashMenu menu(world, *system);
    struct Case
    {
        const char* phone;
        const char* code;
        const char* name;
        const char* flag;
        Country_Use_Lang lang;
    };
    // Greek falls back to US, and so does plain Chinese, while ChineseTraditional has a language
    // of its own. The stored code need not be the member's name: BRA_POR is stored as PT and TUR
    // as TR.
    const Case cases[] = {
        {"Portuguese", "PT", "Portuguese", "Portugal_Brazil", Country_Use_Lang::BRA_POR},
        {"Chinese", "US", "English", "American", Country_Use_Lang::US},
        {"Greek", "US", "English", "American", Country_Use_Lang::US},
        {"ChineseTraditional", "CNT", "Chinese (T)", "Taiwan", Country_Use_Lang::CNT},
        {"Thai", "TH", "Thai", "Thailand", Country_Use_Lang::TH},
        {"Turkish", "TR", "Turkish", "Turkey", Country_Use_Lang::TUR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        engine::Device::Current().systemLanguage = c.phone;
        system->ResetLangByPhoneLang();
        EXPECT_EQ(system->userData.countryCode, c.code);
        EXPECT_EQ(system->userData.langUse, static_cast<int>(c.lang));
        EXPECT_EQ(menu.lbLang->text(), c.name);
        EXPECT_EQ(menu.langFlag->spriteName(), c.flag);
    }
    // The loop changed the current device settings directly and no scoped override undoes that, so
    // the language is set back by hand for the tests that follow.
    engine::Device::Current().systemLanguage = "English";
}

TEST_F(KSystemSplashTest, TheChooserStoresTheMemberNameMovesTheHighlightAndAcceptCloses)
{
    SplashMenu menu(world, *system);
    // A language must be set first: with 0 the chooser would close again at once, as the last step
    // of this test shows.
    system->userData.langUse = static_cast<int>(Country_Use_Lang::US);
    system->ChooseLangClick();
    EXPECT_TRUE(system->goLangChoose->activeSelf());
    EXPECT_FALSE(system->goGameLogo->activeSelf());
    EXPECT_TRUE(system->IsOnLanguageChooseState);

    system->LangClickIndex(static_cast<int>(Country_Use_Lang::BRA_POR));
    EXPECT_EQ(system->userData.countryCode, "BRA_POR");
    EXPECT_EQ(menu.lbLang->text(), "Portuguese");
    EXPECT_EQ(menu.langFlag->spriteName(), "Portugal_Brazil");
    // The chosen entry's label and flag are lifted from depth 2 to 6. When the next choice is made
    // they drop back to 2 in the same call, before the highlight has finished moving.
    EXPECT_EQ(menu.Depth(*system, 13, "Label"), 6);
    EXPECT_EQ(menu.Depth(*system, 13, "Flag"), 6);
    EXPECT_EQ(menu.Depth(*system, 1, "Label"), 2);
    // A second tap while the highlight still moves: the first move jumps to its end first.
    Frame();
    system->LangClickIndex(static_cast<int>(Country_Use_Lang::DE));
    EXPECT_EQ(menu.Depth(*system, 13, "Label"), 2);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(system->goOver->transform()->position().x, 200.0f, 1e-3f);
    EXPECT_EQ(system->userData.countryCode, "DE");

    // Accept keeps the choice without another refresh.
    menu.lbLang->text("untouched");
    // Entry 0 is not a language: it saves and closes. The choice goes to two keys, as a number
    // under langUse2 and as a name under Language. The marker text in the label would be gone if
    // the menu had been refreshed.
    system->LangClickIndex(0);
    EXPECT_FALSE(system->goLangChoose->activeSelf());
    EXPECT_TRUE(system->goGameLogo->activeSelf());
    EXPECT_FALSE(system->IsOnLanguageChooseState);
    EXPECT_EQ(store.GetInt("langUse2"), static_cast<int>(Country_Use_Lang::DE));
    EXPECT_EQ(store.GetString("Language"), "German");
    EXPECT_EQ(menu.lbLang->text(), "untouched");

    // With no language chosen yet the chooser closes again at once.
    system->userData.langUse = 0;
    system->ChooseLangClick();
    EXPECT_FALSE(system->goLangChoose->activeSelf());
}

TEST_F(KSystemSplashTest, TheProfileCountryReadsAsALanguage)
{
    const std::pair<const char*, Country_Use_Lang> cases[] = {
        {"", Country_Use_Lang::None},   {"DE", Country_Use_Lang::DE},      {"BRA_POR", Country_Use_Lang::BRA_POR},
        {"TUR", Country_Use_Lang::TUR}, {"PT", Country_Use_Lang::BRA_POR}, {"CN", Country_Use_Lang::CNS},
        {"GB", Country_Use_Lang::US},
    };
    for (const auto& [code, lang] : cases) {
        // Both spellings must read back: the phone language stores PT, the chooser stores BRA_POR,
        // and either one gives BRA_POR. Country codes such as CN and GB lead to the language used
        // there, CNS and US.
        system->userData.countryCode = code;
        EXPECT_EQ(system->GetCurrentLangFromUserInfo(), lang) << code;
    }
    // This test builds no SplashMenu, so ChangeLang has to store the code with no label or flag to
    // refresh.
    system->ChangeLang(static_cast<int>(Country_Use_Lang::KR));
    EXPECT_EQ(system->userData.countryCode, "KR");
}

namespace {

// The splash logos with the transition's fade and logo, on a device of the given level.
struct LogoRun
{
    LogoRun(engine::World& world, KSystem& system, std::string publisher, std::string developer)
    {
        engine::GameObject* transitionGo = world.CreateObject("Transition");
        transition = transitionGo->AddComponent<TransitionManager>();
        engine::GameObject* fadeGo = world.CreateObject("Fade");
        fade = fadeGo->AddComponent<engine::UISprite>();
        transition->fadingTexture = fadeGo;
        transition->GameLogo = world.CreateObject("GameLogo");
        system.goSuperMenu = world.CreateObject("SuperMenu");
        engine::GameObject* logoGo = world.CreateObject("Logo");
        engine::GameObject* spriteGo = world.CreateObject("Sprite");
        sprite = spriteGo->AddComponent<engine::UISprite>();
        logo = logoGo->AddComponent<LogoController>();
        logo->publisher = std::move(publisher);
        logo->developer = std::move(developer);
        logo->spriteRenderer = sprite;
        logo->timeShowPerLogo = 1.0f;
        logo->delayTimeInitRunner = 0.5f;
    }
    TransitionManager* transition = nullptr;
    engine::UISprite* fade = nullptr;
    engine::UISprite* sprite = nullptr;
    LogoController* logo = nullptr;
};

} // namespace

TEST(LogoControllerTest, LogosRunInTurnThenTheMenuComesUpAndANewPlayerSeesTheFilm)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    platform::HeadlessMoviePlayer movies;
    platform::ScopedMoviePlayer scopedMovies(movies);
    for (const bool weak : {false, true}) {
        SCOPED_TRACE(weak ? "weak device" : "capable device");
        engine::World run;
        engine::DeviceSettings device;
        if (weak) {
            device.processorCount = 2;
            device.processorType = "ARMv7 Processor rev 3 (v7l)";
        }
        engine::ScopedDeviceOverride scopedDevice(device);
        // The device override must be in place before this reset, and the reset must come before
        // KSystem is created, so that the device level is worked out from this pass's settings and
        // not kept from an earlier one.
        DeviceInfo::ResetForTests();
        movies.Clear();
        KSystem* k = run.CreateObject("KSystem")->AddComponent<KSystem>();
        LogoRun logos(run, *k, "publisher", "developer");
        run.Step(kFrame); // first frame: menu and game logo hidden, the fade black
        EXPECT_TRUE(k->IsNewRegisterUser);
        EXPECT_FALSE(k->goSuperMenu->activeSelf());
        EXPECT_FALSE(logos.transition->GameLogo->activeSelf());
        EXPECT_FLOAT_EQ(logos.fade->color().r, 0.0f);
        std::vector<std::string> shown;
        int frames = 0;
        // The logo object switches itself off when the run is over. Since && stops before frames++
        // at that point, frames equals the steps taken. The limit of 200 frames, about 6.7 s,
        // keeps a stuck run from hanging the test.
        while (logos.logo->gameObject()->activeSelf() && frames++ < 200) {
            run.Step(kFrame);
            if (shown.empty() || shown.back() != logos.sprite->spriteName())
                shown.push_back(logos.sprite->spriteName());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"", "publisher", "developer"}));
        // A second per logo from the first frame (the half second's wait runs inside the first).
        EXPECT_NEAR(frames * kFrame, 2.1, 0.1);
        EXPECT_TRUE(k->goSuperMenu->activeSelf());
        EXPECT_TRUE(logos.transition->GameLogo->activeSelf());
        EXPECT_FLOAT_EQ(logos.fade->color().r, 1.0f);
        EXPECT_FALSE(k->isGameLogoShowing);
        EXPECT_TRUE(k->sdksStarted);
        EXPECT_EQ(k->dataControlVersion, "1.0.0");
        // A new player gets the film once on the capable device and not at all on the weak one.
        // Clearing the player at the start of the pass makes this a count per pass.
        EXPECT_EQ(movies.played().size(), weak ? 0u : 1u);
    }
    // Drops the level worked out for the weak device, so later tests get one from their own
    // settings.
    DeviceInfo::ResetForTests();
}

TEST_F(KSystemSplashTest, WithoutLogosTheMenuComesUpOnTheFrameAfterTheWait)
{
    LogoRun logos(world, *system, "", "");
    int frames = 0;
    // The wait of 0.5 s takes about 15 frames, well inside the limit of 60. Init sets the step to
    // Done, but the menu comes up when the following update handles that step, hence the hidden
    // menu just below and the one extra Frame.
    while (!logos.logo->isInit && frames++ < 60)
        Frame(); // the wait, then Init goes straight to Done
    EXPECT_EQ(logos.logo->currentStep, LogoController::MyStep::Done);
    EXPECT_FALSE(system->goSuperMenu->activeSelf());
    Frame();
    EXPECT_TRUE(system->goSuperMenu->activeSelf());
    EXPECT_FALSE(logos.logo->gameObject()->activeSelf());
}
