// The world map's queued offer popups in the booted game: a bought daily pack's day, the gun and
// boost sales, and a popup with nothing to show, which must give the queue back at once.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/DialogDailyPack.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/Offers.h"
#include "game/offers/SaleUI.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "tests/game/offers/OfferStoreBoot.h"

namespace {

constexpr int64_t kFileTimeOffset = 504911232000000000LL;
constexpr int32_t kDailyGold = 37; // the daily gold pack's product: 7 days, gold

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The process's time zone for one test, put back after it.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

int64_t FileDay(int daysAgo)
{
    return engine::Clock::Now().Date().Ticks() - daysAgo * engine::TimeSpan::TicksPerDay - kFileTimeOffset;
}

class MapOfferPopups : public OfferStoreBoot
{
protected:
    void SetUp() override
    {
        OfferStoreBoot::SetUp();
        // The map's own first popups (the starter offer) are closed: the queue starts empty.
        for (int quiet = 0, frames = 0; quiet < 30 && frames < 300; ++frames) {
            Step();
            if (DialogPromoPackController* promo = gui->dialogPromoPackController.Get())
                if (DialogPromoPack* dialog = promo->dialog.Get())
                    dialog->HideMe();
            quiet = Queued() == 0 ? quiet + 1 : 0;
        }
        ASSERT_EQ(Queued(), 0u);
    }
    void TearDown() override
    {
        if (!bankText.empty())
            ConfigManager::instance().configBasicGamePack()->LoadFromString(bankText);
        OfferStoreBoot::TearDown();
    }
    // A daily pack bought some days ago: `left` days still to pay (the count form), last paid
    // `lastPaidDaysAgo` days ago.
    void OwnDailyPack(int64_t left, int lastPaidDaysAgo)
    {
        UserData& data = system->userData;
        data.localTimeStartDailyPacks[kDailyGold] = left;
        data.localTimeLastDailyPacks[kDailyGold] = FileDay(lastPaidDaysAgo);
        data.serverTimeStartDailyPacks[kDailyGold] = 1;
    }
    void CheckDailyPacks()
    {
        gui->bigMap->checkedDailyPack = false;
        gui->bigMap->CheckDailyPack();
        Step(3);
    }
    DialogDailyPack* DailyDialog()
    {
        DialogDailyPackController* controller = gui->dialogDailyPackController.Get();
        return controller ? controller->dialogDailyPack.Get() : nullptr;
    }
    bool DailyOpen()
    {
        DialogDailyPack* dialog = DailyDialog();
        return dialog && dialog->gameObject()->activeInHierarchy();
    }
    SaleUI* GunSale()
    {
        SaleUIController* controller = gui->saleUIController.Get();
        return controller ? controller->saleUI.Get() : nullptr;
    }
    // A popup queued as the map queues its screens.
    void QueueScreen(const std::string& screen, int32_t argument, PopupController::Parameters parameters)
    {
        PopupController::Instance()->Push(
            [screen, argument](const PopupController::Parameters&) {
                MapScreens::Open(screen, argument);
            },
            PopupController::POPUP_NAME::SALEOFFBOOST, PopupController::POPUP_TYPE::CONTROLLER,
            PopupController::DISPLAY_TYPE::WORLDMAP, std::move(parameters));
    }
    // The first weapon row the player lacks.
    const ItemConfig* GunNotOwned()
    {
        for (const auto* row : ConfigManager::instance().configItem()->GetAllConfig())
            if (row->idItem > 2 && !system->CheckHaveGun(row->idItem))
                return row;
        return nullptr;
    }
    std::string bankText;
};

} // namespace

