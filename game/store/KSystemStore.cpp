// The central object's question after a store purchase: whether to keep the progress on the game
// server (asked once per device).
#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/KClient.h"
#include "game/ui/KMessageBox.h"

void KSystem::QuickRemindSyncDataWhenShoppingSuccessful()
{
    if (userData.isSynchonized)
        return;
    const int32_t cancelled = engine::KeyValueStore::Current().GetInt("syncCancelCounter", 0);
    if (cancelled > 0)
        return;
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    engine::Ref<KSystem> self(this);
    const int32_t next = cancelled + 1;
    box->ShowCustom(
        KMessageType::Question, KUtil::GetString(5617), KUtil::GetString(5618),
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
