// The event items from the real world map: the item-collection event's icon, its screen and
// exchange rows, the server's notice popup with its daily limit and its link, and the sale-off
// dialog with its pack card.
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "EventItemsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/server/downloads/BundleFile.h"
#include "game/events/items/EventController.h"
#include "game/events/items/EventIconOnMapController.h"
#include "game/events/items/EventItemController.h"
#include "game/events/items/EventNotiPopup.h"
#include "game/events/items/SaleoffEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/PopupController.h"
#include "platform/browser/UrlOpener.h"
#include "tests/game/map/MapBoot.h"

namespace {

// Common base of the item event, notice popup and sale-off tests, which all run on the map that
// MapBoot brings up. It does not boot by itself, so a test can change the saved game or static
// dates first and then call BootToMap.
class EventItemsOnTheMap : public MapBoot
{
protected:
    void BackKey()
    {
        // Press and release are queued in separate steps, so the game sees the key down for a step
        // of its own.
        world.inputQueue().KeyDown(engine::KeyCode::Escape);
        Step();
        world.inputQueue().KeyUp(engine::KeyCode::Escape);
        Step();
    }
    ControlMap2D* Map() { return gui->bigMap.Get(); }
};

// ---------------------------------------------------------------- item-collection event

class ItemEventOnTheMap : public EventItemsOnTheMap
{
protected:
    void SetUp() override
    {
        // A fatal failure inside BootToMap only leaves that function; the wrapper also ends SetUp,
        // so the icon is not looked up on a map that never came up.
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        icon = EventIconOnMapController::eventIconOnMapController.Get();
        ASSERT_NE(icon, nullptr) << "the map puts the event's icon under its menu";
    }
    // Opens the screen as the player does: a tap on the map's icon.
    EventController* OpenScreen()
    {
        engine::GameObject* button = icon->spriteRenderer.Get()->gameObject();
        // googletest's fatal asserts need a function returning void, so this helper uses EXPECT
        // and may return null. Callers assert on the result before using it.
        EXPECT_TRUE(engine::UICamera::Tap(button));
        Step();
        EventController* screen = EventController::Existing();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    EventItemController* Row(EventController* screen, size_t i)
    {
        // A missing row gives null instead of reading past the list, so tests check the list's
        // size or expect the row to exist.
        return i < screen->listEventItems.size() ? screen->listEventItems[i].Get() : nullptr;
    }
    EventIconOnMapController* icon = nullptr;
};

TEST_F(ItemEventOnTheMap, AStoredDefinitionShowsTheIconAndAnOverOneHidesIt)
{
    EXPECT_FALSE(icon->spriteRenderer.Get()->gameObject()->activeSelf()) << "no event stored: no icon";
    const std::string definition = ItemEventDefinition();
    // SetData does two things at once: it stores the text in the profile and shows or hides the
    // icon by whether the event is active.
    icon->SetData(definition);
    EXPECT_EQ(system->userData.dataEvent, definition) << "kept in the profile for the next start";
    EXPECT_TRUE(icon->spriteRenderer.Get()->gameObject()->activeInHierarchy());
    // The time label is read only after a step has run, not right after SetData.
    Step();
    EXPECT_FALSE(icon->labTime.Get()->text().empty()) << "the time left to exchange";

    // Exchanging ends at the midnight that began today, so this definition is already over and the
    // icon goes.
    icon->SetData(ItemEventDefinition(0, 0));
    EXPECT_FALSE(icon->spriteRenderer.Get()->gameObject()->activeSelf());
    EventController* screen = EventController::Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isActive()) << "the screen keeps the last running definition it was given";
}

// A definition the saved game holds from an earlier run shows the icon when the map comes up,
// and kills in battle then roll the event's drop.
TEST_F(EventItemsOnTheMap, TheSavedGamesDefinitionShowsTheIconOnTheNextStart)
{
    const std::string definition = ItemEventDefinition();
    // The hook has to be set before booting, because the definition must be in the profile when
    // the map comes up. That is why this test uses the plain base, whose SetUp does not boot. The
    // lambda holds the local string by reference, which lives until the test ends.
    savedGame = [&](KSystem& s) { s.userData.dataEvent = definition; };
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    EventIconOnMapController* icon = EventIconOnMapController::eventIconOnMapController.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->spriteRenderer.Get()->gameObject()->activeInHierarchy());
    EventController* screen = EventController::Existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isActive());
    // No draw is scripted here; a rate of 100 makes the result independent of chance.
    EXPECT_TRUE(screen->DropEventItem()) << "a rate of 100 drops on every kill";
    EXPECT_EQ(system->userData.eventItems["pumpkin"], 1);
}