TEST_F(MapOfferPopups, ADailyPackShowsAndPaysTheSameAmountOfItsStoreThenWaitsForTomorrow)
{
    // This build sells through the Apple store, whose row pays its own amount.
    bankText = engine::Resources::LoadText("Config/Recommend/Payment/ConfigBasicGamePack").value_or("");
    ASSERT_FALSE(bankText.empty());
    const std::vector<std::string> lines = Split(bankText, '\n');
    const std::vector<std::string> head = Split(lines[0], '\t');
    const auto column = [&](const char* name) {
        return static_cast<size_t>(std::find(head.begin(), head.end(), name) - head.begin());
    };
    std::string rows;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() == head.size() && cells[column("paymentIdx")] == std::to_string(kDailyGold))
            cells[column("iOSValue")] = "45";
        for (size_t i = 0; i < cells.size(); ++i)
            rows += (i ? "\t" : "") + cells[i];
        rows += "\n";
    }
    ConfigManager::instance().configBasicGamePack()->LoadFromString(rows);
    system->paymentStore = ePaymentStore::iOSStore;

    OwnDailyPack(7, 1); // bought yesterday: seven days to pay
    CheckDailyPacks();
    ASSERT_TRUE(DailyOpen());
    DialogDailyPack* dialog = DailyDialog();
    EXPECT_EQ(dialog->lbReceived->text(), "Received 1/7");
    EXPECT_EQ(dialog->lbDayItem->text(), "Day 1");
    EXPECT_EQ(dialog->lbAmount->text(), "45") << "the amount shown is the amount paid";
    EXPECT_EQ(Queued(), 1u);

    const int32_t gold = system->userData.payMoney;
    engine::Transform* accept = dialog->transform()->Find("Frame/BtnAccept");
    ASSERT_NE(accept, nullptr);
    Step(12);
    ASSERT_TRUE(engine::UICamera::Tap(accept->gameObject()));
    Step(20); // the queue lets a closed popup go half a second later
    EXPECT_EQ(system->userData.payMoney, gold + 45);
    EXPECT_EQ(system->userData.localTimeStartDailyPacks[kDailyGold], 6);
    EXPECT_EQ(system->userData.localTimeLastDailyPacks[kDailyGold], FileDay(0));
    EXPECT_FALSE(DailyOpen());
    EXPECT_EQ(Queued(), 0u) << QueueNames();
    system->paymentStore = ePaymentStore::GoogleStore;

    // Paid today: a second visit queues nothing and pays nothing again.
    gui->bigMap->checkedDailyPack = false;
    gui->bigMap->CheckDailyPack();
    EXPECT_EQ(Queued(), 0u) << "a pack paid today is not queued: " << QueueNames();
    Step(20);
    EXPECT_FALSE(DailyOpen());
    EXPECT_EQ(system->userData.payMoney, gold + 45);
}

TEST_F(MapOfferPopups, TheMapReadsDateFormPacksAsFileTimesAndDropsOnesTheServerSaysRanOut)
{
    UserData& data = system->userData;
    const int64_t serverNow = ServerConfigManager::ServerTicksNow();
    // Started three days ago, paid yesterday, seven days long: today is its fourth day.
    data.localTimeStartDailyPacks[kDailyGold] = FileDay(3);
    data.localTimeLastDailyPacks[kDailyGold] = FileDay(1);
    data.serverTimeStartDailyPacks[kDailyGold] = serverNow - 3 * engine::TimeSpan::TicksPerDay;
    gui->bigMap->checkedDailyPack = false;
    gui->bigMap->CheckDailyPack();
    EXPECT_EQ(Queued(), 1u) << QueueNames();
    ASSERT_TRUE(StepUntil([this] { return DailyOpen(); }, 60)) << QueueNames();
    EXPECT_EQ(DailyDialog()->lbDayItem->text(), "Day 4");
    DailyDialog()->HideMe();
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60));

    // Started ten days ago on both clocks: past its seven days, it leaves the profile unqueued.
    data.localTimeStartDailyPacks[kDailyGold] = FileDay(10);
    data.localTimeLastDailyPacks[kDailyGold] = FileDay(2);
    data.serverTimeStartDailyPacks[kDailyGold] = serverNow - 10 * engine::TimeSpan::TicksPerDay;
    gui->bigMap->checkedDailyPack = false;
    gui->bigMap->CheckDailyPack();
    EXPECT_EQ(Queued(), 0u) << QueueNames();
    EXPECT_FALSE(data.localTimeStartDailyPacks.contains(kDailyGold));
    EXPECT_FALSE(data.serverTimeStartDailyPacks.contains(kDailyGold));
}

