// Asking for a store rating, collecting feedback by mail or through the in-game feedback screen,
// telling the player about a newer version (optionally forcing the update), and noticing a new
// local day for the world map's event popups.
#include <string>

#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/GameAddresses.h"
#include "game/map/MapFlags.h"
#include "game/core/KUtil.h"
#include "game/quests/QuestClock.h"
#include "game/services/AdsManager.h"
#include "game/ui/GuiFeedBack.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"
#include "platform/browser/UrlOpener.h"

namespace {

constexpr int kNoticeTitle = 5178;
constexpr int kRateTitle = 5324;
constexpr int kRateCaption = 5339;
constexpr int kFeedbackIntro = 5327;
constexpr int kForcedUpdateCaption = 5099;
constexpr int kUpdateCaption = 5519;
constexpr int kMaxStars = 5;

void SetRateDialogOpen(bool open)
{
    mapflags::SetOpenningRateAppDialog(open);
}

// The member name of a display language, as the support desk reads it.
std::string LanguageName(int32_t lang)
{
    static constexpr const char* kNames[] = {"None", "US", "DE", "FR",  "IT",  "ES",      "RU",  "KR",
                                             "JP",   "TH", "VN", "CNS", "CNT", "BRA_POR", "TUR", "ID"};
    if (lang >= 0 && lang < static_cast<int32_t>(std::size(kNames)))
        return kNames[lang];
    return std::to_string(lang);
}

bool IsCalmState(GameState state)
{
    return state == GameState::GAME_STATE_SPLASH || state == GameState::GAME_STATE_CHECK_SAVEGAME ||
           state == GameState::GAME_STATE_MAP;
}

} // namespace

// ---- rating --------------------------------------------------------------------------------------

void KSystem::ShowRatingGame()
{
    PopupController* popups = PopupController::Instance();
    if (!popups)
        return;
    popups->Push(
        [this](const PopupController::Parameters&) {
            isUserChooseRating = false;
            SetRateDialogOpen(true);
            KMessageBox* box = KMessageBox::instance();
            if (!box)
                return;
            box->Show(
                KMessageType::CustomRateApp, KUtil::GetString(kRateTitle), KUtil::GetString(kRateCaption),
                [this] {
                    int stars = 0;
                    if (KMessageBox::IsInstanceValid()) {
                        KMessageBox* rate = KMessageBox::instance();
                        rate->OnCloseRatingPopup();
                        stars = rate->CountHilightStar();
                    }
                    if (stars >= kMaxStars)
                        OpenStoreToRate();
                    else
                        OpenMailToFeedback();
                    // Hiding the box also closes the queued popup (it is a message-box popup).
                    KMessageBox::HideExisting();
                    userData.isRate5OK = true;
                    SetRateDialogOpen(false);
                    AppsflyerEventTracking::TrackEventRatingGame(stars, kMaxStars);
                },
                [] {
                    if (KMessageBox::IsInstanceValid())
                        KMessageBox::instance()->OnCloseRatingPopup();
                    KMessageBox::HideExisting();
                    SetRateDialogOpen(false);
                });
        },
        PopupController::POPUP_NAME::GAMERATING, PopupController::POPUP_TYPE::MESSAGEBOX,
        PopupController::DISPLAY_TYPE::WORLDMAP);
}

void KSystem::OpenStoreToRate()
{
    // The store page is the game's own setting, not something that arrived from outside.
    platform::UrlOpener::OpenURL(std::string(gameaddress::kStorePage));
}

// ---- feedback ------------------------------------------------------------------------------------

std::string KSystem::GetUserId() const
{
    return userData.ggid.empty() ? userData.udid : userData.ggid;
}

std::string KSystem::FeedbackMailLink() const
{
    const engine::DeviceSettings& device = engine::Device::Current();
    std::string body = KUtil::GetString(kFeedbackIntro) + " ...\n\n\n\n";
    body += "-------------------------------\n";
    body += "We'd love to know how we make Korvax better. \n\n";
    body += "-------------------------------\n";
    body += "Sent from " + device.deviceModel + "\n";
    body += "OS Version: " + device.operatingSystem + "\n";
    body += "Id: " + GetUserId() + "\n";
    body += "Country :" + countryAutoDetect + "\n";
    body += "Game Lang :" + LanguageName(userData.langUse) + "\n";
    body += "Version: " + buildVersionStr + "\n";
    return "mailto:" + std::string(gameaddress::kFeedbackMail) +
           "?subject=" + KUtil::MyEscapeURL("Feedback Korvax") + "&body=" + KUtil::MyEscapeURL(body);
}