TEST_F(ItemEventOnTheMap, EachExchangeRowPaysOnceWhenItsItemsAreThereAndIsSaved)
{
    icon->SetData(ItemEventDefinition());
    // 7 lies between the second row's need of 5 and the first row's 10, so one screen shows both
    // an open and a closed row. It is set before opening, so the screen draws it.
    system->userData.eventItems["pumpkin"] = 7;
    EventController* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_EVENT);
    EXPECT_FALSE(screen->eventDialog.Get()->gameObject()->activeInHierarchy())
        << "the reward dialog does not flash up empty as the screen opens";
    EXPECT_EQ(screen->numberItemsCollected.Get()->text(), "7");
    ASSERT_GE(screen->listEventItems.size(), 3u);

    // 7 of 10: the bar at 0.7 and the button off; 7 of 5: the never-repair row can be exchanged.
    EventItemController* gold = Row(screen, 0);
    EventItemController* boosts = Row(screen, 1);
    // The bar is collected over needed, 7 / 10 = 0.7.
    EXPECT_NEAR(gold->progressBar.Get()->value(), 0.7f, 1e-4);
    EXPECT_FALSE(gold->buttonChange.Get()->isEnabled());
    EXPECT_TRUE(boosts->buttonChange.Get()->isEnabled());
    EXPECT_EQ(boosts->iconReward.Get()->spriteName(), "NeverRepair");
    EXPECT_EQ(boosts->numberReward.Get()->text(), "3");

    // The disabled gold row pays nothing even when its handler runs.
    const int32_t goldBefore = system->payMoney();
    // Calling the handler directly goes round the disabled button, so BtnChangeClick itself has to
    // compare the count with the row's need.
    gold->BtnChangeClick();
    EXPECT_EQ(system->payMoney(), goldBefore);

    // A double tap on the boost row pays its 3 boosts once.
    const int32_t repairs = system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::NeverRepair)];
    // The first claim goes through the real button. The second calls the handler, since the button
    // is off by then, and must pay nothing.
    ASSERT_TRUE(engine::UICamera::Tap(boosts->buttonChange.Get()->gameObject()));
    boosts->BtnChangeClick();
    EXPECT_EQ(system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::NeverRepair)], repairs + 3);
    // The claim is recorded under the row's own key, so taking row B leaves rows A and C open.
    EXPECT_EQ(system->userData.eventItems["pumpkinB"], 1);
    EXPECT_FALSE(boosts->buttonChange.Get()->isEnabled());
    EXPECT_EQ(boosts->buttonText.Get()->text(), "received");
    // The count stays at 7 and still covers the 5 this row needs, so the received key is what
    // keeps it from paying again.
    EXPECT_EQ(system->userData.eventItems["pumpkin"], 7) << "the collected items are not consumed";
    EXPECT_TRUE(screen->eventDialog.Get()->isActive) << "the reward dialog shows the reward";
    EXPECT_EQ(screen->eventDialog.Get()->number.Get()->text(), "3");
    // The claim was saved: the stored profile has the row received.
    EXPECT_NE(store.GetString("eventItems").find("pumpkinB"), std::string::npos);

    // With 10 the gold row pays; once taken it stays off, also after the screen is drawn again.
    system->userData.eventItems["pumpkin"] = 10;
    // The rows do not follow a change made directly in the profile; this call compares them with
    // the new count.
    screen->UpdateRequireList();
    ASSERT_TRUE(gold->buttonChange.Get()->isEnabled());
    gold->BtnChangeClick();
    gold->BtnChangeClick();
    // Two calls of the handler add 500 once.
    EXPECT_EQ(system->payMoney(), goldBefore + 500);
    // With 10 of 10 the row would be enabled by its count, so the redraw has to look at the
    // received key as well.
    screen->UpdateRequireList();
    EXPECT_FALSE(gold->buttonChange.Get()->isEnabled());
    EXPECT_EQ(gold->buttonText.Get()->text(), "received");

    // The back key closes the screen.
    screen->eventDialog.Get()->Hide();
    // The reward dialog gets time to close before the back key is pressed, so that the key is
    // meant for the screen beneath it.
    Step(12);
    BackKey();
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(ItemEventOnTheMap, TheFirstOpeningStartsEveryCountAtZero)
{
    icon->SetData(ItemEventDefinition());
    EventController* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->numberItemsCollected.Get()->text(), "0");
    // Opening the screen writes the item's count and the three received keys into the profile.
    // count is used because operator[] would create them here and hide a missing one.
    for (const char* key : {"pumpkin", "pumpkinA", "pumpkinB", "pumpkinC"})
        EXPECT_EQ(system->userData.eventItems.count(key), 1u) << key;
    EXPECT_FALSE(Row(screen, 2)->buttonChange.Get()->isEnabled());
    // Row 2 needs 20 items and has none, so the bar's foreground is switched off instead of being
    // drawn with no width.
    EXPECT_FALSE(Row(screen, 2)->progressBar.Get()->foregroundWidget.Get()->gameObject()->activeSelf())
        << "no items: no bar";
}

