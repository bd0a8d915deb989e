// Small presentation duties around the splash menu and the world map: the server-announced
// picture popup with its new-version question, the fading toast, the reward for a player who
// comes back after days away, the invite-friends tutorial trigger and the daily reset of the
// wheels' free spins.
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigNotification.h"
#include "game/profile/Currencies.h"
#include "game/server/NetworkInfos.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/PopupController.h"
#include "platform/browser/UrlOpener.h"

namespace {

constexpr int kNoticeTitle = 5178;
constexpr int kNewVersionCaption = 5099;
constexpr int kRecallRewardText = 5080;
// The platform's entry in the common configuration's arrays: 0 Android (and the editor), 1 iOS,
// 2 Windows Phone 8. This build stands in for the Android phone.
constexpr size_t kPlatformIndex = 0;
// The common configuration's file in the static content server's root.
constexpr std::string_view kCommonConfigFile = "CommonConfig.txt";

} // namespace

bool KSystem::IsAcceptedOutsideAddress(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    }
    // No blanks or control characters anywhere, and a host right after the scheme.
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#' && first != '@';
}

// ---- common configuration and the picture popup -----------------------------------------------

namespace {

// Digits in groups joined by single dots: "3", "2.10.0".
bool IsDottedVersion(std::string_view text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    char previous = '.';
    for (const char c : text) {
        if (c == '.' ? previous == '.' : (c < '0' || c > '9'))
            return false;
        previous = c;
    }
    return true;
}

bool IsServerVersionNewer(const KSystem& system)
{
    // A dotted server version is compared number by number: the dotless numbers put build
    // "2.10.0" (2100) above "3.0.0" (300). The number form carries no groups, so it is compared
    // as the number it is.
    if (!system.serverVersionStr.empty())
        return KSystem::CompareVersion(system.buildVersionStr, system.serverVersionStr) < 0;
    return system.buildVersion < system.serverVersion;
}

} // namespace

void KSystem::SetCommonConfig(std::string_view strData)
{
    const size_t begin = strData.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return;
    const size_t end = strData.find_last_not_of(" \t\r\n");
    const nlohmann::json config = nlohmann::json::parse(strData.substr(begin, end - begin + 1), nullptr, false);
    // A text that is not the expected object changes nothing rather than half of the fields.
    auto entry = [&config](const char* member) -> const nlohmann::json* {
        if (!config.is_object())
            return nullptr;
        auto it = config.find(member);
        if (it == config.end() || !it->is_array() || it->size() <= kPlatformIndex)
            return nullptr;
        return &(*it)[kPlatformIndex];
    };
    const nlohmann::json* version = entry("version");
    const nlohmann::json* popup = entry("popup");
    const nlohmann::json* image = entry("imageurl");
    const nlohmann::json* dest = entry("desturl");
    // The version comes as the dotless number or as the dotted text ("3.0.0"); only the text can
    // be compared number by number with this build's.
    const bool versionText = version && version->is_string() && IsDottedVersion(version->get_ref<const std::string&>());
    if (!version || !popup || !image || !dest || !(version->is_number_integer() || versionText) ||
        !popup->is_boolean() || !image->is_string() || !dest->is_string()) {
        engine::Log::Warning("common configuration: not the expected form, ignored");
        return;
    }
    if (versionText) {
        serverVersionStr = version->get<std::string>();
        serverVersion = VersionToInt(serverVersionStr);
    } else {
        const int64_t v = version->get<int64_t>();
        serverVersion = v < 0 ? 0 : (v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v));
        serverVersionStr.clear();
    }
    isHasPopup = popup->get<bool>();
    imageURL = image->get<std::string>();
    destURL = dest->get<std::string>();
}

