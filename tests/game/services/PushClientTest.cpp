// The push client asks the push service for this installation's id until it has one; a service
// that never answers does not stop it asking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/OneSignalController.h"
#include "platform/notifications/PushService.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// A push service that keeps the requests and answers only when told to.
class SilentPushService : public platform::HeadlessPushService
{
public:
    void IdsAvailable(std::function<void(const std::string&, const std::string&)> done) override
    {
        ++idRequests;
        waiting.push_back(std::move(done));
    }
    std::vector<std::function<void(const std::string&, const std::string&)>> waiting;
};

} // namespace

TEST(PushClient, AnUnansweredAskTimesOutAndALateAnswerStillGivesTheId)
{
    SilentPushService service;
    platform::ScopedCurrentService<platform::PushService> current(service);
    KSystemTestWorld t;
    t.world.CreateObject("Push")->AddComponent<OneSignalController>();
    t.Frame();
    t.Frame();
    ASSERT_EQ(service.idRequests, 1);

    // Just before the time-out: still the one request; just after it: a second one.
    t.Run(OneSignalController::kAskTimeoutSeconds - 0.5);
    EXPECT_EQ(service.idRequests, 1);
    t.Run(1.0);
    EXPECT_EQ(service.idRequests, 2);

    // The first request's late answer brings the id; nothing more is asked.
    service.waiting.front()("push-user-1", "");
    EXPECT_EQ(t.system->oneSignalId, "push-user-1");
    t.Run(OneSignalController::kAskTimeoutSeconds * 2);
    EXPECT_EQ(service.idRequests, 2);
}

TEST(PushClient, ASlowServiceThatDoesNotYetKnowTheInstallationIsAskedAgainUntilItDoes)
{
    platform::HeadlessPushService service;
    service.StartInit("app");
    service.EndInit();
    service.SetAnswerDelay(1.5);
    service.idFailures = 2;
    platform::ScopedCurrentService<platform::PushService> current(service);
    KSystemTestWorld t;
    t.world.CreateObject("Push")->AddComponent<OneSignalController>();
    t.Frame();
    ASSERT_EQ(service.idRequests, 1);
    // The answer is late: no second ask meanwhile, and no id before it comes.
    t.Run(1.3);
    EXPECT_EQ(service.idRequests, 1);
    // Two answers without an id, each asked again; the third brings it.
    t.Run(5.0);
    EXPECT_EQ(service.idRequests, 3);
    EXPECT_EQ(t.system->oneSignalId, service.userId);
    t.Run(5.0);
    EXPECT_EQ(service.idRequests, 3);
}
