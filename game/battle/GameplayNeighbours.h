#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class ZombieBase;
class Victim;

// What the battle flow reaches of the zombies, the player, the battle HUD, the battle's
// presentation, the results and the services through hooks; each owner fills in its part when it
// starts. An empty hook does nothing, and a question to it is answered with the neutral value (no
// zombie, a living player, nothing to aim at).
struct GameplayNeighbours
{
    // --- Zombies (the pool, ZombieBase and the spawn areas' ZombiePlacement)
    struct PooledZombie
    {
        engine::Ref<engine::GameObject> trans;
        engine::Ref<ZombieBase> base;
    };
    // ZombiePoolManager.SpawnZombieType: the pool's instance of the model at ZOMBIE_HIDDEN_PLACE,
    // initialised with the id and the health factor; empty when the model's template is absent.
    std::function<PooledZombie(int32_t model, int32_t zombieId, float biasHealth)> spawnZombieType;
    // How a pooled zombie is started: the battle has chosen where and how, the zombie does it.
    struct ZombieStart
    {
        int32_t model = 0;
        engine::Vector3 position;
        int32_t appearanceType = 0;
        float yaw = 0.0f;
        engine::Ref<engine::Transform> waypoint;
        bool useWaypoint = false; // walking zombies of the first group
        bool useAction = false;   // the action text is given to the zombie
        bool useRoute = false;    // crawlers and bats take route spawnPoint instead of a place
        bool walking = false;     // sets attackAfterAppear and the AR bonus flag
        bool attackAfterAppear = false;
        int32_t route = 0;
        float originalSpeed = 0.0f;
        std::string action;
        std::string highlightColor;
        int32_t baseScore = 0;
        bool isBonus = false;
        int32_t appearSoundModel = 0; // 0: the appear sound of no model
        bool radar = false;           // a radar blip follows the zombie
        float slowMotion = -1.0f;     // at or above 0: the zombie starts slowed to this factor
    };
    std::function<void(const engine::Ref<engine::GameObject>& zombie, const ZombieStart& start)> startZombie;
    // What the flow asks of one zombie instance.
    struct ZombieInfo
    {
        bool exists = false;
        bool initialized = false;
        bool dead = false;
        bool hasHead = false;
        bool behindWall = false;
        bool isBoss = false;         // ZombieBase.IsBoss (with ZombieQueen and ZombieGiantSnake)
        bool isBossForKills = false; // the Rocky, troll, butcher and chief classes
        bool startedAction = false;
        bool activeInScene = false;
        int32_t model = 0;
        int32_t state = 0; // ZombieStateManager.currentState
        int32_t headHP = 0;
        engine::Vector3 headPoint;
        engine::Vector3 rootPosition;
        // Thrown stones or poison flasks of a boss that may be aimed at, active in the scene.
        std::vector<engine::Ref<engine::GameObject>> projectiles;
    };
    std::function<ZombieInfo(const engine::Ref<engine::GameObject>& zombie)> zombieInfo;
    std::function<void(const engine::Ref<engine::GameObject>& zombie, float factor)> setSlowMotion;
    std::function<void(const engine::Ref<engine::GameObject>& zombie)> resumeSlowMotion;
    // ZombieBase.Init with the id and factor, and back into the pool's spawned list.
    std::function<void(const engine::Ref<engine::GameObject>& zombie, int32_t zombieId, float biasHealth)> reinitZombie;
    // A servant dies at once (body-below hit), its death effect plays and it is removed by force.
    std::function<void(const engine::Ref<engine::GameObject>& zombie)> killServant;
    // The pool's list of spawned zombies.
    std::function<std::vector<engine::Ref<engine::GameObject>>()> spawnedZombies;
    std::function<void()> despawnAll;
    std::function<void()> clearPool;
    std::function<void()> despawnFirst;
    std::function<void()> destroyAllStones;
    // The scene's butcher position manager: its appear point, when the scene has one.
    std::function<bool(engine::Vector3& point)> butcherAppearPoint;
    // ZombiePlacement of a spawn area: appearance type, yaw, long-range flag, and one of its
    // targets used least so far.
    struct Placement
    {
        int32_t appearanceType = 0;
        float zombieRotate = 0.0f;
        bool longRangeAttack = false;
        engine::Ref<engine::Transform> target;
    };
    std::function<Placement(engine::GameObject* area)> placement;

