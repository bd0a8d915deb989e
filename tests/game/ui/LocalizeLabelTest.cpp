#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigResourceString.h"
#include "game/ui/KMiniLoading.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/TweenNumber.h"
#include "tests/game/ui/UiTestWorld.h"
#include "SourcePaths.h"

namespace {

// Labels translated from the text tables of the fixture ("Loading" and "PLAY" have a column
// per language), with the language and the Play flag set by the test.
class LocalizeLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigManager::instance().UnloadAllSlots();
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        SetLanguage(Country_Use_Lang::DE);
        system->isClickPlay = false;
        ui.gui->trueTypFont = "Default";
        ui.gui->trueTypFontThai = "Thai";
    }
    void TearDown() override
    {
        ConfigManager::instance().UnloadAllSlots();
    }
    // A label as a template makes it: text typed in, then the game's part added.
    engine::UILabel* Label(const std::string& text, const std::string& tag = "Untagged")
    {
        engine::GameObject* go = ui.world.CreateObject("Label");
        go->tag(tag);
        auto* label = go->AddComponent<engine::UILabel>();
        label->text(text);
        LocalizeLabel::Of(label);
        return label;
    }
    static LocalizeLabel& Game(engine::UILabel* label) { return *label->gameObject()->GetComponent<LocalizeLabel>(); }
    // A row of the loaded tables, changed by a test to see whether a label looks it up again.
    static ResourceStringConfig* Row(const std::string& english)
    {
        const ResourceStringConfig* row = ConfigManager::instance().configLocalizeStatic()->GetConfigByTextE(english);
        if (!row)
            row = ConfigManager::instance().configResourceString()->GetConfigByTextE(english);
        return const_cast<ResourceStringConfig*>(row);
    }

    UiTestWorld ui;
    engine::ScopedContentRoot root{SP_FIXTURES_DIR "/data/texts"};
    // The player's display language, as the running system holds it.
    void SetLanguage(Country_Use_Lang language) { system->userData.langUse = static_cast<int32_t>(language); }
    KSystem* system = nullptr;
};

} // namespace

TEST_F(LocalizeLabelTest, TextsStayEnglishBeforePlayAndAreTranslatedWhenEnabledAfterIt)
{
    engine::UILabel* label = Label("Loading");
    LocalizeLabel& game = Game(label);
    EXPECT_EQ(label->text(), "Loading");
    EXPECT_EQ(game.orginalText, "Loading");
    EXPECT_EQ(game.curLang, Country_Use_Lang::None); // enabled before Play

    LocalizeLabel::SetText(label, "PLAY");
    EXPECT_EQ(label->text(), "PLAY");
    EXPECT_EQ(game.strCheck, "PLAY");

    system->isClickPlay = true;
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "Play-German");
    EXPECT_EQ(game.curLang, Country_Use_Lang::DE);
    EXPECT_EQ(game.orginalText, "PLAY");

    // Enabled again in the same language: nothing is looked up again; in another language it is
    // translated again.
    Row("PLAY")->German = "Play-new";
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "Play-German");
    SetLanguage(Country_Use_Lang::FR);
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "Play-French");
    EXPECT_EQ(game.curLang, Country_Use_Lang::FR);
}

TEST_F(LocalizeLabelTest, RefreshTranslatesFromTheEnglishSourceAndTheSameTextIsNotLookedUpTwice)
{
    system->isClickPlay = true;
    engine::UILabel* label = Label("");
    LocalizeLabel& game = Game(label);
    LocalizeLabel::SetText(label, "Loading");
    EXPECT_EQ(label->text(), "Loading-German");
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(game.curLang, Country_Use_Lang::DE);

    // The same English text in the same language stops before the look-up: a row changed in
    // the table would otherwise show.
    Row("Loading")->German = "Loading-new";
    LocalizeLabel::SetText(label, "Loading");
    EXPECT_EQ(label->text(), "Loading-German");

    SetLanguage(Country_Use_Lang::FR);
    game.RefreshLocalize();
    EXPECT_EQ(label->text(), "Loading-French");
    EXPECT_EQ(game.strCheck, "Loading");
    EXPECT_EQ(game.curLang, Country_Use_Lang::None);
}

TEST_F(LocalizeLabelTest, ATextAssignedToTheLabelDirectlyIsTranslatedAtTheEndOfTheFrame)
{
    system->isClickPlay = true;
    engine::UILabel* label = Label("");
    label->text("PLAY");
    ui.Frame();
    EXPECT_EQ(label->text(), "Play-German");
    EXPECT_EQ(Game(label).orginalText, "PLAY");
    ui.Frame();
    EXPECT_EQ(label->text(), "Play-German");
    // A text without an entry is shown unchanged.
    label->text("No such text");
    ui.Frame();
    EXPECT_EQ(label->text(), "No such text");
}

