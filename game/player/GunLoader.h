#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
struct GunConfigRecord;

// The clips of a gun; the member names are the clips' names and the keys of the clip maps.
// Hand clips are 0 to 12, gun clips 13 to 22, grenade clips 23 to 25, camera clips 27 to 29.
enum class GunAnimIdx : int32_t
{
    HandIdle = 0,
    HandShootStart = 1,
    HandShootIdle = 2,
    HandShootEnd = 3,
    HandReload = 4,
    HandThrowGrenadeStart = 5,
    HandThrowGrenadeIdle = 6,
    HandThrowGrenadeEnd = 7,
    HandChangeGunUp = 8,
    HandChangeGunDown = 9,
    HandSniperLoad = 10,
    HandSniperZoomIn = 11,
    HandSniperZoomOut = 12,
    GunIdle = 13,
    GunShootStart = 14,
    GunShootIdle = 15,
    GunShootEnd = 16,
    GunReload = 17,
    GunChangeGunUp = 18,
    GunChangeGunDown = 19,
    GunSniperLoad = 20,
    GunSniperZoomIn = 21,
    GunSniperZoomOut = 22,
    ThrowGrenadeStart = 23,
    ThrowGrenadeIdle = 24,
    ThrowGrenadeEnd = 25,
    AnimCamShotStart = 27,
    AnimCamShot = 28,
    AnimCamShotEnd = 29,
};

std::string_view GunAnimIdxName(GunAnimIdx idx);
// The wrap mode each clip gets; values above 25 the default.
engine::WrapMode GunAnimWrapMode(GunAnimIdx idx);

// One loaded clip.
struct GunAnimData
{
    std::string name;
    std::shared_ptr<engine::AnimationClip> clip; // none when the file was missing
    engine::WrapMode wrapMode = engine::WrapMode::Default;
    int32_t layer = 0;
    int32_t eventCount = 0;
};

// Prepares one gun for a battle: its model (hidden until the gun is taken in hand) and the clips of
// the hands, the gun, the grenade throw and the camera, with the timing events the gun relies on.
class GunLoader
{
public:
    static const std::array<std::string, 3> grenadeAnimFilename;

    GunLoader(int32_t id, bool isUsedIncreaseFireSpeed30Boost);
    ~GunLoader();
    GunLoader(const GunLoader&) = delete;
    GunLoader& operator=(const GunLoader&) = delete;

    void ShowGun();
    void HideGun();
    GunAnimData LoadAnimData(const std::string& clipFileName, GunAnimIdx animIdx, bool isUsedIncreaseFireSpeed30Boost);
    // A fresh copy of the clip at the path, none when it is missing.
    static std::shared_ptr<engine::AnimationClip> LoadAnim(std::string_view animName);
    void UnLoad();

    int32_t gunID = 0;
    std::string modelGunPrefabName;
    engine::Ref<engine::GameObject> gunModel;
    std::map<std::string, GunAnimData> handAnim;
    std::map<std::string, GunAnimData> gunAnim;
    std::map<std::string, GunAnimData> grenadeAnim;
    std::map<std::string, GunAnimData> camAnim;
    const GunConfigRecord* configAnim = nullptr;
    bool isShoot3Steps = false;
    std::string FlashEffect;
};

// Marks the muzzle point in a gun model template.
class PosEffOnGun : public engine::Component
{};