    // --- Sniper victims (Victim.SetUp on a new object)
    std::function<engine::Ref<Victim>(engine::GameObject* victimObj, const engine::Vector3& position,
                                      const std::string& name, float radius, int32_t hp)>
        setUpVictim;
    std::function<std::string(const engine::Ref<Victim>& victim)> victimName;

    // --- Player
    std::function<bool()> isPlayerDead;
    std::function<engine::Vector3()> playerPosition;
    // Where the rage's aim starts: the player, or the crossbow's aim-line object.
    std::function<engine::Vector3()> aimOrigin;
    std::function<engine::Vector3()> playerForward;
    std::function<void(const engine::Vector3& forward)> setPlayerForward;
    std::function<void()> playerImmortal;
    std::function<void()> playerPow;
    std::function<void()> playerUnPow;
    std::function<void()> cameraLose;
    std::function<bool()> currentGunPiercesArmour;
    std::function<int32_t()> currentGunId;
    std::function<void(float damage)> setFireDamage;
    std::function<void(float damage)> addFireDamage;
    std::function<void()> resetGunChangeCounter;
    std::function<void()> resetArrowVelocity;
    // The pause screen's abandon: the HUD's effects off and the player's routines stopped.
    std::function<void()> disableHudEffects;
    std::function<void()> stopPlayerRoutines;
    // The crossbow: its loaded bullets and reserve set; the running crossbow mini-event's tickets.
    std::function<void(int32_t curBullet, int32_t reserve)> setCrossbowArrow;
    std::function<int32_t()> crossbowTickets;
    // ReviveUI.isNeedPauseZB.
    std::function<bool()> reviveHoldsZombies;

    // --- Battle HUD (MainUIEvent)
    std::function<void(float time, const std::string& text, int32_t size, const std::string& colour, int32_t height)>
        activeAlert;
    std::function<void()> updateChallengeStatus;
    std::function<void(bool visible)> setProgressVisible;
    std::function<void()> hideWaveBonusDialog;
    std::function<void(int32_t wave)> showWaveBonus;
    std::function<void()> hideWaveBonus;
    std::function<void(bool show)> showTargetPanel;
    std::function<void(int32_t wave)> endlessProgress;
    std::function<void(float bonus)> giveBonusRage;
    std::function<void()> beginDisableFireEffect;
    // MainUIEvent.detectPlane_Overtime: read and cleared.
    std::function<bool()> takePlaneOvertime;
    std::function<void()> stopDetectPlane;
    std::function<void()> highlightScanningProgressBar;
    std::function<void()> resetScanningProgressBar;
    std::function<void()> showBattleHud;
    std::function<void()> hideBattleHud;

    // --- Presentation
    std::function<void(int32_t model)> zombieAppearSound;
    // SoundManager: an effect id played as a 2D sound after a delay at a volume.
    std::function<void(int32_t effectId, float delay, float volume)> playSound2D;
    std::function<void(const std::string& path, const engine::Vector3& position)> spawnEffect;
    std::function<void(int32_t count)> createEnvironment;
    std::function<void()> createEventObject;
    std::function<bool()> environmentLeft;
    std::function<void(float speed)> cameraAnimSpeed;
    std::function<void()> startCutScene;
    // The equip screen is deactivated when the battle starts.
    std::function<void()> deactivateEquipScreen;
    std::function<void()> initCutScene;