// The screens give their texts through the label's translation, so a text reads back in the
// player's language in the same frame it was given, not only after the frame ends.
TEST_F(LocalizeLabelTest, TextsGivenByTheScreensReadBackTranslatedAtOnce)
{
    system->isClickPlay = true;
    engine::UILabel* label = Label("");
    auto* loading = ui.world.CreateObject("MiniLoading")->AddComponent<KMiniLoading>();
    loading->des = label;
    loading->SetDes("Loading");
    EXPECT_EQ(label->text(), "Loading-German");
    EXPECT_EQ(Game(label).orginalText, "Loading");
    SetLanguage(Country_Use_Lang::FR);
    Game(label).RefreshLocalize();
    EXPECT_EQ(label->text(), "Loading-French"); // from the English source, not the German text
    ui.Frame();
    EXPECT_EQ(label->text(), "Loading-French");
}

// The loading screen's caption and a counting number go through the label's translation too: a
// caption reads back translated at once, and a language change shows the last text given, not
// the one the template started with.
TEST_F(LocalizeLabelTest, LoadingCaptionsAndCountedNumbersGoThroughTheTranslation)
{
    system->isClickPlay = true;
    engine::UILabel* caption = Label("");
    LoadingManager* loading = ui.loading;
    loading->lbcaption = caption;
    loading->SetCaption("Loading");
    EXPECT_EQ(caption->text(), "Loading-German");
    EXPECT_EQ(Game(caption).orginalText, "Loading");

    engine::UILabel* number = Label("0");
    auto* count = number->gameObject()->AddComponent<TweenNumber>();
    number->text("1200");
    count->indexCode = 0;
    count->Play("1");
    for (int i = 0; i < 600 && number->text() != "1,200"; ++i)
        ui.Frame();
    EXPECT_EQ(number->text(), "1,200");
    EXPECT_EQ(Game(number).orginalText, "1,200");
    SetLanguage(Country_Use_Lang::FR);
    Game(number).RefreshLocalize();
    EXPECT_EQ(number->text(), "1,200");
}

TEST_F(LocalizeLabelTest, FontSpacingAndStyleByLanguageAndTheIgnoreTags)
{
    system->isClickPlay = true;
    struct Row
    {
        Country_Use_Lang lang;
        const char* tag;
        int fontSize;
        const char* text;
        const char* font;
        int spacingX, spacingY;
        bool bold;
    };
    const Row rows[] = {
        {Country_Use_Lang::JP, "Untagged", 24, "Loading-Japanese", "Default", 3, 1, false},
        {Country_Use_Lang::JP, "Untagged", 40, "Loading-Japanese", "Default", 3, 1, true},
        {Country_Use_Lang::KR, "Untagged", 24, "Load\ning", "Default", 3, 7, false},
        {Country_Use_Lang::CNS, "Untagged", 30, "Loading-SChinese", "Default", 3, 1, false},
        {Country_Use_Lang::TH, "Untagged", 24, "Loading-Thai", "Thai", 0, 7, true},
        {Country_Use_Lang::TH, "ignoreFont", 24, "Loading-Thai", "Own", 0, 7, true},
        {Country_Use_Lang::JP, "ignoreTranslate", 24, "Loading", "Default", 3, 1, false},
        {Country_Use_Lang::US, "Untagged", 24, "Loading", "Default", 0, 7, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " " + r.tag);
        SetLanguage(r.lang);
        engine::UILabel* label = Label("", r.tag);
        label->trueTypeFont("Own");
        label->fontSize(r.fontSize);
        label->fontStyle(engine::UILabel::FontStyle::Bold);
        label->spacingX(5);
        label->spacingY(7);
        LocalizeLabel::SetText(label, "Loading");
        EXPECT_EQ(label->text(), r.text);
        EXPECT_EQ(label->trueTypeFont(), r.font);
        EXPECT_EQ(label->spacingX(), r.spacingX);
        EXPECT_EQ(label->spacingY(), r.spacingY);
        EXPECT_EQ(label->fontStyle() == engine::UILabel::FontStyle::Bold, r.bold);
    }
    // A label that keeps its font takes the Thai one all the same.
    SetLanguage(Country_Use_Lang::DE);
    engine::UILabel* fixed = Label("");
    fixed->trueTypeFont("Own");
    Game(fixed).isCanChangeFont = false;
    LocalizeLabel::SetText(fixed, "Loading");
    EXPECT_EQ(fixed->trueTypeFont(), "Own");
    SetLanguage(Country_Use_Lang::TH);
    Game(fixed).RefreshLocalize();
    EXPECT_EQ(fixed->trueTypeFont(), "Thai");
}

TEST_F(LocalizeLabelTest, ScreensBuiltByTheManagerTranslateTheirLabels)
{
    system->isClickPlay = true;
    engine::GameObject* screen = ui.world.CreateObject("Screen");
    engine::GameObject* child = ui.world.CreateObject("Title");
    child->transform()->SetParent(screen->transform(), false);
    child->AddComponent<engine::UILabel>()->text("PLAY");
    LocalizeLabel::AttachAll(screen);
    EXPECT_EQ(child->GetComponent<engine::UILabel>()->text(), "Play-German");
    SetLanguage(Country_Use_Lang::IT);
    LocalizeLabel::RefreshAll(screen);
    EXPECT_EQ(child->GetComponent<engine::UILabel>()->text(), "Play-Italian");
}