TEST_F(MapOfferPopups, ADailyPackPaysOncePerServerDayWhateverTheDevicesZone)
{
    // The device in UTC+7: its midnight is 17:00 UTC, which does not end the server's day.
    ScopedTimeZone bangkok("Asia/Bangkok");
    ASSERT_EQ(engine::Clock::LocalUtcOffset(), engine::TimeSpan::FromHours(7));
    const auto serverAt = [](const char* utc) { ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(utc, std::nullopt)); };
    const auto utcMidnight = [](int month, int day) {
        return engine::DateTime::FromCivil(2027, month, day, 0, 0, 0, 0, engine::DateTimeKind::Utc).Ticks() -
               kFileTimeOffset;
    };
    system->paymentStore = ePaymentStore::GoogleStore; // 30 gold a day
    UserData& data = system->userData;
    // Bought on 9 March, seven days to pay.
    data.localTimeStartDailyPacks[kDailyGold] = 7;
    data.localTimeLastDailyPacks[kDailyGold] = utcMidnight(3, 9);
    data.serverTimeStartDailyPacks[kDailyGold] = 1;
    const auto accept = [&] {
        engine::Transform* button = DailyDialog()->transform()->Find("Frame/BtnAccept");
        ASSERT_NE(button, nullptr);
        Step(12);
        ASSERT_TRUE(engine::UICamera::Tap(button->gameObject()));
    };
    struct Moment
    {
        const char* utc;
        bool offered;
        int paidDay; // the day of March stamped as paid
    };
    const Moment moments[] = {
        {"2027-03-10 16:59:59Z", true, 10},  // 23:59:59 on the device
        {"2027-03-10 17:00:00Z", false, 10}, // the device's midnight
        {"2027-03-10 23:59:59Z", false, 10},
        {"2027-03-11 00:00:00Z", true, 11},
    };
    int32_t gold = data.payMoney;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.utc);
        serverAt(m.utc);
        CheckDailyPacks();
        ASSERT_EQ(DailyOpen(), m.offered) << QueueNames();
        if (m.offered) {
            accept();
            Step(20);
            gold += 30;
        }
        EXPECT_EQ(data.payMoney, gold);
        EXPECT_EQ(data.localTimeLastDailyPacks[kDailyGold], utcMidnight(3, m.paidDay));
        ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60)) << QueueNames();
    }
    EXPECT_EQ(data.localTimeStartDailyPacks[kDailyGold], 5);

    // Shown in the day's last second and accepted in the next one: the day shown is the day paid,
    // and the next one is still offered.
    serverAt("2027-03-12 23:59:59Z");
    CheckDailyPacks();
    ASSERT_TRUE(DailyOpen());
    EXPECT_EQ(DailyDialog()->lbDayItem->text(), "Day 3");
    serverAt("2027-03-13 00:00:00Z");
    accept();
    Step(20);
    EXPECT_EQ(data.payMoney, gold + 30);
    EXPECT_EQ(data.localTimeLastDailyPacks[kDailyGold], utcMidnight(3, 12));
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60)) << QueueNames();
    CheckDailyPacks();
    EXPECT_TRUE(DailyOpen());
    EXPECT_EQ(DailyDialog()->lbDayItem->text(), "Day 4");
    DailyDialog()->HideMe();

    // Without a server date (offline before any answer) no day can be told: nothing is offered.
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60));
    ServerConfigManager::ResetServerTime();
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    CheckDailyPacks();
    EXPECT_FALSE(DailyOpen());
    EXPECT_EQ(Queued(), 0u) << QueueNames();
}