// ---------------------------------------------------------------- notice popup

class NoticePopupOnTheMap : public EventItemsOnTheMap
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        // The map's own popups of the start (the login bonus, an offer) come first: each is let go.
        int idle = 0;
        // The start is over after 30 turns in a row with nothing shown and nothing waiting, which
        // also catches a popup queued a little late. The limit of 900 ends the loop if the queue
        // never empties.
        for (int i = 0; i < 900 && idle < 30; ++i) {
            PopupController* queue = PopupController::Instance();
            if (!queue)
                break;
            if (queue->CurPopup) {
                idle = 0;
                queue->Pop();
                Step(20);
            } else {
                // Nothing is shown yet but entries are waiting, so another popup is still to come
                // and the quiet count starts again.
                idle = queue->PopupList.empty() ? idle + 1 : 0;
                Step();
            }
        }
        ServerConfigManager::hasSpecialPopupFromServer = true;
        // An empty JSON object as the atlas is enough for the popup to come up; the test of the
        // picture puts a real bundle in its place.
        ServerConfigManager::popupImageAtlas = std::make_shared<MemoryBundle>(
            "popup", std::map<std::string, std::string, std::less<>>{{"dynamicPopup", "{}"}});
        ServerConfigManager::popupImageRules.reset();
        // The server's popup window runs another hour.
        ServerConfigManager::beginSpecialPopupTimer = ServerClock::LocalNow();
        ServerConfigManager::specialPopupRemainTimeInMilliseconds = 3600 * 1000;
    }
    void TearDown() override
    {
        // These fields are static and outlive the test, so without the reset a later map would
        // still find a popup, a link and a time window.
        ServerConfigManager::hasSpecialPopupFromServer = false;
        ServerConfigManager::popupImageAtlas.reset();
        ServerConfigManager::popupActionLink.clear();
        ServerConfigManager::specialPopupRemainTimeInMilliseconds = 0;
    }
    // The map queues the popup; true when it came up.
    EventNotiPopup* OpenFromTheMap()
    {
        Map()->OpenEventPopup();
        Step(3);
        // The popup object can exist while it is hidden, so isHide decides whether it came up.
        // Null covers a missing controller, a refused showing and a popup that has closed itself.
        EventNotyPopupController* controller = EventNotyPopupController::Get();
        EventNotiPopup* popup = controller ? controller->eventpopup.Get() : nullptr;
        return popup && !popup->isHide ? popup : nullptr;
    }
    void CloseAndWait(EventNotiPopup* popup)
    {
        popup->Hide();
        Step(40); // the hide's quarter second, then the queue lets it go half a second later
    }
    // The opener records links instead of starting a browser. It is declared before the scope that
    // refers to it, so it is destroyed after that scope.
    platform::HeadlessUrlOpener opener;
    platform::ScopedUrlOpener openerScope{opener};
};

