// The player's currencies on the central object: gold, cash, diamonds, offer-wall money, event
// tokens and the redeemed gift codes.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/KSystem.h"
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

void KSystem::AddPayMoney(int32_t value)
{
    TextChangeEff::paymoney = value;
    if (value > 0) {
        payMoney(SaturatingAdd(payMoney(), value));
        isGameResourceChanged = true;
    } else if (value < 0 && Covers(payMoney(), value)) {
        payMoney(payMoney() + value);
        isSpentGoldSuccess = true;
        isGameResourceChanged = true;
    } else if (value < 0) {
        // While the dialog is up the earlier failure stands; the flag is left as it is.
        if (DialogNotEnoughController::isShowing)
            return;
        isSpentGoldSuccess = false;
        OpenNotEnough(DialogNotEnoughController::eTypeMoney::PayMoney, value);
    } else {
        isSpentGoldSuccess = false;
    }
}

void KSystem::AddGameMoney(int32_t value, int32_t openNotEnoughPopupFrom)
{
    TextChangeEff::gamemoney = value;
    if (value > 0) {
        gameMoney(SaturatingAdd(gameMoney(), value));
        isGameResourceChanged = true;
    } else if (value < 0 && Covers(gameMoney(), value)) {
        gameMoney(gameMoney() + value);
        isGameResourceChanged = true;
    } else if (value < 0 && !DialogNotEnoughController::isShowing) {
        OpenNotEnough(DialogNotEnoughController::eTypeMoney::GameMoney, value, openNotEnoughPopupFrom);
    }
}

void KSystem::AddDiamond(int32_t value, bool invi)
{
    // Quiet: the event is still raised, but with nothing pending the effect shows nothing.
    if (!invi)
        TextChangeEff::diamond = value;
    if (value > 0) {
        Diamond(SaturatingAdd(Diamond(), value));
        isGameResourceChanged = true;
    } else if (value < 0 && Covers(Diamond(), value)) {
        Diamond(Diamond() + value);
        isSpentDiamondSuccess = true;
        isGameResourceChanged = true;
    } else if (value < 0) {
        if (DialogNotEnoughController::isShowing)
            return;
        isSpentDiamondSuccess = false;
        OpenNotEnough(DialogNotEnoughController::eTypeMoney::Diamond, value);
    } else {
        isSpentDiamondSuccess = false;
    }
}

void KSystem::AddPayMoneyInvi(int32_t value)
{
    userData.payMoney = SaturatingAdd(userData.payMoney, value);
    isGameResourceChanged = true;
    PaymoneyChangeInvi.Invoke();
}

void KSystem::AddGameMoneyInvi(int32_t value)
{
    // Quiet grants check no balance; cash still never goes below 0.
    userData.gameMoney = std::max(SaturatingAdd(userData.gameMoney, value), 0);
    GamemoneyChangeInvi.Invoke();
    isGameResourceChanged = true;
}

void KSystem::AddLazyEventTokens(int32_t value, bool invi)
{
    if (value >= 1) {
        if (!invi)
            TextChangeEff::tokenamount = value;
        lazyEventTokens(SaturatingAdd(lazyEventTokens(), value));
        isGameResourceChanged = true;
    } else if (value < 0 && Covers(lazyEventTokens(), value)) {
        lazyEventTokens(lazyEventTokens() + value);
        isGameResourceChanged = true;
    }
    // A token spend beyond the balance is refused without a word: the event screens grey out
    // what the player cannot afford.
}

void KSystem::AddUsedGiftCode(const std::string& value)
{
    std::vector<std::string>& codes = userData.usedGiftCode;
    if (codes.size() >= kMaxGiftCodes)
        codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(codes.size() - (kMaxGiftCodes - 1)));
    codes.push_back(value);
}

bool KSystem::CheckUsedGiftCode(std::string_view value) const
{
    return std::find(userData.usedGiftCode.begin(), userData.usedGiftCode.end(), value) != userData.usedGiftCode.end();
}
