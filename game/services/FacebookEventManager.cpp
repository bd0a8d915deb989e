#include "game/services/FacebookEventManager.h"

#include <utility>

#include "game/core/KUtil.h"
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
