#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/PlayerDefaults.h"
#include "game/services/AutoDetectCountry.h"

// A language picked in the chooser is the player's: it is stored with everything the next start
// decides the language from, and neither the phone's language nor the network-address country
// replaces it then.
namespace {

class LanguageChoiceKeptTest : public ::testing::Test
{
protected:
    void TearDown() override { engine::Device::Current().systemLanguage = "English"; }

    // One start of the game on the shared store: the central object with the profile read.
    struct Start
    {
        std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
        KSystem* system = nullptr;
        AutoDetectCountry* lookUp = nullptr;

        Start()
        {
            system = world->CreateObject("KSystem")->AddComponent<KSystem>();
            system->enabled(false);
            InitDataPlayerDefaultProfile(*system);
            system->gameCurState(GameState::GAME_STATE_SPLASH);
            lookUp = world->CreateObject("AutoDetectCountry")->AddComponent<AutoDetectCountry>();
        }
        // The chooser of the splash menu: entry 0 accepts, entries 1 to 15 are the languages.
        void BuildChooser()
        {
            system->goLangChoose = world->CreateObject("LangChoose");
            system->goGameLogo = world->CreateObject("GameLogo");
            for (int i = 0; i < 16; ++i) {
                engine::GameObject* entry = world->CreateObject("Lang_" + std::to_string(i));
                entry->transform()->SetParent(system->goLangChoose->transform(), false);
                system->arrLangOB.push_back(entry);
            }
        }
        // The look-up at start (no network here) and then a country answer arriving.
        void LookUpAnswers(const std::string& country)
        {
            lookUp->StartGetCountryCode();
            system->countryAutoDetect = country;
            system->isAutoCountry = true;
            system->ResetLang(0);
        }
    };

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
};

} // namespace

TEST_F(LanguageChoiceKeptTest, APickedLanguageSurvivesTheNextStartOnAPhoneInAnotherLanguage)
{
    {
        Start first;
        first.BuildChooser();
        first.system->ChooseLangClick();
        first.system->LangClickIndex(static_cast<int>(Country_Use_Lang::DE));
        first.system->LangClickIndex(0); // accept
        // The player quits here, before any profile save.
    }
    EXPECT_EQ(store.GetInt("langUse2"), static_cast<int>(Country_Use_Lang::DE));
    EXPECT_EQ(store.GetString("countryCode2"), "DE");
    EXPECT_EQ(store.GetString("Language"), "German");

    engine::Device::Current().systemLanguage = "French";
    Start next;
    ASSERT_TRUE(next.system->LoadGameLocal());
    next.LookUpAnswers("IT");
    EXPECT_EQ(next.system->userData.langUse, static_cast<int>(Country_Use_Lang::DE));
    EXPECT_EQ(next.system->userData.countryCode, "DE");
}

TEST_F(LanguageChoiceKeptTest, ALanguageKeptWithoutItsCodeIsStillThePlayersAndANewPlayerTakesThePhones)
{
    struct Case
    {
        const char* what;
        bool keptLanguage; // "langUse2" = Spanish in the store, no "countryCode2"
        int lang;
        const char* code;
    };
    const Case cases[] = {
        {"kept Spanish, French phone, Italian address", true, static_cast<int>(Country_Use_Lang::ES), "ES"},
        {"new player, French phone, Italian address", false, static_cast<int>(Country_Use_Lang::FR), "FR"},
    };
    engine::Device::Current().systemLanguage = "French";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        if (c.keptLanguage)
            store.SetInt("langUse2", static_cast<int>(Country_Use_Lang::ES));
        Start start;
        ASSERT_TRUE(start.system->LoadGameLocal());
        start.LookUpAnswers("IT");
        EXPECT_EQ(start.system->userData.langUse, c.lang);
        EXPECT_EQ(start.system->userData.countryCode, c.code);
    }
}