TEST_F(NoticePopupOnTheMap, AtMostThreeADayAndAgainAFullDayAfterTheLast)
{
    for (int i = 1; i <= 3; ++i) {
        EventNotiPopup* popup = OpenFromTheMap();
        ASSERT_NE(popup, nullptr) << "showing " << i;
        // The showing is counted in the store when the popup comes up, not when it is closed.
        EXPECT_EQ(store.GetInt(EventNotiPopup::logLimittedTimeCounterSuffix), i);
        CloseAndWait(popup);
        EXPECT_FALSE(Map()->isOpenningEventPopup);
    }
    EXPECT_EQ(OpenFromTheMap(), nullptr) << "the fourth within a day is refused";
    // A refused showing is not counted, so the number stays at 3.
    EXPECT_EQ(store.GetInt(EventNotiPopup::logLimittedTimeCounterSuffix), 3);
    Step(40);
    // 25 hours after the last showing it comes again and the count starts over.
    const int64_t dayAndHour = 25LL * 36000000000LL;
    // A tick is 100 ns, so 36,000,000,000 ticks are one hour and the constant is 25 of them. The
    // time of the last showing is moved back in the store, as text, instead of moving the clock
    // forward.
    store.SetString(EventNotiPopup::logCurrentDaySuffix, std::to_string(engine::Clock::Now().Ticks() - dayAndHour));
    EventNotiPopup* popup = OpenFromTheMap();
    ASSERT_NE(popup, nullptr);
    // The count begins again at 1 and does not go on to 4.
    EXPECT_EQ(store.GetInt(EventNotiPopup::logLimittedTimeCounterSuffix), 1);

    // Ticking "not today" keeps it away for the day.
    popup->skip.Get()->value(true);
    // The profile has the tick by the time the popup is closed. Only one of the three showings is
    // used, so the refusal that follows comes from the tick and not from the limit.
    CloseAndWait(popup);
    EXPECT_TRUE(system->userData.skipEventPopupToday);
    EXPECT_EQ(OpenFromTheMap(), nullptr);
}

TEST_F(NoticePopupOnTheMap, WithoutItsPictureThePopupShowsNothing)
{
    // The server still announces a popup, but its bundle is missing.
    ServerConfigManager::popupImageAtlas.reset();
    ServerConfigManager::hasSpecialPopupFromServer = true;
    // The map asks for the picture first; the popup itself also refuses without it.
    EXPECT_EQ(OpenFromTheMap(), nullptr);
    EventNotyPopupController* controller = EventNotyPopupController::Get();
    ASSERT_NE(controller, nullptr);
    // No counter was written, so an attempt without a picture does not use up one of the day's
    // showings.
    EXPECT_FALSE(store.HasKey(EventNotiPopup::logLimittedTimeCounterSuffix));
}

TEST_F(NoticePopupOnTheMap, APopupWhoseWindowIsOverClosesItself)
{
    // The window is counted from the moment set in SetUp, so a remaining time of -1000 ms puts its
    // end one second before its start.
    ServerConfigManager::specialPopupRemainTimeInMilliseconds = -1000;
    EXPECT_EQ(OpenFromTheMap(), nullptr);
    // Gives the queue time to drop the closed popup; until then CurPopup could still hold it.
    Step(40);
    EXPECT_FALSE(Map()->isOpenningEventPopup);
    PopupController* queue = PopupController::Instance();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->CurPopup, nullptr) << "the queue goes on to the next popup";
}

