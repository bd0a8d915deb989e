// The player's currencies on the central object: gold, cash, diamonds, offer-wall money, event
// tokens and the redeemed gift codes.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/events/EventGunTrial.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileText.h"
#include "game/profile/WalletNotice.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/TextChangeEff.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

// Balances are 32-bit: a large grant stops at the top instead of wrapping to a negative
// balance, which would read as debt and block every later purchase.
int32_t SaturatingAdd(int32_t balance, int32_t value)
{
    return static_cast<int32_t>(std::clamp(static_cast<int64_t>(balance) + value, kMin, kMax));
}

bool Covers(int32_t balance, int32_t value)
{
    return static_cast<int64_t>(balance) + value >= 0;
}

void OpenNotEnough(DialogNotEnoughController::eTypeMoney type, int32_t value, int32_t openFrom = -1)
{
    // The spend asked for -value; the dialog shows what the balance lacks.
    const int32_t asked = static_cast<int32_t>(std::min<int64_t>(-static_cast<int64_t>(value), kMax));
    DialogNotEnoughController::Open({type, asked, openFrom});
}

constexpr size_t kMaxGiftCodes = 100;

// Tells the wallet's watchers what one currency operation moved, once it is done (whatever way
// it returns): the balance's change, which a saturated grant makes smaller than asked. A grant
// made from inside another (a handler of the balance's event paying a reward) is told on its own
// and left out of the outer one's change.
class WalletTold
{
public:
    WalletTold(WalletNotice::Currency currency, const int32_t& balance)
        : currency_(currency), balance_(balance), before_(balance), nestedBefore_(Nested(currency))
    {}
    ~WalletTold()
    {
        const int64_t changed = static_cast<int64_t>(balance_) - before_;
        const int64_t inner = Nested(currency_) - nestedBefore_;
        Nested(currency_) = nestedBefore_ + changed;
        WalletNotice::Tell(currency_, static_cast<int32_t>(changed - inner), balance_);
    }
    WalletTold(const WalletTold&) = delete;
    WalletTold& operator=(const WalletTold&) = delete;

private:
    static int64_t& Nested(WalletNotice::Currency currency)
    {
        static int64_t told[3] = {};
        return told[static_cast<int>(currency)];
    }
    WalletNotice::Currency currency_;
    const int32_t& balance_;
    int32_t before_;
    int64_t nestedBefore_;
};

void CountMadeGold(int32_t value)
{
    DailyQuestManager::Counter(static_cast<int>(DailyQuestType::MakeGold), value);
}

// Earned or spent, by the sign; nothing for 0.
void ReportCurrency(const char* type, int32_t value)
{
    if (value > 0)
        TrackingManager::LogFirebase_ReceiveVirtualCurrency(type, value);
    else if (value < 0)
        TrackingManager::LogFirebase_SpendVirtualCurrency(type, value);
}

// A failed gold spend right after the shop's gun screen suggested gold: the third such failure
// is reported once. The suggestion is used up either way.
void CountShopGunGoldSuggestion()
{
    std::string& gun = TrackingManager::suggestGoldPackFromShopGunName;
    if (gun.empty())
        return;
    if (TrackingManager::suggestGoldPackCounter < std::numeric_limits<int32_t>::max())
        ++TrackingManager::suggestGoldPackCounter;
    if (TrackingManager::suggestGoldPackCounter == 3) {
        AppsflyerEventTracking::TrackEventPressBuyGoldWhenShopGun(gun);
        TrackingManager::LogFirebase_PressBuyGoldWhenShopGun(gun);
    }
    gun.clear();
}

