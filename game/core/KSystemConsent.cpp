// The data-policy notice before the player enters the game: asked until accepted, put off at
// most four times, and never in the way of entering the game (the caller's continuation always
// runs once, after the answer).
#include <memory>

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/services/AdsManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"

namespace {

constexpr const char* kCounterKey = "GDPRCounter";

} // namespace

void KSystem::ShowGDPRPolicy(std::function<void()> onContinue)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    auto consent = [this](bool given) {
        if (AdsManager* ads = adsManager.Get())
            ads->SetGDPRConsent(given);
    };
    int32_t delayCounter = 1;
    if (store.HasKey(kCounterKey)) {
        delayCounter = store.GetInt(kCounterKey, 1);
        if (delayCounter < 1) {
            consent(delayCounter == 0);
            if (onContinue)
                onContinue();
            return;
        }
    }
    if (delayCounter > MAX_DELAY_ACCEPT_POLICY) {
        consent(false);
        if (onContinue)
            onContinue();
        return;
    }

    const std::string caption = KUtil::GetString(5622) + "\n" + KUtil::GetString(5623) + "\n" +
                                KUtil::ParseString(5624, {KUtil::GetString("ACCEPT", true)}) + "\n" +
                                KUtil::GetString(5625);
    const std::string title = KUtil::GetString(5626);

    // The continuation is shared by Accept and Defer and runs only once, whichever comes.
    auto pending = std::make_shared<std::function<void()>>(std::move(onContinue));
    auto runOnce = [pending] {
        std::function<void()> next = std::move(*pending);
        *pending = nullptr;
        if (next)
            next();
    };
    auto accept = [consent, runOnce] {
        engine::KeyValueStore::Current().SetInt(kCounterKey, 0);
        consent(true);
        if (KMessageBox::IsInstanceValid())
            KMessageBox::instance()->Hide();
        runOnce();
    };
    auto defer = [consent, runOnce, delayCounter] {
        engine::KeyValueStore::Current().SetInt(kCounterKey, delayCounter + 1);
        if (KMessageBox::IsInstanceValid())
            KMessageBox::instance()->Hide();
        consent(false);
        runOnce();
    };
    auto policy = [this] { OpenPolicyPage(); };

    KMessageBox* box = KMessageBox::instance();
    if (!box) {
        // No box can be shown: the notice is put off rather than the player kept out.
        defer();
        return;
    }
    if (delayCounter == MAX_DELAY_ACCEPT_POLICY)
        box->ShowGDPR(KMessageType::GDPROKOnly, title, caption, accept, {}, policy, 1.4f, 1.3f);
    else
        box->ShowGDPR(KMessageType::GDPRQuestion, title, caption, accept, defer, policy, 1.4f, 1.3f);
}

void KSystem::OpenPolicyPage() const
{
    if (policyPageURL.empty())
        return;
    platform::UrlOpener::OpenURL(policyPageURL + "/?lang=" + std::string(LangMemberName(userData.langUse)));
}