namespace {

bool gCommonConfigAsked = false; // the download is under way

// Marks the download under way for as long as its routine lives (a routine dropped with its
// system included).
struct AskingCommonConfig
{
    AskingCommonConfig() { gCommonConfigAsked = true; }
    ~AskingCommonConfig() { gCommonConfigAsked = false; }
    AskingCommonConfig(const AskingCommonConfig&) = delete;
    AskingCommonConfig& operator=(const AskingCommonConfig&) = delete;
};

// The content server's common configuration (the newest version, the picture popup), read into
// the system; a failed download leaves what it holds. Either way the popup's wait is over.
engine::Routine DownloadCommonConfig(KSystem& system)
{
    const AskingCommonConfig asking;
    engine::HttpClient* client = engine::HttpClient::Current();
    engine::HttpHandle request =
        client ? client->Send(engine::HttpRequest::Get(NetworkInfos::CDN_SERVER() + std::string(kCommonConfigFile)))
               : nullptr;
    if (request) {
        co_await engine::WaitFor(std::static_pointer_cast<const engine::IAsyncOperation>(request));
        if (request->isNetworkError() || request->isHttpError() || request->bytes().empty()) {
            CDebug::Log(fmt::format("common configuration: download failed: {}", request->error()));
        } else {
            const std::vector<uint8_t>& body = request->bytes();
            system.SetCommonConfig(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
        }
    }
    system.isDownloadConfig = true;
}

} // namespace

void KSystem::AutoShowPopup()
{
    // The popup waits for the common configuration, which the game asks for once.
    if (!isDownloadConfig && !gCommonConfigAsked)
        StartRoutine(DownloadCommonConfig(*this));
    StartRoutine(AutoShowPopup(0.0f));
}

engine::Routine KSystem::AutoShowPopup(float time)
{
    co_await engine::WaitSeconds(time);
    if (!isDownloadConfig) {
        StartRoutine(AutoShowPopup(1.0f));
        co_return;
    }
    if (IsServerVersionNewer(*this)) {
        KMessageBox* box = KMessageBox::instance();
        if (!box)
            co_return;
        box->Show(
            KMessageType::Question, KUtil::GetString(kNoticeTitle), KUtil::GetString(kNewVersionCaption),
            [this] {
                KMessageBox::HideExisting();
                OpenStoreToRate();
            },
            [this] {
                KMessageBox::HideExisting();
                if (isHasPopup)
                    StartRoutine(DownloadPopup(imageURL));
            });
    } else if (isHasPopup) {
        StartRoutine(DownloadPopup(imageURL));
    }
}

engine::Routine KSystem::DownloadPopup(std::string popupImageURL)
{
    if (!IsAcceptedOutsideAddress(popupImageURL)) {
        engine::Log::Warning("popup picture: refused address {}", popupImageURL);
        co_return;
    }
    engine::HttpClient* client = engine::HttpClient::Current();
    if (!client)
        co_return;
    engine::HttpHandle request = client->Send(engine::HttpRequest::Get(popupImageURL));
    if (!request)
        co_return;
    co_await engine::WaitFor(std::static_pointer_cast<const engine::IAsyncOperation>(request));
    if (request->isNetworkError() || request->isHttpError() || request->bytes().empty()) {
        CDebug::Log(fmt::format("popup picture: download failed: {}", request->error()));
        co_return; // a failed download shows nothing
    }
    // The headless screen draws no textures: the picture stays with KSystem for popupTex.
    popupPicture = request->bytes();
    StartRoutine(DelayShowPopup(0.1f));
}

engine::Routine KSystem::DelayShowPopup(float delayTime)
{
    co_await engine::WaitSeconds(delayTime);
    engine::GameObject* popup = goPopup.Get();
    if (!popup || !IsFirstTutorialDone())
        co_return;
    const GameState state = gameCurState();
    if (state == GameState::GAME_STATE_LOADING_MAP)
        StartRoutine(DelayShowPopup(1.0f));
    else if (static_cast<int>(state) <= static_cast<int>(GameState::GAME_STATE_MAP))
        popup->SetActive(true);
}

void KSystem::ClosePopupClick()
{
    popupPicture.clear();
    if (engine::GameObject* popup = goPopup.Get())
        popup->SetActive(false);
}

void KSystem::GoToPopup()
{
    if (engine::GameObject* popup = goPopup.Get())
        popup->SetActive(false);
    if (destURL.empty())
        return;
    if (!IsAcceptedOutsideAddress(destURL)) {
        engine::Log::Warning("popup: refused address {}", destURL);
        return;
    }
    platform::UrlOpener::OpenURL(destURL);
}

// ---- toast ---------------------------------------------------------------------------------------

void KSystem::ShowNotify(int32_t idString)
{
    lastNotify = KUtil::GetString(idString);
    engine::Log::Info("notify: {}", lastNotify);
    PlayNotifyToast(lastNotify);
}

void KSystem::PlayNotifyToast(const std::string& text)
{
    engine::GameObject* fadeObject = tweenAlpha.Get();
    if (fadeObject)
        fadeObject->SetActive(true);
    if (engine::GameObject* label = lbNotify.Get()) {
        LocalizeLabel::SetText(label->GetComponent<engine::UILabel>(), text);
    }
    if (!fadeObject)
        return;
    if (engine::TweenAlpha* fade = fadeObject->GetComponent<engine::TweenAlpha>()) {
        fade->includeChildren = true;
        fade->SetOnFinished([this] { NotifyEnd(); });
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void KSystem::NotifyEnd()
{
    if (engine::GameObject* fadeObject = tweenAlpha.Get())
        fadeObject->SetActive(false);
}

// ---- comeback reward -------------------------------------------------------------------------

void KSystem::CheckNotificationReward()
{
    CheckNotificatioRecallReward();
}

void KSystem::CheckNotificatioRecallReward()
{
    const int64_t last = userData.lastLocalTimePlaying;
    const int64_t now = engine::Clock::Now().Ticks();
    if (last == 0 || last > now)
        return; // no play yet, or the clock was set back
    const engine::TimeSpan absence(now - last);
    CDebug::Log(fmt::format("time off total days:{} days:{} hours:{} mins:{}", absence.TotalDays(), absence.Days(),
                            absence.Hours(), absence.Minutes()));

    NotificationRecord record;
    record.rewardGold = 0;
    record.rewardCash = 0;
    ConfigNotification* table = ConfigManager::instance().configRecallNotification();
    struct Period
    {
        int days;
        bool* flag;
    };
    const Period periods[] = {
        {14, &userData.isGet14DayOffReward}, {7, &userData.isGet7DayOffReward}, {3, &userData.isGet3DayOffReward}};
    for (const Period& period : periods) {
        if (absence.TotalDays() < period.days || *period.flag)
            continue;
        CDebug::Log(fmt::format("Get reward off {} days", period.days));
        const NotificationRecord* row = table ? table->GetRecordByOffTime(period.days) : nullptr;
        if (!row)
            continue; // a missing row skips the period and leaves its flag for later
        record.title = row->title;
        record.rewardGold += row->rewardGold;
        record.rewardCash += row->rewardCash;
        *period.flag = true;
    }
    if (record.rewardGold > 0 || record.rewardCash > 0)
        StartRoutine(GiveGiftFromNotification(record, 0.0f));
}

engine::Routine KSystem::GiveGiftFromNotification(NotificationRecord record, float time)
{
    co_await engine::WaitSeconds(time);
    PopupController* popups = PopupController::Instance();
    if (!popups) {
        engine::Log::Warning("comeback reward: no popup queue");
        co_return;
    }
    popups->Push(
        [this](const PopupController::Parameters& parameters) {
            const auto* reward = parameters.empty() ? nullptr : std::any_cast<NotificationRecord>(&parameters.front());
            if (!reward)
                return;
            GuiFreeGoldFB::Request request;
            request.isRewardsFromRecallNotification = true;
            request.title = reward->title;
            request.text = KUtil::GetString(kRecallRewardText);
            request.gold = reward->rewardGold;
            request.cash = reward->rewardCash;
            request.payOnOk = true;
            KMessageBox* box = GuiFreeGoldFB::ShowRequest(request) ? nullptr : KMessageBox::instance();
            if (box) {
                // Without the free-gold dialog the plain box pays on OK, so the reward is
                // never lost and the queue goes on.
                const int gold = reward->rewardGold;
                const int cash = reward->rewardCash;
                box->Show(KMessageType::OKBtnOnly, reward->title, KUtil::GetString(kRecallRewardText),
                          [this, gold, cash] {
                              AddPayMoney(*this, gold);
                              AddGameMoney(*this, cash);
                              KMessageBox::HideExisting();
                              if (PopupController* queue = PopupController::Instance())
                                  queue->Pop();
                          });
            }
            TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::RECALL_USER, reward->rewardGold);
        },
        PopupController::POPUP_NAME::RECALLREWARD, PopupController::POPUP_TYPE::CONTROLLER,
        PopupController::DISPLAY_TYPE::WORLDMAP, {record}, 0.0f);
}

// ---- invite-friends tutorial ---------------------------------------------------------------------

void KSystem::ActiveTutorialInviteFriends()
{
    StartRoutine(CheckActiveTutorialInviteFriends());
}

engine::Routine KSystem::CheckActiveTutorialInviteFriends()
{
    for (;;) {
        co_await engine::WaitSeconds(0.25);
        const GuiManager* gui = GuiManager::Existing();
        const bool screensPending =
            gui && (gui->delayShowQ || gui->delayShowMonkeyEvent || gui->autoShowQ || gui->autoShowMonkeyEvent);
        if (gameCurState() == GameState::GAME_STATE_MAP && subMapState() == SubMapState::MAP_STATE_NONE &&
            !screensPending) {
            KTutorialManager::isActiveTutorial2 = true;
            userData.tutorialStep2Active = true;
            isGameResourceChanged = true;
            co_return;
        }
    }
}

// ---- free spins and videos -------------------------------------------------------------------

void KSystem::SetFreeSpinInNewDay(bool firstPlay)
{
    (void)firstPlay;
    for (float& remain : userData.remainFreeSpinTime)
        remain = 0.0f;
}

void KSystem::ResetFreeSpin()
{
    const size_t wheels = userData.remainFreeSpinTime.size();
    if (userData.numOfFreeSpin.size() < wheels)
        userData.numOfFreeSpin.resize(wheels);
    for (size_t i = 0; i < wheels; ++i) {
        userData.numOfFreeSpin[i] = 1;
        userData.remainFreeSpinTime[i] = 0.0f;
    }
}

void KSystem::SetFreeVideoWatched(int32_t value)
{
    userData.watchedVideoCount = value;
}
