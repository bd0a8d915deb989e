/*
 * Shows which day of a bought daily pack it is and pays that day's money when the player accepts.
 * The controller reads the payment index from its parameters and hands it to the dialog, which
 * checks the profile's start and last-paid entries, works out the day and fills the labels.
 * Accepting relies on what that check left behind (config row, shown day, paid mark), so it pays
 * only after a successful showing. It then stamps the day, adds the money and saves. Closing
 * clears the world map's open flag and pops the popup queue.
 */
#include "game/offers/DialogDailyPack.h"

#include <any>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferViews.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/QuestClock.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

SP_REGISTER_COMPONENT(DialogDailyPack, "DialogDailyPack", engine::Field("lbReceived", &DialogDailyPack::lbReceived),
                      engine::Field("lbDayItem", &DialogDailyPack::lbDayItem),
                      engine::Field("lbAmount", &DialogDailyPack::lbAmount),
                      engine::Field("icon", &DialogDailyPack::icon));
SP_REGISTER_COMPONENT(DialogDailyPackController, "DialogDailyPackController");


DialogDailyPack::DialogDailyPack()
{
    RegisterMessage<DialogDailyPack>("BtnAcceptClick", &DialogDailyPack::BtnAcceptClick);
}

// Without a KSystem the store counts as Google, so the result falls to the default case and the
// plain value column.
int32_t DialogDailyPack::DayAmount(const PackConfig& row)
{
    const KSystem* system = KSystem::instance();
    switch (system ? system->paymentStore : ePaymentStore::GoogleStore) {
    case ePaymentStore::iOSStore:
        return row.iOSValue;
    case ePaymentStore::Winphone8Store:
        return row.wp8Value;
    default:
        return row.value;
    }
}

void DialogDailyPack::ShowMe(int32_t paymentIndex)
{
    // The state of the last showing is cleared before the first check. An early exit below
    // therefore leaves shownDay_ at -1, which BtnAcceptClick refuses to pay on.
    paid_ = false;
    shownDay_ = -1;
    curConfig = nullptr;
    KSystem* system = KSystem::instance();
    if (!system) {
        HideMe();
        return;
    }
    const UserData& data = system->userData;
    const auto start = data.localTimeStartDailyPacks.find(paymentIndex);
    const auto last = data.localTimeLastDailyPacks.find(paymentIndex);
    // A pack counts as bought only with an entry in all three maps. The server start time is
    // tested for presence alone; its value plays no part in the day.
    if (start == data.localTimeStartDailyPacks.end() || last == data.localTimeLastDailyPacks.end() ||
        !data.serverTimeStartDailyPacks.contains(paymentIndex)) {
        HideMe();
        return;
    }
    const ConfigBasicGamePack* packs = ConfigManager::instance().configBasicGamePack();
    curConfig = packs ? packs->GetConfigByPaymentIdx(paymentIndex) : nullptr;
    if (!curConfig) {
        HideMe();
        return;
    }
    // The day is the server's (UTC), the login bonus's and the daily tasks' day: a pack pays once
    // per server day whatever the device's zone. Without a server date no day can be told.
    const int32_t today = QuestClock::Today();
    // A day already paid today is not paid again, in either form.
    if (today < 0 || today - QuestClock::DayOfFileTime(last->second) <= 0) {
        HideMe();
        return;
    }
    std::string day;
    // The start entry has two forms. Up to 99 it is a counter of days left, which accepting lowers
    // by one; above that it is the file time of the first day. A 7-day pack with the counter at 5
    // shows 7 - 5 + 1 = day 3, and a counter below 1 means the pack is used up.
    if (start->second <= 99) {
        if (start->second < 1) {
            HideMe();
            return;
        }
        day = std::to_string(curConfig->paymentParam - start->second + 1);
    } else {
        // Here the day follows the calendar, so days the player missed are lost. A 7-day pack
        // started today has days = 0 and shows day 1; at days = 6 it shows day 7, and at 7 it
        // closes.
        const int32_t days = today - QuestClock::DayOfFileTime(start->second);
        if (days >= curConfig->paymentParam) {
            HideMe();
            return;
        }
        day = std::to_string(days + 1);
    }
    // Set only after the last check has passed, as this is what allows accepting to pay.
    shownDay_ = today;
    offerviews::SetText(lbReceived, KUtil::FormatComposite(KUtil::GetString(5173),
                                                           {day + "/" + std::to_string(curConfig->paymentParam)}));
    offerviews::SetText(lbAmount, std::to_string(DayAmount(*curConfig)));
    offerviews::SetText(lbDayItem, KUtil::FormatComposite(KUtil::GetString(5174), {day}));
    if (engine::UISprite* picture = icon.Get()) {
        picture->spriteName(curConfig->icon);
        offerviews::FitSprite(picture);
    }
    gameObject()->SetActive(true);
}

