#include "game/services/FacebookEventManager.h"

#include <utility>

#include "game/core/KUtil.h"
#include "game/progress/DailyQuestManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"

namespace {

void Box(const std::string& caption)
{
    if (KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr)
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), caption, [box] { box->Hide(); });
}

} // namespace

FacebookEventManager& FacebookEventManager::instance()
{
    static FacebookEventManager manager;
    return manager;
}

void FacebookEventManager::CheckLoginFaceBookAndDoAction(std::function<void()> onComplete, bool autoLogin)
{
    if (loggedIn) {
        if (onComplete)
            onComplete();
        return;
    }
    if (!autoLogin) {
        OnLoginFacebookFail();
        return;
    }
    if (!scriptedLogin)
        return;
    loggedIn = *scriptedLogin;
    if (!loggedIn) {
        OnLoginFacebookFail();
        return;
    }
    if (onComplete)
        onComplete();
}

void FacebookEventManager::FeedBattleEndlessResults(bool autoLogin, int32_t wave, int32_t zombieKilled)
{
    CheckLoginFaceBookAndDoAction(
        [this, wave, zombieKilled] {
            feeds.push_back({"BattleEndless",
                             "Wave " + std::to_string(wave) + ", " + std::to_string(zombieKilled) + " zombies killed"});
        },
        autoLogin);
}

void FacebookEventManager::FeedAchievement(int32_t achievementId, const std::string& name,
                                           const std::string& description, int32_t goldReward, bool autoLogin)
{
    CheckLoginFaceBookAndDoAction(
        [this, achievementId, name, description, goldReward] {
            feeds.push_back({"Achievement" + std::to_string(achievementId),
                             name + ": " + description + " (+" + std::to_string(goldReward) + " gold)"});
        },
        autoLogin);
}

void FacebookEventManager::FeedScoreAchievement(int32_t score, bool autoLogin)
{
    CheckLoginFaceBookAndDoAction(
        [this, score] {
            feeds.push_back({"AchievementScore", std::to_string(score) + " skulls"});
            DailyQuestManager::Counter(DailyQuestType::ShareAchievement);
        },
        autoLogin);
}

void FacebookEventManager::OnLoginFacebookFail()
{
    Box("Failed to connect to Facebook.");
}

void FacebookEventManager::OpenFanpage(bool autoLogin)
{
    CheckLoginFaceBookAndDoAction([] { platform::UrlOpener::OpenURL(fanPageAddress); }, autoLogin);
}

void FacebookEventManager::CallQuickLogin()
{
    CheckLoginFaceBookAndDoAction({}, true);
}
