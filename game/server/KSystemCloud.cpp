// The central object's operations on the server copy of the profile: the load question, loading
// the copy and entering or restarting the game, and the one-time reminder after a battle.
#include <utility>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/routine/Routine.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/KClient.h"
#include "game/server/SyncReminder.h"
#include "game/services/GPGSManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// The rank of a level as the question shows it.
std::string RankText(int32_t level)
{
    return KUtil::GetString("RANK", false) + " " + std::to_string(level);
}

void OkBox(const std::string& caption, std::function<void()> then)
{
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), caption, [then = std::move(then)] {
        KMessageBox::HideExisting();
        if (then)
            then();
    });
}

void EndDownloadReport(bool error, const std::string& message)
{
    TrackingManager::LogFBGameTimeEndDownloadGameData(error, message);
}

} // namespace

void KSystem::DetectDataOnCloudAndAskUser(std::function<void()> yesAction, std::function<void()> noAction)
{
    isClickPlay = true;
    const std::string caption =
        crtLevelOnCloud != -1 ? KUtil::ParseString(5214, RankText(crtLevelOnCloud)) : KUtil::GetString(5213);
    const std::string warning = KUtil::ParseString(5216, RankText(userData.level));
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Question, KUtil::GetString(5178), caption, std::move(yesAction), std::move(noAction),
                  false, warning);
}

void KSystem::QuickEnterGameByLoadDataFromCloud(bool callFromIG, std::function<void()> callback)
{
    if (!callFromIG) {
        SwitchStateEnterGameNormal(true);
        TrackingManager::LogFBGameTimeBeginDownloadGameData();
    }
    KClient* server = client.Get();
    if (!server)
        return;
    engine::Ref<KSystem> self(this);
    server->LoadUserData([self, callFromIG, callback = std::move(callback)](int code) {
        KSystem* system = self.Get();
        if (!system)
            return;
        if (code == 1) {
            EndDownloadReport(false, "n/a");
            system->SaveGameLocal();
            if (!callFromIG) {
                system->ShowGDPRPolicy([self] {
                    KSystem* s = self.Get();
                    if (!s)
                        return;
                    engine::KeyValueStore::Current().SetInt("isAskedLoadData", 1);
                    if (engine::GameObject* load = s->btnLoad.Get())
                        load->SetActive(false);
                    if (engine::GameObject* save = s->btnSave.Get())
                        save->SetActive(false);
                    s->EnterGameTrigger();
                    s->SwitchState(GameState::GAME_STATE_LOADING_MAP);
                    s->isLoadCloudBefore = true;
                });
                return;
            }
            if (KTutorialManager::callLoadGameFromTutorial) {
                KTutorialManager::CompleteTutorialToRestartGame();
                KTutorialManager::callLoadGameFromTutorial = false;
            }
            OkBox(KUtil::GetString(5210), [self, callback] {
                if (callback)
                    callback();
                if (KSystem* s = self.Get())
                    s->RestartGame(0.1f);
            });
            return;
        }
        if (code == -3) {
            const bool signedIn = system->gPGSManager && system->gPGSManager->isSignedIn();
            EndDownloadReport(true, signedIn ? "Server login response error" : "Do not sign-in playstore|appstore");
            OkBox(KUtil::GetString(signedIn ? 5229 : 5228), callback);
        }
    });
}

void AskToKeepProgressOnServer(KSystem& system, int32_t questionText)
{
    if (system.userData.isSynchonized)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int32_t cancelled = store.GetInt("syncCancelCounter", 0);
    if (cancelled > 0)
        return;
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    engine::Ref<KSystem> self(&system);
    const int32_t next = cancelled + 1;
    box->ShowCustom(
        KMessageType::Question, KUtil::GetString(5617), KUtil::GetString(questionText),
        [self, next] {
            if (KSystem* s = self.Get())
                if (KClient* server = s->client.Get())
                    server->QuickRemindUserSyncData();
            engine::KeyValueStore::Current().SetInt("syncCancelCounter", next);
            KMessageBox::HideExisting();
        },
        [self, next] {
            engine::KeyValueStore::Current().SetInt("syncCancelCounter", next);
            KMessageBox::HideExisting();
            if (KSystem* s = self.Get())
                s->StartCoroutine_Temp(s->ShowManualSyncDataGuide(0.1f));
        },
        KUtil::GetString(5620), "Cancel");
}

void KSystem::QuickRemindSyncDataWhenCompleteBattle()
{
    AskToKeepProgressOnServer(*this, 5619);
}

engine::Routine KSystem::ShowManualSyncDataGuide(float delay)
{
    co_await engine::WaitSeconds(delay);
    const std::string path =
        "\"" + KUtil::GetString("SETTINGS", false) + " -> " + KUtil::GetString("SAVE/LOAD", false) + "\"";
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "notice", KUtil::ParseString(5649, path),
                  [] { KMessageBox::HideExisting(); });
}
