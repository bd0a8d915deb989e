#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KSystem;

// The player's currencies (game/profile/KSystemCurrencies.cpp): gold, cash, diamonds, event
// tokens, the redeemed gift codes and the crossbow mini-event's tickets and tokens. The balances
// themselves are the properties payMoney, gameMoney, Diamond and lazyEventTokens of the system,
// whose setters raise the change events. Cash is never stored below 0. Additions saturate at
// 2147483647 rather than wrap. A spend beyond the balance changes nothing and opens the
// not-enough dialog unless it is showing (event tokens are refused quietly);
// isSpentGoldSuccess / isSpentDiamondSuccess tell the caller.
void AddPayMoney(KSystem& system, int32_t value);
// openNotEnoughPopupFrom: -1 (Default) or 0 (UpgradeWeapon), handed to the dialog.
void AddGameMoney(KSystem& system, int32_t value, int32_t openNotEnoughPopupFrom = -1);
void AddDiamond(KSystem& system, int32_t value, bool invi = false);
void AddPayMoneyInvi(KSystem& system, int32_t value);
void AddGameMoneyInvi(KSystem& system, int32_t value);
void AddLazyEventTokens(KSystem& system, int32_t value, bool invi = false);
// Redeemed gift codes, the newest 100 kept.
void AddUsedGiftCode(KSystem& system, const std::string& value);
bool CheckUsedGiftCode(const KSystem& system, std::string_view value);

// Crossbow mini-event tickets and tokens. Each adds to the entries of crossbowminieventdata whose
// mini-event (EventStatics::miniEventInfos, same positions) is of form `eventMinigame`. Sums stop
// at 2147483647; a spend an entry cannot cover leaves that entry as it is. Only the battle grant
// sets the changed flag.
void AddMonkeyEventTicketFromIAP(KSystem& system, int32_t value, int32_t eventMinigame);
void AddMonkeyEventTokensFromIAP(KSystem& system, int32_t value, int32_t eventMinigame);
void AddMonkeyEventTokensFromBattle(KSystem& system, int32_t value, int32_t eventMinigame);
// Zombie kills are the tokens of the form-3 mini-events.
void AddMonkeyEventZombieKillFromBattle(KSystem& system, int32_t value);
