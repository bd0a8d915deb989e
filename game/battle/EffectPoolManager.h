#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/pool/SpawnPool.h"
#include "engine/routine/Routine.h"
#include "game/battle/ShowHPType.h"
#include "game/core/SingletonMono.h"

struct EffConfig;
struct SkillSpAbEffConfig;

// Owns every short-lived scene object the game shows many times: particle effects, explosions,
// projectiles, gift markers, text-change effects, zombie health bars and bullet-hole decals. It
// sits on the spawn pool registered as "EffectPoolManager" and keys its templates by resource
// path, the same path the effect table or the caller's own fields hold. Its object survives scene
// loads; it keeps one health bar per followed zombie and clears stuck arrows when the map loads.
class EffectPoolManager : public SingletonMono<EffectPoolManager>
{
public:
    static constexpr const char* kPoolName = "EffectPoolManager";
    static constexpr const char* kHPBarPath = "Prefab/UI/HPBarZB";
    static constexpr const char* kHolePath = "Prefab/UI/HoleBulletEff";

    // The pool, shared by every caller; found in the pool registry when empty.
    static inline engine::Ref<engine::SpawnPool> pool;
    std::unordered_map<std::string, engine::Ref<engine::Transform>> poolPathResource;
    // Per followed zombie, its bar; kept in a list with room for a battle's pooled zombies, so a
    // zombie's first bar takes no room of its own.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> diczbGO;

    // An active instance of the template at the path, registering the template on first use;
    // nullptr without a pool or when nothing loads. Callers place, parent and start it.
    engine::GameObject* SpawnEff(const std::string& path);
    // An active instance of the template at the path under `parent`, in the template's own local
    // place (as a copy made there would be), the template registered on its first use: a scene's
    // dressing plays its effects again and again. nullptr without a pool or when nothing loads.
    engine::GameObject* SpawnSceneEff(const std::string& path, engine::Transform* parent);
    // Back to the pool when the pool handed it out; an object the pool never made is destroyed
    // at once. An instance already back in the pool stays as it is.
    static void DeSpawnEff(engine::Transform* transform);
    void DeSpawnEffByTime(engine::Transform* transform, float time);
    engine::Routine DeSpawnByTime(engine::Ref<engine::Transform> transform, float time);
    void InitEff(const std::string& path, int32_t num = 1);
    void InitOneTime(const std::string& path, int32_t num);
    void InitsEff(const std::vector<const EffConfig*>& rows);
    void InitsEff(const std::vector<const SkillSpAbEffConfig*>& rows);
    // The boot preload: the fixed templates, the effect table's "eff" rows and the special
    // abilities' steps, all back in the pool at the end. Static so the boot loading reaches it
    // before the manager has a frame.
    static void InitAllResource();

    void ShowHPBarZB(engine::GameObject* go, float value, ShowHPType type);
    engine::GameObject* GetHPBarFree(engine::GameObject* go);
    // A bullet-hole decal out of the pool now, shown after `delay` seconds.
    engine::GameObject* ShowHoldBullet(const engine::Vector3& position, float r, float destroyTime, float delay);
    void ShowHoldBullet(const engine::Vector3& position, float r, float destroyTime, engine::GameObject* holeGO);
    engine::Routine ShowHoldBulletDelay(float delay, engine::Vector3 position, float r, float destroyTime,
                                        engine::Ref<engine::GameObject> holeGO);
    // Every arrow stuck in the scene back to the pool.
    static void DeSpawnAllArrow();
    void LoadingSceneEnd();

    // The pool, looked up in the registry while empty.
    static engine::SpawnPool* FindPool();

    void OnCreated() override;
    void OnFirstFrame() override;

    // Arrows shot in the battle (the least the map loading needs when no arrow code is there).
    static inline std::vector<engine::Ref<engine::GameObject>> arrows;
    // Resource paths preloaded by the last InitAllResource, one entry per instance made.
    static inline std::vector<std::string> preloaded;

private:
    // The inactive holder of the loaded templates' originals.
    engine::Transform* TemplateHolder();
    engine::Transform* Register(const std::string& path);

    engine::Ref<engine::GameObject> templates_;
    engine::Subscription sceneEnd_;
};