TEST_F(MapOfferPopups, PopupsWithNothingToShowGiveTheQueueBackAtOnceAndTheNextOneOpens)
{
    const ItemConfig* gun = GunNotOwned();
    ASSERT_NE(gun, nullptr);
    const int32_t gold = system->userData.payMoney;
    // A daily pack paid today, a date-form pack past its length, a trial gun without a weapon
    // row, a boost with no sale price: none has anything to show.
    OwnDailyPack(5, 0);
    system->userData.localTimeStartDailyPacks[38] = FileDay(30);
    system->userData.localTimeLastDailyPacks[38] = FileDay(1);
    system->userData.serverTimeStartDailyPacks[38] = 1;
    QueueScreen("DailyPack", kDailyGold, {std::string("dialogDailyPackController"), kDailyGold});
    QueueScreen("DailyPack", 38, {std::string("dialogDailyPackController"), 38});
    system->SaleOffTrialGunId = 999;
    gui->bigMap->SaleOffTrialGunCheck();
    QueueScreen("BoostSale", 5, {std::string("boostSaleUIController"), static_cast<int32_t>(BoostItems::DoubleXP)});
    // Then a gun sale with something to show.
    system->SaleOffTrialGunId = gun->idItem;
    gui->bigMap->SaleOffTrialGunCheck();
    ASSERT_TRUE(StepUntil([this] { return GunSale() && GunSale()->gameObject()->activeInHierarchy(); }, 200))
        << "the queue reached the last popup: " << QueueNames();
    SaleUI* sale = GunSale();
    Step();
    EXPECT_EQ(Queued(), 1u);
    EXPECT_EQ(system->userData.payMoney, gold) << "nothing was paid on the way";
    EXPECT_EQ(system->userData.localTimeStartDailyPacks[kDailyGold], 5);
    // The boost with no price was still put on sale for its hour.
    EXPECT_EQ(system->idBoostSale(), static_cast<int32_t>(BoostItems::DoubleXP));

    // The gun's sale runs for an hour from now, without the try button after a trial.
    EXPECT_EQ(system->idGunSale(), gun->idItem);
    const int64_t left = system->userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone();
    EXPECT_GE(left, 3598);
    EXPECT_LE(left, 3600);
    EXPECT_EQ(sale->price->text(), std::to_string(gun->priceSale));
    EXPECT_EQ(sale->priceOld->text(), std::to_string(gun->priceUnlock));
    EXPECT_FALSE(sale->btnTry->activeSelf());
    EXPECT_NE(sale->remainTime->text().find("[00FF00]"), std::string::npos);
    EXPECT_FALSE(sale->DisBuyGO->activeSelf());

    // Its time over: the buttons are covered.
    system->userData.timeSaleEnd = KUtil::GetNumberOfSecondsFromMilestone() - 1;
    Step();
    EXPECT_EQ(sale->remainTime->text(), "Time Out.");
    EXPECT_TRUE(sale->DisBuyGO->activeSelf());

    PressBack();
    EXPECT_FALSE(sale->gameObject()->activeInHierarchy());
    Step(20);
    EXPECT_EQ(Queued(), 0u) << QueueNames();
}

TEST_F(MapOfferPopups, TheNoReloadSaleAfterABattleShowsItsSalePriceAndEndsWithItsHour)
{
    system->boostUsedInBattle = {static_cast<int32_t>(BoostItems::NeverReload)};
    ASSERT_EQ(GetTimeOfTrialBoost(*system, BoostItems::NeverReload), 0);
    gui->bigMap->CheckSaleOffBoost();
    Step(3);
    BoostSaleUIController* controller = gui->boostSaleUIController.Get();
    ASSERT_NE(controller, nullptr);
    BoostSaleUI* sale = controller->saleUI.Get();
    ASSERT_TRUE(sale && sale->gameObject()->activeInHierarchy());
    const PackConfig* row = ConfigManager::instance().configBasicGamePack()->GetConfigByTypeA(11);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(sale->price->text(), "1400");
    EXPECT_EQ(sale->namegun->text(), KUtil::GetString(row->idText));
    EXPECT_EQ(system->idBoostSale(), static_cast<int32_t>(BoostItems::NeverReload));
    EXPECT_TRUE(sale->btnShop->isEnabled());

    system->userData.timeSaleBoostEnd = KUtil::GetNumberOfSecondsFromMilestone() - 1;
    Step();
    EXPECT_EQ(system->idBoostSale(), -1) << "the first frame past the hour ends the sale";
    EXPECT_EQ(sale->remainTime->text(), "Time Out.");
    EXPECT_FALSE(sale->btnShop->isEnabled());
    PressBack();
    EXPECT_FALSE(sale->gameObject()->activeInHierarchy());
    Step(20);
    EXPECT_EQ(Queued(), 0u) << QueueNames();
}
