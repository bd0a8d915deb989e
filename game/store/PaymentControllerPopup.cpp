// The purchase-success popup, and the delayed and real-time waits the store controller offers.
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "game/core/CDebug.h"
#include "game/core/Current.h"
#include "game/core/KUtil.h"
#include "game/server/ServerProfileCopy.h"
#include "game/store/PaymentController.h"
#include "game/ui/KMessageBox.h"

namespace {

constexpr int kTextTitle = 5178;
constexpr int kTextSuccess = 5636;

} // namespace

void PaymentController::ShowPopUpSuccessPurchase()
{
    // The box is optional here: without an instance the purchase ends with no popup, and the sync
    // in the callback below does not run either.
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    // The callback captures nothing. It hides the box first and looks System() up at the press, so
    // a missing system only skips the sync.
    box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextTitle), KUtil::GetString(kTextSuccess), [] {
        KMessageBox::HideExisting();
        if (KSystem* system = System())
            QuickRemindSyncDataWhenShoppingSuccessful(*system);
    });
}

engine::Routine PaymentController::ScheduleShowPopupSuccess(float waittime)
{
    co_await engine::WaitSeconds(waittime);
    ShowPopUpSuccessPurchase();
}

// Compares the real-time clock with its start value once per frame, so it ends on the first frame
// at or past the delay. A delay of 0 or less finishes without waiting a frame.
engine::Routine PaymentController::WaitForRealSeconds(float delay)
{
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    while (engine::Time::realtimeSinceStartupAsDouble() < start + static_cast<double>(delay))
        co_await engine::NextFrame();
}

engine::Routine PaymentController::RevertNormalTimeScale(float delay)
{
    CDebug::Log("TimeScale: wait ...");
    co_await WaitForRealSeconds(delay);
    engine::Time::timeScale(1.0f);
    CDebug::LogR("TimeScale: Revert normal timescale now!");
}

engine::Routine PaymentController::ShowTooltipAfterDelay(float delay)
{
    co_await WaitForRealSeconds(delay);
    engine::Ref<PaymentController> self(this);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextTitle), KUtil::GetString(kTextSuccess), [self] {
            KMessageBox::HideExisting();
            if (PaymentController* controller = self.Get())
                controller->beginMonitorTimeScale = false;
        });
    engine::Log::Info("TimeScale Show Tooltip now.");
}
