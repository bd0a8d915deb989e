#pragma once

#include <cstdint>
#include <functional>

// The common state of the hands, the gun, the grenade and the camera shake; it also gates firing,
// reloading, gun changes and the scope.
enum class TwoHandStatus : int32_t
{
    None = 0,
    BringGunUp = 1,
    Idle = 2,
    ShootStart = 3,
    ShootIdle = 4,
    ShootEnd = 5,
    Reloading = 6,
    TakeGunDownThrowGrenades = 7,
    ThrowGrenadesStart = 8,
    ThrowGrenadesIdle = 9,
    ThrowGrenadesEnd = 10,
    TakeGunDownChangeGun = 11,
    SniperLoad = 12,
    SniperZoomIn = 13,
    SniperZoomOut = 14,
};

// A status request: the status's clips play at once; the status itself is taken after delayTime
// seconds (at once for 0), and then the callback runs.
struct SetStatusEvent
{
    SetStatusEvent(TwoHandStatus status) : stt(status) {}
    SetStatusEvent(TwoHandStatus status, float delay, std::function<void()> action)
        : stt(status), delayTime(delay), callback(std::move(action))
    {}

    TwoHandStatus stt = TwoHandStatus::None;
    float delayTime = 0.0f;
    std::function<void()> callback;
};