TEST_F(NoticePopupOnTheMap, TheActionOpensOnlyTheGamesOwnHttpsLinks)
{
    struct Case
    {
        const char* link;
        bool opened;
    };
    // A link opens when its scheme is https, in any letter case, and its host is the game's own or
    // a subdomain of it; a port is allowed. The refused ones have another scheme, a blank in the
    // address, or the game's name in the wrong place: in the path, at the front of a longer host,
    // before an "@", or joined to other letters without a dot.
    for (const Case c : {Case{"https://standpoint.games/sale?from=popup", true},
                         Case{"HTTPS://news.standpoint.games:443/a", true},
                         Case{"http://standpoint.games/sale", false},
                         Case{"https://evil.example.com/standpoint.games", false},
                         Case{"https://standpoint.games.evil.example.com/", false},
                         Case{"https://standpoint.games@evil.example.com/", false},
                         Case{"https://evilstandpoint.games/", false},
                         Case{"myapp://standpoint.games/", false},
                         Case{"https://standpoint.games/a b", false}}) {
        // Nine links need nine showings, so the counter is removed each round to stay clear of the
        // three a day.
        store.DeleteKey(EventNotiPopup::logLimittedTimeCounterSuffix);
        opener.Clear();
        ServerConfigManager::popupActionLink = c.link;
        // A capture for each round starts before the popup opens, so a refusal logged for an
        // earlier link is not taken for this one's.
        engine::ScopedLogCapture log;
        EventNotiPopup* popup = OpenFromTheMap();
        ASSERT_NE(popup, nullptr) << c.link;
        popup->PopupClickAction();
        // As after a normal close, 40 steps pass before the next link asks for the popup again.
        Step(40);
        EXPECT_EQ(opener.opened().size(), c.opened ? 1u : 0u) << c.link;
        // The log and the opener must disagree: a refused link leaves a line and opens nothing, an
        // opened one leaves no line.
        EXPECT_EQ(log.Contains("popup link refused"), !c.opened) << c.link;
    }
}

TEST_F(NoticePopupOnTheMap, ThePictureIsTheBundlesOwnTexture)
{
    // The popup bundle as the content server hands it out: the atlas and, beside it, its texture.
    const std::optional<std::string> atlas =
        engine::Resources::Load("Bundles/PopupImage/dynamicPopup", engine::Resources::kJsonEndings);
    const std::optional<std::filesystem::path> file =
        engine::Resources::FindFile("Bundles/PopupImage/dynamicPopupTexture", std::array{std::string_view(".png")});
    // Both optionals are dereferenced below, so a missing resource ends the test here.
    ASSERT_TRUE(atlas && file);
    // Binary mode keeps the PNG's bytes as they are; text mode may change line endings on some
    // platforms.
    std::ifstream in(*file, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ServerConfigManager::popupImageAtlas = std::make_shared<MemoryBundle>(
        "PopupImage",
        std::map<std::string, std::string, std::less<>>{{"dynamicPopup", *atlas}, {"dynamicPopupTexture", png}});
    EventNotiPopup* popup = OpenFromTheMap();
    ASSERT_NE(popup, nullptr);
    engine::UISprite* banner = popup->Banner.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->atlas(), nullptr);
    EXPECT_TRUE(banner->atlas()->HasSprite("contentImg"));
    // The sprite draws the bundle's 450 x 250 picture, not a texture nobody can find.
    const std::shared_ptr<const engine::Image> picture = engine::Texture2D::Find(banner->atlas()->texture());
    ASSERT_NE(picture, nullptr) << banner->atlas()->texture();
    EXPECT_EQ(picture->width, 450);
    EXPECT_EQ(picture->height, 250);
    CloseAndWait(popup);
}

TEST_F(NoticePopupOnTheMap, GoToShopOpensThePackOffers)
{
    // This is a keyword and not an address. The click must lead to the pack offer, seen here by
    // its log line, and leave the opener empty.
    ServerConfigManager::popupActionLink = "GOTOSHOP";
    EventNotiPopup* popup = OpenFromTheMap();
    ASSERT_NE(popup, nullptr);
    Step(12);
    engine::ScopedLogCapture log;
    popup->PopupClickAction();
    EXPECT_TRUE(log.Contains("RecommendPack_"));
    EXPECT_TRUE(opener.opened().empty());
}

