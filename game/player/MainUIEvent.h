#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/player/BulletHit.h"
#include "game/player/GunInfos.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
struct UpgradeWeaponRecord;
class GunController;
class TargetPanel;

// On the fire button: passes the toolkit's press and release to the battle screen.
class FireBtnEvent : public engine::Component
{
public:
    FireBtnEvent();
    FireBtnEvent(const FireBtnEvent& other);

    void OnPress(bool pressed);

    engine::Ref<engine::GameObject> target;
};

// Whether the fire period since the last accepted fire has elapsed.
enum class eCountFireRate : int32_t
{
    Counting = 0,
    End = 1,
};

// The battle HUD's root component, reached as GuiManager.mainUIController.mainUIEvent. This part
// of it turns a press of the fire button into resolved shots: the fire-period gate, the fire
// button's decision, the per-shot resolver with its spread and shot line, the resolvers by gun
// family, the bullet hits with their trails, and the one-shot and one-skill kill checks.
class MainUIEvent : public engine::Component
{
public:
    MainUIEvent();
    MainUIEvent(const MainUIEvent& other);

    void OnCreated() override;
    void FrameUpdate() override;

    // The gun in hand (KSystem.player.gun), or the one given to this HUD.
    GunController* Gun() const;

    // --- the fire button: press and release, and the held-fire step of every frame
    void OnFireBtnPressEvent(bool pressed);
    void UpdateHeldFire();

    // --- fire button and the per-shot resolver
    void UpdateCountFireRate();
    void FireBtnOnClick(bool isFirstTime);
    void FireDoneEvent();
    engine::Vector3 RandomPoint(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float angle);
    void FireDoneShockWave(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType gunType,
                           bool freezeBySkin);
    void FireDoneFlame(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType gunType,
                       bool freezeBySkin);
    void FireDoneArrow(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType gunType,
                       bool freezeBySkin);
    void FireDoneAutoAim(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool freezebyskin);
    void SimulateFireBtnOnClick();
    void SimulateFireDoneEvent() {}
    // The pause button and the back key: the pause screen, unless a won battle holds it.
    void IGMBtnOnClick();

    // --- resolvers by gun family
    void FireDoneNormal(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool& isHitFastCollider,
                        GunType gunType, bool freezebyskin);
    void FireDoneShotgun(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool isHitFastCollider,
                         bool freezeBySkin);
    void FireDoneLighting(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool isHitFastCollider,
                          GunType gunType, bool freezebyskin);
    void FireDoneMiniGrenades(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool isHitFastCollider,
                              bool freezeBySkin);
    // A flying crossbow arrow touched something along fromPoint -> toPoint.
    void FireDoneArrow(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool& isHitFastCollider,
                       GunType gunType, bool freezebyskin, engine::Transform* arrow);

    // --- bullet hits, trails and kill checks
    // True when the zombie is dead after the hit. `part` is the bone carrying the part detector;
    // `list` (when given) lets a zombie take only one hit per shot.
    bool BulletHitZombie(GunType gunType, engine::Transform* part, std::vector<engine::GameObject*>* list,
                         int32_t order, bool freezeBySkin, const engine::Vector3& pointHitFast,
                         const engine::Vector3& toPoint, const engine::Vector3& fromPoint, float trailSize);
    void BulletFreeHit(const BulletHit& bulletHit, GunType gunType, float trailSize, float raycastLength,
                       int32_t order);
    void BulletFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& tranDir, GunType gunType,
                       float trailSize, int32_t order);
    void MiniGrenadesFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& tranDir, GunType gunType,
                             float trailSize, int32_t order);
    void DrawBullet(const engine::Vector3& pointB, float trailSize, int32_t order);
    void DrawBullwtDelay(const engine::Vector3& pointB, float trailSize);
    engine::Routine PlayHitEffectDelay(engine::Vector3 pointhit, engine::Ref<engine::Transform> part);
    void StopNormalBulletTrail();
    void SimulateBulletFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& tranDir, GunType gunType,
                               float trailSize);
    void SimulateDrawBullet(const engine::Vector3& pointB, float trailSize);
    void UpdateCheckZombieDeadAtOneShot();
    void UpdateCheckZombieDeadAtOneSkill();
    engine::Routine CheckZombieDeadAtOneShot();
    void CheckMultiKill(int32_t kills);
    // The cash of a multi kill, saturated at kMaxMultiKillCash.
    static int32_t MultiKillCash(int32_t base, int32_t kills, int32_t bias, int32_t biasReward, bool doubleGold);
    static constexpr int32_t kMaxMultiKillCash = 1000000;

    // --- HUD parts the gun calls
    void UpdateGunType();
    void UpdateTaget();
    void UpdatePicGun(int32_t gunID);
    void ShowTargetPanel(float delay);
    void HideTargetPanel(float delay);
    void SetZoomValue(float value);
    void UpdateLenghtTest(float length) { lenghtTest = length; }

    // --- shot state
    float countFireRate = 0.0f;
    eCountFireRate countFireRateState = eCountFireRate::End;
    float tt = 0.0f;
    const UpgradeWeaponRecord* gunConfigCur = nullptr;
    float randomRadius = 0.0f;
    float minRandRadius = 0.0f;
    engine::TweenPtr tweenerMin;
    // How minRandRadius decays after each shot: to 0, linear, over 0.1 s.
    struct TweenParms
    {
        float to = 0.0f;
        float duration = 0.1f;
    };
    TweenParms parms;
    float lenghtTest = 30.0f;
    std::vector<BulletHit> bulletHits;
    std::vector<engine::GameObject*> listZBOBHitted;
    std::map<engine::GameObject*, int32_t> listPlayEff;
    int64_t countFrameCheckShot = 0;
    engine::Vector3 dirNextPoint;
    bool isFireBtnPressed = false;
    bool isFireBtnHovered = false;
    std::vector<engine::Vector3> listPointTrail;
    float curSizeTrail = 0.0f;
    int64_t frameDrawBullet = 0;
    float lengthEff = 1.0f;
    float minLengthEff = 0.75f;
    bool tatBullet = true;
    int64_t countFrameCheckSkill = 0;
    float percentAutoAimHitHead = 0.0f;
    float percentFlameHitHead = 0.0f;
    bool targetPanelShown = true;
    float zoomValue = 0.0f;

    engine::Ref<GunController> gun; // used when the battle has no player
    engine::Ref<TargetPanel> targetPanel;
    engine::Ref<engine::GameObject> noticeEmpty;
    engine::Ref<engine::GameObject> directionLine;

private:
    std::vector<engine::RaycastHit> casts_;
};