// Adds `value` to one field of every mini-event entry of that form. The two lists are kept the
// same length by the event controllers; should they differ, only positions both hold are touched.
void AddToMiniEventForm(std::vector<MiniEventStoreData>& entries, int32_t form, int32_t value,
                        int32_t MiniEventStoreData::*field)
{
    const std::vector<MiniEventInfo>& infos = EventStatics::miniEventInfos;
    const size_t n = std::min(infos.size(), entries.size());
    for (size_t i = 0; i < n; ++i) {
        if (static_cast<int32_t>(infos[i].form) != form)
            continue;
        int32_t& amount = entries[i].*field;
        // A spend the entry cannot cover is refused, as event-token spends are.
        if (value < 0 && !Covers(amount, value))
            continue;
        amount = SaturatingAdd(amount, value);
    }
}

} // namespace

void KSystem::payMoney(int32_t value)
{
    userData.payMoney = value;
    PaymoneyChange.Invoke();
}

void KSystem::gameMoney(int32_t value)
{
    if (value >= 0)
        userData.gameMoney = value;
    GamemoneyChange.Invoke();
}

void KSystem::Diamond(int32_t value)
{
    userData.diamond = value;
    DiamondChange.Invoke();
}

void KSystem::lazyEventTokens(int32_t value)
{
    userData.lazyEventTokens = value;
    LazyEventTokensChange.Invoke();
}

void AddPayMoney(KSystem& system, int32_t value)
{
    const WalletTold told(WalletNotice::Currency::Gold, system.userData.payMoney);
    TextChangeEff::paymoney = value;
    if (value > 0) {
        system.payMoney(SaturatingAdd(system.payMoney(), value));
        CountMadeGold(value);
        ReportCurrency("GOLD", value);
        system.isGameResourceChanged = true;
    } else if (value < 0 && Covers(system.payMoney(), value)) {
        system.payMoney(system.payMoney() + value);
        system.isSpentGoldSuccess = true;
        system.isGameResourceChanged = true;
        ReportCurrency("GOLD", value);
    } else if (value < 0) {
        // While the dialog is up the earlier failure stands; the flag is left as it is.
        if (DialogNotEnoughController::isShowing)
            return;
        system.isSpentGoldSuccess = false;
        CountShopGunGoldSuggestion();
        OpenNotEnough(DialogNotEnoughController::eTypeMoney::PayMoney, value);
    } else {
        system.isSpentGoldSuccess = false;
    }
}

void AddGameMoney(KSystem& system, int32_t value, int32_t openNotEnoughPopupFrom)
{
    const WalletTold told(WalletNotice::Currency::Cash, system.userData.gameMoney);
    TextChangeEff::gamemoney = value;
    if (value > 0) {
        system.gameMoney(SaturatingAdd(system.gameMoney(), value));
        QuestManager::Counter(QuestType::GameMoney, -1, value);
        ReportCurrency("CASH", value);
        system.isGameResourceChanged = true;
    } else if (value < 0 && Covers(system.gameMoney(), value)) {
        system.gameMoney(system.gameMoney() + value);
        system.isGameResourceChanged = true;
        ReportCurrency("CASH", value);
    } else if (value < 0 && !DialogNotEnoughController::isShowing) {
        OpenNotEnough(DialogNotEnoughController::eTypeMoney::GameMoney, value, openNotEnoughPopupFrom);
    }
}

void AddDiamond(KSystem& system, int32_t value, bool invi)
{
    const WalletTold told(WalletNotice::Currency::Diamond, system.userData.diamond);
    // Quiet: the event is still raised, but with nothing pending the effect shows nothing.
    if (!invi)
        TextChangeEff::diamond = value;
    if (value > 0) {
        system.Diamond(SaturatingAdd(system.Diamond(), value));
        system.isGameResourceChanged = true;
    } else if (value < 0 && Covers(system.Diamond(), value)) {
        system.Diamond(system.Diamond() + value);
        system.isSpentDiamondSuccess = true;
        system.isGameResourceChanged = true;
    } else if (value < 0) {
        if (DialogNotEnoughController::isShowing)
            return;
        system.isSpentDiamondSuccess = false;
        OpenNotEnough(DialogNotEnoughController::eTypeMoney::Diamond, value);
    } else {
        system.isSpentDiamondSuccess = false;
    }
}