// ---------------------------------------------------------------- sale-off dialog

class SaleoffOnTheMap : public EventItemsOnTheMap
{
protected:
    // The sale's dates are static and one test moves the end, so both are put back to the window
    // of August 2016 for whatever runs next.
    void TearDown() override
    {
        SaleoffEventController::m_dStartEventTime =
            engine::DateTime::FromCivil(2016, 8, 12, 0, 0, 0, 0, engine::DateTimeKind::Local);
        SaleoffEventController::m_dEndEventTime =
            engine::DateTime::FromCivil(2016, 8, 20, 0, 0, 0, 0, engine::DateTimeKind::Local);
    }
};

TEST_F(SaleoffOnTheMap, AfterTheSaleTheDialogNeverOpens)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    SaleoffEventController* dialog = SaleoffEventController::Get();
    ASSERT_NE(dialog, nullptr);
    // The sale dates are left alone here and lie in 2016, so the map's request has to be refused.
    Map()->OpenSaleoffEvent();
    Step(30);
    EXPECT_FALSE(dialog->isShowed);
    // isShowed is the dialog's own record and activeSelf is what the scene holds; both must stay
    // off.
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    // The first map may hold its own offer over the menu; the dialog's Hide changes nothing of it.
    const bool menuShown = Map()->mainMenu.Get()->activeSelf();
    dialog->Hide();
    EXPECT_EQ(Map()->mainMenu.Get()->activeSelf(), menuShown) << "an unprepared dialog leaves the map alone";
}

TEST_F(SaleoffOnTheMap, DuringTheSaleEachPlayerSeesHisPackAndBuysIt)
{
    // The start lies in 2016, so moving only the end two days ahead puts now inside the sale. It
    // is done before booting, since the card is expected to be filled once the map is up.
    SaleoffEventController::m_dEndEventTime = engine::Clock::Now().AddDays(2);
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    SaleoffEventController* dialog = SaleoffEventController::Get();
    ASSERT_NE(dialog, nullptr);
    EventPackObject* card = dialog->packageInfo.Get();
    ASSERT_NE(card, nullptr);
    // The card is read before the dialog is opened, so it was already prepared. A player without a
    // purchase gets the free user's pack, 600 at 80% off.
    EXPECT_EQ(card->m_purchaseItem, PurchaseItems::EventAugustPackFreeUser);
    EXPECT_EQ(card->lblResourceAmount.Get()->text(), "600");
    EXPECT_EQ(card->lblSaleoffInfo.Get()->text(), "Sale-off 80%");
    EXPECT_EQ(dialog->eventTitle.Get()->text(), "AUGUST SALE-OFF EVENT!");

    Map()->OpenSaleoffEvent();
    Step(40);
    EXPECT_TRUE(dialog->isShowed);
    // The open dialog takes the place of the map's menu, so closing it must switch the menu on
    // again, as checked below.
    EXPECT_FALSE(Map()->mainMenu.Get()->activeSelf());
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->btnBack.Get()->gameObject()->activeSelf());
    // Only the fixed part of the text is looked for, because the time left changes.
    EXPECT_NE(dialog->eventEndDesc.Get()->text().find("Package available in"), std::string::npos);

    // The back key closes it and brings the map's menu back.
    BackKey();
    Step(20);
    EXPECT_FALSE(dialog->isShowed);
    EXPECT_TRUE(Map()->mainMenu.Get()->activeSelf());

    // A paying player is offered the larger pack.
    system->purchasedCount = 1;
    // Raising purchasedCount does not touch the card by itself; this call chooses the pack again.
    // One purchase is enough to move from 600 at 80% off to 3000 at 50% off.
    dialog->InitDataEvent();
    EXPECT_EQ(card->m_purchaseItem, PurchaseItems::EventAugustPackPaidUser);
    EXPECT_EQ(card->lblResourceAmount.Get()->text(), "3000");
    EXPECT_EQ(card->lblSaleoffInfo.Get()->text(), "Sale-off 50%");
}

} // namespace