void KSystem::OpenMailToFeedback()
{
    platform::UrlOpener::OpenURL(FeedbackMailLink());
}

void KSystem::OpenNativeFeedback()
{
    PopupController* popups = PopupController::Instance();
    if (!popups)
        return;
    popups->Push(
        [](const PopupController::Parameters&) {
            GuiManager* gui = GuiManager::Existing();
            if (GuiFeedBack* feedback = gui ? gui->lazyScreen<GuiFeedBack>(LazyScreen::guiFeedback) : nullptr) {
                gui->guiFeedback = engine::Ref<GuiFeedBack>(feedback);
                feedback->ShowFeedbackPopup();
            } else if (PopupController* queue = PopupController::Instance()) {
                queue->Pop(); // no feedback screen to show: let the queue go on
            }
        },
        PopupController::POPUP_NAME::GAMEFEEDBACK, PopupController::POPUP_TYPE::CONTROLLER,
        PopupController::DISPLAY_TYPE::WORLDMAP);
}

std::string KSystem::RawStrToServerStr(std::string_view userInputStr, std::string_view emailAddress) const
{
    // The support desk splits the text at "#" and the stats at ";": the player's words lose those
    // characters so they cannot forge the level, balances or id that follow them.
    std::string words;
    words.reserve(userInputStr.size());
    for (const char c : userInputStr) {
        if (c != '#' && c != ';')
            words += c;
    }
    const engine::DeviceSettings& device = engine::Device::Current();
    std::string text = words;
    text += "#";
    text += "Level: " + std::to_string(userData.level);
    text += ";Golds: " + std::to_string(userData.payMoney);
    text += ";Cashes: " + std::to_string(userData.gameMoney);
    text += "#";
    text += device.deviceModel;
    text += "; RAM:" + std::to_string(device.systemMemorySize);
    text += "#";
    text += GetUserId();
    text += "#";
    text += emailAddress.find('@') != std::string_view::npos ? std::string(emailAddress) : std::string("na");
    return text;
}

// ---- update prompt -------------------------------------------------------------------------------

void KSystem::SetAndCheckUpdateNewVerion(bool isforceupdate)
{
    if (IsCalmState(gameCurState()))
        ShowPopupUpdateGame(isforceupdate);
    else
        StartRoutine(CheckShowUpdateNewVersion(isforceupdate));
}

engine::Routine KSystem::CheckShowUpdateNewVersion(bool isforceupdate)
{
    for (;;) {
        if (IsCalmState(gameCurState())) {
            ShowPopupUpdateGame(isforceupdate);
            co_return;
        }
        co_await engine::WaitSeconds(0.2);
    }
}

void KSystem::ShowPopupUpdateGame(bool isforceupdate)
{
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    if (isforceupdate) {
        // OK opens the store and leaves the box up: this build cannot go on.
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle), KUtil::GetString(kForcedUpdateCaption),
                  [this] { OpenStoreToRate(); });
        return;
    }
    box->Show(
        KMessageType::Question, KUtil::GetString(kNoticeTitle), KUtil::GetString(kUpdateCaption),
        [this] {
            KMessageBox::HideExisting();
            OpenStoreToRate();
        },
        [] { KMessageBox::HideExisting(); });
}

// ---- new day ---------------------------------------------------------------------------------

namespace {

// The server day the last new day was seen on.
constexpr const char* kNewDayKey = "newDayOfPlay";

} // namespace

void KSystem::CheckNewDayLocal()
{
    // The day is the server's (UTC), the login bonus's day number, as for every daily thing: the
    // event banner's skip and the day's ad caps end with it whatever the device's zone. Without a
    // server date no day can be told, so none ends.
    const int32_t today = QuestClock::Today();
    if (today < 0)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int32_t kept = store.GetInt(kNewDayKey, -1);
    int32_t last = kept;
    // A profile from before the day was kept: the day of its last play (local time, taken back to
    // UTC with the device's offset).
    if (last < 0 && userData.lastLocalTimePlaying > 0)
        last = KUtil::GetNumberOfDayFromMilestoneFMaster(
            engine::DateTime(userData.lastLocalTimePlaying - engine::Clock::LocalUtcOffset().Ticks()));
    if (kept < today) {
        store.SetInt(kNewDayKey, today);
        // On disk at once: a restart the same day does not start the day's caps again.
        store.Save();
    }
    if (last >= today)
        return;
    userData.skipEventPopupToday = false;
    // The ad caps of a day start again with the day.
    if (AdsManager* ads = adsManager.Get())
        ads->ReSetNewDay();
}
