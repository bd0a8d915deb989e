#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/random/SystemRandom.h"
#include "engine/routine/Routine.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/SingletonMono.h"

struct EffConfig;
struct GunConfigRecord;
class GunController;
class ZombiePartDetectOnHit;
// Kinds owned by the player and enemy code; only their numbers are read here.
enum class Skill_Type;
enum class ZombieModel;
enum class ZombiePart;

// Plays every sound of the game: the current scene's music, one-shot 2D sounds by resource path
// or by EffectID, and the fixed sound choices of guns, zombies and the player. Clips are loaded
// once and kept; each sound path has a small pool of at most five sources that are handed out in
// turn, so a sound overlaps itself at most five times and no source is made per shot. The
// player's two switches rule it: music (`UserData.isEnableSoundBG`) and sound effects
// (`UserData.isEnableSoundEffect`). All sounds are 2D.
class SoundManager : public SingletonMono<SoundManager>
{
public:
    static constexpr int kSourcesPerSound = 5;
    static constexpr float kFadeSeconds = 2.0f;

    engine::Ref<engine::AudioSource> bgAuSourceSound;
    float curBGVolume = 0.0f;
    std::array<engine::Ref<engine::AudioSource>, 3> aSLoopSound;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::AudioSource>>> dicNameAuPoolAu;
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> dicGOContain;
    // The list of the sound last looked up in the pool (a value of dicNameAuPoolAu, whose nodes
    // never move), and its container.
    std::vector<engine::Ref<engine::AudioSource>>* listAudioSource = nullptr;
    engine::Ref<engine::GameObject> newGO;
    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> dicAudioClip;
    // Next source to hand out, by list.
    std::unordered_map<const std::vector<engine::Ref<engine::AudioSource>>*, int32_t> dicListAuIndex;
    engine::SystemRandom ran;
    int64_t timeRecheck = 0;
    engine::Ref<engine::AudioSource> hsAuSourceSound;

    SoundManager();

    // --- Loading
    // Every "sound" row of the effect table, loaded into the clip cache. Static so the boot
    // loading reaches it before the manager has a frame.
    static void InitAllResource();
    void InitsEff(const std::vector<const EffConfig*>& rows);
    void InitEff(const std::string& path);
    void InitSoundGunAtLoad(const GunConfigRecord* gun);
    std::shared_ptr<const engine::AudioClip> GetFreeAudioClip(const std::string& path);
    engine::AudioSource* GetFreeAudioSource(float expectedLength, const std::string& path);

    // --- One-shot and controllable plays. `PlayAudio2D` answers the clip's length in seconds,
    // 0 when nothing played (sound effects off, or no clip).
    float PlayAudio2D(const std::string& path);
    float PlayAudio2D(const std::string& path, float delay);
    float PlayAudio2D(const std::string& path, float delay, float volume);
    float PlayAudio2D(const std::string& path, float delay, float volume, float addPitch);
    float PlayAudio2D(EffectID id, float delay = 0.0f, float volume = 1.0f, float addPitch = 0.0f);
    // With isControl the source leaves the pool for good and belongs to the caller.
    engine::AudioSource* PlayAudio2DHaveControl(const std::string& path, bool isControl);
    engine::AudioSource* PlayBGMusic2DHaveControl(const std::string& path, bool isControl);
    void CacheAudio2D(const std::string& path);

    // --- Music
    void SetEnableSoundBG();
    engine::Routine DelaySetEnableSoundBG();
    void PlayBackSound();
    void StopSoundBack();
    void PauseSoundBack();
    // The scene's manager pauses the background sound, or re-enables it after its short delay
    // (while the manager is active); nothing without a manager.
    static void PauseBackground();
    static void ResumeBackgroundDelayed();
    void SetBackSoundVolume(float volume);
    void SetBackSoundVolume(float volume, float delay);
    engine::Routine SetBackgroundVolumeDelay(float volume, float delay);

    // --- Looping slots 0..2
    void PlayLoopSound(int32_t slot, const std::string& path);
    void StopLoopSound(int32_t slot);

    // --- Guns
    void GunShootStart(const GunController* gun);
    void GunShoot(const GunController* gun);
    void GunShootEnd(const GunController* gun);
    void GunBulletEmpty(const GunController* gun);
    void GunEmptyReload(const GunController* gun);
    engine::AudioSource* GunReload(const GunController* gun);
    engine::AudioSource* GunLoad(const GunController* gun);
    // The same by the gun's animation row (what the gun code holds while it fires).
    void GunShootStart(const GunConfigRecord* gun);
    void GunShoot(const GunConfigRecord* gun);
    void GunShootEnd(const GunConfigRecord* gun);
    engine::AudioSource* GunReload(const GunConfigRecord* gun);
    engine::AudioSource* GunLoad(const GunConfigRecord* gun);
    void SkillShot(Skill_Type type);
    void SkillHit(Skill_Type type);
    void SkillFire(const engine::Component* ability);

    // --- Zombies and the player
    void ZombieBeHit(const ZombiePartDetectOnHit* detector, ZombieModel model);
    void ZombieDead(bool isStand, ZombiePart part, ZombieModel model);
    void ZombieExplosivePart(ZombiePart part);
    void ZombieAppear(ZombieModel model);
    void ZombieAttack(const engine::GameObject* hit, ZombieModel model);
    // The attack sound itself, for callers that know what was hit.
    void ZombieAttackSound(ZombieModel model);
    void WindowBroken();
    void PlayerBehit();
    void UpdateSoundHPPlayer(float hpFraction);
    void BulletFreeHit(EffectType type);
    void PlayHeadShotSound();
    void FenceBehit() {}
    void FenceDead() {}
    void PlayerDead() {}
    void PlayerLowHP(float) {}

    // The parts of ZombieBeHit and ZombieDead that need only numbers (the part detector's part).
    void ZombieBeHitPart(int32_t part, int32_t model);

    void OnFirstFrame() override;

    // Paths preloaded by the last InitAllResource.
    static inline std::vector<std::string> preloaded;

private:
    static bool SoundOn();
    static bool MusicOn();
    engine::AudioSource* Controlled(const std::string& path, bool isControl, bool allowed);
    void PlayId(EffectID id, float delay = 0.0f, float addPitch = 0.0f);
    void FadeMusic(float volume);

    engine::Subscription sceneEnd_;
};