void DialogDailyPack::BtnAcceptClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !curConfig || paid_ || shownDay_ < 0) {
        HideMe();
        return;
    }
    // Marked before anything is paid, so a second click while the dialog closes ends in the guard
    // above.
    paid_ = true;
    UserData& data = system->userData;
    const int32_t index = curConfig->paymentIdx;
    // Only the counter form is lowered. A start held as file time must stay as it is, because
    // ShowMe measures the day from it.
    if (auto start = data.localTimeStartDailyPacks.find(index);
        start != data.localTimeStartDailyPacks.end() && start->second <= 99)
        start->second -= 1;
    // Stored as file time, since ShowMe turns this entry back into a day number to compare it with
    // today.
    data.localTimeLastDailyPacks[index] = QuestClock::FileTimeOfDay(shownDay_);
    const int32_t amount = DayAmount(*curConfig);
    const bool google = system->paymentStore == ePaymentStore::GoogleStore;
    // typeA chooses the currency: 1 adds pay money, 2 adds game money. The Google Analytics events
    // are sent for the Google store only, the Facebook one for pay money on any store.
    if (curConfig->typeA == 1) {
        AddPayMoney(*system, amount);
        if (google)
            TrackingManager::LogGA_SourceGold(amount, TrackingManager::GAGameLocation::DAILYGIFT);
        TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::DAILY_IAP_PACK, amount);
    } else if (curConfig->typeA == 2) {
        AddGameMoney(*system, amount, -1);
        if (google)
            TrackingManager::LogGA_SourceCash(amount, TrackingManager::GAGameLocation::DAILYGIFT);
    }
    system->isGameResourceChanged = true;
    // Saved after both the day stamp and the money are in place, so the two reach the profile
    // together.
    SaveGame(*system);
    HideMe();
}

// Also the exit for a pack that ShowMe turns down, so the map flag and the queue are released even
// when nothing was shown.
void DialogDailyPack::HideMe()
{
    gameObject()->SetActive(false);
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->isOpenningDailyPack = false;
    if (PopupController* queue = PopupController::Instance())
        queue->Pop();
}

// ---------------------------------------------------------------- controller

DialogDailyPackController* DialogDailyPackController::Get()
{
    // Creates the controller on first use and keeps it in the GuiManager, so later calls return
    // the same one while it lives. Null when there is no GuiManager.
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (DialogDailyPackController* controller = gui->dialogDailyPackController.Get())
        return controller;
    engine::GameObject* go = engine::GameObject::Create("DialogDailyPackController");
    engine::DontDestroyOnLoad(go);
    DialogDailyPackController* controller = go->AddComponent<DialogDailyPackController>();
    gui->dialogDailyPackController = engine::Ref<DialogDailyPackController>(controller);
    return controller;
}

engine::GameObject* DialogDailyPackController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    dialogDailyPack = engine::Ref<DialogDailyPack>(go->GetComponentInChildren<DialogDailyPack>(true));
    if (DialogDailyPack* view = dialogDailyPack.Get())
        view->Init();
    // The new screen starts at scale zero, so building it does not yet put it in view.
    go->transform()->localScale(engine::Vector3::zero());
    return GuiController::Init();
}

void DialogDailyPackController::Show(const GuiParams& params)
{
    // any_cast on a pointer gives null for any type but exactly int32_t, so a missing or
    // differently typed parameter leaves index 0.
    int32_t index = 0;
    if (!params.empty())
        if (const int32_t* value = std::any_cast<int32_t>(&params[0]))
            index = *value;
    // The view is filled before the base class shows the screen.
    if (DialogDailyPack* view = dialogDailyPack.Get())
        view->ShowMe(index);
    GuiController::Show(params);
}

void DialogDailyPackController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
    if (DialogDailyPack* view = dialogDailyPack.Get())
        view->HideMe();
}