    // --- Scene set-up of the loaders
    std::function<void()> initTrollRoutes;
    std::function<void()> initColliderWalls;
    std::function<void()> initHoles;
    std::function<void()> initCrawlRoutes;
    std::function<void()> initFlyRoutes;
    // The zombie pool: drop templates of models that cannot spawn, set up one model's detail
    // levels, load the templates (checking availability unless endless).
    std::function<void()> dropUnusedZombieTemplates;
    std::function<void(int32_t model)> initZombieModel;
    std::function<void(bool check)> loadZombieTemplates;
    // The running event's zombie equipment meshes and materials, its zombie textures, and the boss
    // event's head and body meshes with its gift pictures: each loads what is not loaded yet.
    std::function<void()> loadEventZombieEquipment;
    std::function<void()> loadEventZombieSkins;
    std::function<void()> loadFrankensteinSkins;
    // The zombie preview of the loading: whether a zombie is to be presented, and showing it.
    std::function<bool()> hasZombiePreview;
    std::function<void()> showZombiePreview;

    // --- World map and shop (the equip screen and the start notice)
    // ControlMap2D.RemoveAfterEndMission: the map mission at that position is marked played.
    std::function<void(int32_t position)> removeAfterEndMission;
    // The gun shop opened at a gun; the bank opened at an item on a tab.
    std::function<void(int32_t gunId)> openShopAtGun;
    std::function<void(int32_t itemId, int32_t tab)> openBank;
    // ControlItemSkin.SetForceDisplaySkinIndex, then ControlInfoItemShop.OnOpenSkinClick: the
    // shop's skin view opens on that skin of the shown gun.
    std::function<void(int32_t skinIndex)> openSkinViewAt;
    // The event bundle is being downloaded at this moment.
    std::function<bool()> isEventBundleDownloading;
    // DailyQuestManager.SuggestGunID.
    std::function<int32_t()> dailySuggestedGun;
    // The automatic player drives a mission.
    std::function<bool()> autoPlayDrivesMission;

    // --- Gifts and lucky targets
    // Gift.GetRewardFormGift: the pickup back to the gift pool, its reward added 2 s later.
    std::function<void(engine::GameObject* pickup, const engine::Vector3& world)> giftPickedUp;
    // EffectPoolManager: an effect readied before it is needed.
    std::function<void(const std::string& path)> prepareEffect;
    // KRoute: its length and the pose at a fraction 0 to 1; sampling it (CalculateSegments).
    std::function<void(engine::GameObject* route)> sampleRoute;
    std::function<float(engine::GameObject* route)> routeLength;
    std::function<void(engine::GameObject* route, float t, engine::Vector3& position, engine::Quaternion& rotation)>
        routePose;
    // GiftRouteManager: a target removed with no reward, or shot down with its gift kind.
    std::function<void(engine::GameObject* target)> luckyGiftDespawn;
    std::function<void(int32_t routeIndex, engine::GameObject* target, int32_t giftKind)> luckyGiftDestroyed;

    // --- Progress, ads and results
    // KAchievementManager.Counter and the games service's report.
    std::function<void(int32_t type, int32_t idObject, int32_t count)> achievementCounter;
    std::function<void(const std::string& placement)> fetchRewardedVideo;
    std::function<void()> showResult;
    std::function<void(int32_t amount)> addComboKillBonus;
    // QuestManager.CheckProperty and KAchievementManager.CheckProperty of the combo.
    std::function<void(int32_t combo)> checkComboProperty;
    // The AR score display's multiplier.
    std::function<void(int32_t multiplier)> setARScoreMultiplier;
    // The gift manager's pictures of a floating reward text: 4 the event token, 5 the seasonal
    // boss; empty keeps the text's own icon.
    std::function<std::string(int32_t iconIndex)> giftManagerPicture;

    static GameplayNeighbours& instance()
    {
        static GameplayNeighbours hooks;
        return hooks;
    }
};