void AddPayMoneyInvi(KSystem& system, int32_t value)
{
    const WalletTold told(WalletNotice::Currency::Gold, system.userData.payMoney);
    system.userData.payMoney = SaturatingAdd(system.userData.payMoney, value);
    CountMadeGold(std::max(0, value));
    system.isGameResourceChanged = true;
    ReportCurrency("GOLD", value);
    system.PaymoneyChangeInvi.Invoke();
}

void AddGameMoneyInvi(KSystem& system, int32_t value)
{
    const WalletTold told(WalletNotice::Currency::Cash, system.userData.gameMoney);
    // Quiet grants check no balance; cash still never goes below 0.
    system.userData.gameMoney = std::max(SaturatingAdd(system.userData.gameMoney, value), 0);
    system.GamemoneyChangeInvi.Invoke();
    if (value > 0)
        QuestManager::Counter(QuestType::GameMoney, -1, value);
    system.isGameResourceChanged = true;
    ReportCurrency("CASH", value);
}

void AddLazyEventTokens(KSystem& system, int32_t value, bool invi)
{
    if (value >= 1) {
        if (!invi)
            TextChangeEff::tokenamount = value;
        system.lazyEventTokens(SaturatingAdd(system.lazyEventTokens(), value));
        system.isGameResourceChanged = true;
    } else if (value < 0 && Covers(system.lazyEventTokens(), value)) {
        system.lazyEventTokens(system.lazyEventTokens() + value);
        system.isGameResourceChanged = true;
    }
    // A token spend beyond the balance is refused without a word: the event screens grey out
    // what the player cannot afford.
}

void AddUsedGiftCode(KSystem& system, const std::string& value)
{
    // Typed by the player: the stored list has no escaping, so a separator would split it.
    std::string code = ProfileText::StripSeparators(value);
    if (code.empty())
        return;
    std::vector<std::string>& codes = system.userData.usedGiftCode;
    if (codes.size() >= kMaxGiftCodes)
        codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(codes.size() - (kMaxGiftCodes - 1)));
    codes.push_back(std::move(code));
}

bool CheckUsedGiftCode(const KSystem& system, std::string_view value)
{
    // Compared in the form it was stored in.
    const std::string code = ProfileText::StripSeparators(value);
    return std::find(system.userData.usedGiftCode.begin(), system.userData.usedGiftCode.end(), code) !=
           system.userData.usedGiftCode.end();
}

// ---- crossbow mini-event --------------------------------------------------------------------------

void AddMonkeyEventTicketFromIAP(KSystem& system, int32_t value, int32_t eventMinigame)
{
    AddToMiniEventForm(system.userData.crossbowminieventdata, eventMinigame, value, &MiniEventStoreData::ticket);
    if (EventGunTrial::HAS_INSTANCE)
        EventGunTrial::UpdateCurrentScore();
}

void AddMonkeyEventTokensFromIAP(KSystem& system, int32_t value, int32_t eventMinigame)
{
    AddToMiniEventForm(system.userData.crossbowminieventdata, eventMinigame, value, &MiniEventStoreData::token);
    if (EventGunTrial::HAS_INSTANCE)
        EventGunTrial::UpdateData();
}

void AddMonkeyEventTokensFromBattle(KSystem& system, int32_t value, int32_t eventMinigame)
{
    AddToMiniEventForm(system.userData.crossbowminieventdata, eventMinigame, value, &MiniEventStoreData::token);
    system.isGameResourceChanged = true;
}

void AddMonkeyEventZombieKillFromBattle(KSystem& system, int32_t value)
{
    if (system.userData.crossbowminieventdata.empty())
        return;
    AddToMiniEventForm(system.userData.crossbowminieventdata, static_cast<int32_t>(MiniEventForm::Form3), value,
                       &MiniEventStoreData::token);
}
