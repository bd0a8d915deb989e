/*
 * Plays the game's sounds and music by path. An EffectID or a gun's configuration gives a path,
 * GetFreeAudioClip loads and caches its clip, and GetFreeAudioSource picks a source from a
 * rotating list kept for that path. The last list used stays in listAudioSource, so a caller that
 * wants a source to itself can take it out right after the pick. Music runs on one such source:
 * its track follows the current scene, and its volume moves through fades that replace one
 * another. The player's sound and music settings are checked when a play is asked for.
 */
#include "game/battle/SoundManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/GunController.h"
#include "game/player/GunLoader.h"

SP_REGISTER_COMPONENT(SoundManager, "SoundManager");

namespace {

// The flame thrower's shot is one long sound: it is never restarted while it runs.
constexpr const char* kFlameThrowerShoot = "Guns_FlameThrower_Shoot_0001";
constexpr int32_t kDesmodus = 15; // ZombieModel.Desmodus, the bat
constexpr const char* kMusicFadeId = "SoundManager.music";

// The table's own text: a sound played on every hit copies no path.
const std::string& PathOf(EffectID id)
{
    // Static because a reference is returned. Without a table callers get this empty path, for
    // which GetFreeAudioClip has no clip, so the play ends silently.
    static const std::string none;
    const ConfigEff* table = ConfigManager::instance().configEff();
    return table ? table->PathById(static_cast<int32_t>(id)) : none;
}

bool IsFlameThrower(const std::string& path)
{
    // Matched as part of the path, so folders or an extension around the name make no difference.
    return path.find(kFlameThrowerShoot) != std::string::npos;
}

const GunConfigRecord* ConfigOf(const GunController* gun)
{
    // A missing gun or loader gives nullptr, which the overloads taking a configuration accept as
    // nothing to play.
    return gun && gun->gunLoader ? gun->gunLoader->configAnim : nullptr;
}

// The sound choice's own generator is seeded from the run's seed, in place of the clock.
constexpr uint64_t kSoundSalt = 0x534F'554E'0001ull;

} // namespace

// The mask keeps the low 31 bits, so the seed is never negative, whatever the 64-bit run seed
// holds.
SoundManager::SoundManager() : ran(static_cast<int32_t>(engine::RunSeed(kSoundSalt) & 0x7fffffff)) {}

bool SoundManager::SoundOn()
{
    KSystem* system = KSystem::instance();
    // Sound counts as on while there is no KSystem to ask; MusicOn follows the same rule.
    return !system || system->userData.isEnableSoundEffect;
}

bool SoundManager::MusicOn()
{
    KSystem* system = KSystem::instance();
    return !system || system->userData.isEnableSoundBG;
}

void SoundManager::OnFirstFrame()
{
    // The object outlives scene changes, and with it the cached clips and the sources below it.
    if (engine::World* w = world())
        w->KeepAcrossLoads(gameObject());
    // At the end of a scene load the music is chosen again, since the track depends on the scene.
    if (LoadingManager* loading = LoadingManager::instance())
        sceneEnd_ = loading->LoadingSceneEnd.Subscribe([this] { SetEnableSoundBG(); });
}

// --- Loading

void SoundManager::InitAllResource()
{
    // Cleared ahead of the early return, so a run that finds no table leaves an empty list and not
    // the paths of an earlier one.
    preloaded.clear();
    ConfigManager& configs = ConfigManager::instance();
    ConfigEff* table = configs.configEff();
    if (!table) {
        configs.Init();
        table = configs.configEff();
    }
    SoundManager* self = instance();
    if (!table || !self)
        return;
    for (const EffConfig* row : table->GetAllConfig()) {
        if (row->type != "sound")
            continue;
        self->InitEff(row->path);
        // Noted whether or not the clip could be loaded: the list tells what was asked for.
        preloaded.push_back(row->path);
    }
}

void SoundManager::InitsEff(const std::vector<const EffConfig*>& rows)
{
    for (const EffConfig* row : rows) {
        if (row && row->type == "sound")
            InitEff(row->path);
    }
}

void SoundManager::InitEff(const std::string& path)
{
    // The clip itself is not needed here; the call is made for the cache entry it leaves behind.
    GetFreeAudioClip(path);
}

// Loads the gun's five sounds ahead of use, so that its first shot or reload finds the clips in
// the cache.
void SoundManager::InitSoundGunAtLoad(const GunConfigRecord* gun)
{
    if (!gun)
        return;
    for (int32_t id : {gun->soundReload, gun->soundShoot, gun->soundShootEnd, gun->soundShootStart, gun->soundLoad})
        InitEff(KUtil::GetPathEffByID(id));
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetFreeAudioClip(const std::string& path)
{
    if (path.empty())
        return nullptr;
    if (auto found = dicAudioClip.find(path); found != dicAudioClip.end())
        return found->second;
    std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load(path);
    // A failed load is not remembered, so the next request for the same path tries again.
    if (clip)
        dicAudioClip.emplace(path, clip);
    return clip;
}

// Gives the next source for a path, going round a list of at most kSourcesPerSound. Plays of one
// sound can overlap until the round is complete; after that the source used longest ago is taken
// again. It also leaves the list in listAudioSource for Controlled and PlayHeadShotSound.
engine::AudioSource* SoundManager::GetFreeAudioSource(float /*expectedLength*/, const std::string& path)
{
    auto [entry, first] = dicNameAuPoolAu.try_emplace(path);
    // The list's address is the key of its counter and is kept in listAudioSource, so the map must
    // not move its values when it grows.
    std::vector<engine::Ref<engine::AudioSource>>* list = &entry->second;
    engine::Ref<engine::GameObject>& container = dicGOContain[path];
    if (first) {
        dicListAuIndex[list] = 0;
        // Room for every source the sound will have, so that its later first plays take none.
        list->reserve(kSourcesPerSound);
    }
    // The holder is made on first use, and again if it has been destroyed since.
    if (!container) {
        engine::World* w = world();
        container = w ? w->CreateObject(path, transform()) : nullptr;
    }
    listAudioSource = list;
    newGO = container;
    if (!container)
        return nullptr;

    int32_t& next = dicListAuIndex[list];
    if (next > kSourcesPerSound - 1)
        next = 0;
    const int32_t index = next;
    // This also guards the indexing below. If a controlled play took the single source out, the
    // list has size 0 while the counter is 1; the test 0 < 2 then adds a new source and does not
    // read past the end.
    if (static_cast<int32_t>(list->size()) < index + 1) {
        engine::AudioSource* source = container->AddComponent<engine::AudioSource>();
        list->push_back(source);
        ++next;
        return source;
    }
    engine::Ref<engine::AudioSource>& slot = (*list)[IsFlameThrower(path) ? 0 : static_cast<size_t>(index)];
    if (!IsFlameThrower(path))
        ++next;
    // A source destroyed with its holder leaves an empty slot, which is refilled in place.
    if (!slot)
        slot = container->AddComponent<engine::AudioSource>();
    return slot.Get();
}

// --- Plays

float SoundManager::PlayAudio2D(const std::string& path)
{
    return PlayAudio2D(path, 0.0f, 1.0f, 0.0f);
}

float SoundManager::PlayAudio2D(const std::string& path, float delay)
{
    return PlayAudio2D(path, delay, 1.0f, 0.0f);
}

float SoundManager::PlayAudio2D(const std::string& path, float delay, float volume)
{
    return PlayAudio2D(path, delay, volume, 0.0f);
}

// Returns the clip's length, or 0 when nothing was started: sound off, no clip, no source, or a
// flame thrower source still running. Neither the delay nor the pitch is counted in that length.
float SoundManager::PlayAudio2D(const std::string& path, float delay, float volume, float addPitch)
{
    if (!SoundOn())
        return 0.0f;
    std::shared_ptr<const engine::AudioClip> clip = GetFreeAudioClip(path);
    if (!clip)
        return 0.0f;
    engine::AudioSource* source = GetFreeAudioSource(clip->length(), path);
    if (!source)
        return 0.0f;
    if (IsFlameThrower(path) && source->isPlaying())
        return 0.0f;
    source->clip = clip;
    // Volume and pitch are written at each play because a pooled source keeps the values of its
    // last use, such as the zero volume from CacheAudio2D. An addPitch of 0.2 gives a pitch of
    // 1.2.
    source->volume = volume;
    source->pitch = 1.0f + addPitch;
    source->Play(delay);
    return clip->length();
}

float SoundManager::PlayAudio2D(EffectID id, float delay, float volume, float addPitch)
{
    return PlayAudio2D(PathOf(id), delay, volume, addPitch);
}

void SoundManager::PlayId(EffectID id, float delay, float addPitch)
{
    PlayAudio2D(PathOf(id), delay, 1.0f, addPitch);
}

// Starts a sound and returns its source, or nullptr when the setting is off or the clip or source
// is missing.
engine::AudioSource* SoundManager::Controlled(const std::string& path, bool isControl, bool allowed)
{
    if (!allowed)
        return nullptr;
    std::shared_ptr<const engine::AudioClip> clip = GetFreeAudioClip(path);
    if (!clip)
        return nullptr;
    engine::AudioSource* source = GetFreeAudioSource(clip->length(), path);
    if (!source)
        return nullptr;
    // Taking the source out of the list stops later plays of this path from reusing it, so the
    // caller can hold it for long. Without isControl it stays in the rotation and may be given to
    // another play while the caller still has the pointer. This must follow GetFreeAudioSource
    // directly, as that call sets listAudioSource.
    if (isControl && listAudioSource) {
        auto& list = *listAudioSource;
        list.erase(std::remove(list.begin(), list.end(), engine::Ref<engine::AudioSource>(source)), list.end());
    }
    source->clip = clip;
    source->Play();
    return source;
}

engine::AudioSource* SoundManager::PlayAudio2DHaveControl(const std::string& path, bool isControl)
{
    return Controlled(path, isControl, SoundOn());
}

engine::AudioSource* SoundManager::PlayBGMusic2DHaveControl(const std::string& path, bool isControl)
{
    return Controlled(path, isControl, MusicOn());
}

void SoundManager::CacheAudio2D(const std::string& path)
{
    std::shared_ptr<const engine::AudioClip> clip = GetFreeAudioClip(path);
    if (!clip)
        return;
    engine::AudioSource* source = GetFreeAudioSource(clip->length(), path);
    if (!source)
        return;
    source->clip = clip;
    // Played silently, so the clip and a source are ready before the sound is first heard;
    // PlayAudio2D sets the volume again.
    source->volume = 0.0f;
    source->Play();
}

// --- Music

void SoundManager::SetEnableSoundBG()
{
    if (!MusicOn()) {
        StopSoundBack();
        return;
    }
    // The music source is made once and taken out of the rotation. It starts with the map's track,
    // and PlayBackSound then sets the track that fits the scene.
    if (!bgAuSourceSound) {
        bgAuSourceSound = PlayBGMusic2DHaveControl(PathOf(EffectID::s_InMap), true);
        if (engine::AudioSource* music = bgAuSourceSound.Get())
            music->group = engine::AudioGroup::Music;
    }
    PlayBackSound();
}

engine::Routine SoundManager::DelaySetEnableSoundBG()
{
    co_await engine::NextFrame();
    SetEnableSoundBG();
}

// Chooses the track from the current scene, taking the map when there is no KSystem. Splash and
// End fade the music out, values 2 to 12 get the battle track, and a scene that matches no branch
// keeps the clip it has.
void SoundManager::PlayBackSound()
{
    engine::AudioSource* music = bgAuSourceSound.Get();
    if (!music)
        return;
    KSystem* system = KSystem::instance();
    const int32_t scene = static_cast<int32_t>(system ? system->curSceneID : SceneID::Map);
    if (scene == static_cast<int32_t>(SceneID::Map)) {
        music->clip = GetFreeAudioClip(PathOf(EffectID::s_InMap));
    } else if (scene == static_cast<int32_t>(SceneID::Splash) || scene == static_cast<int32_t>(SceneID::End)) {
        StopSoundBack();
        return;
    } else if (scene >= 2 && scene <= 12) {
        // Every battle scene shares one track.
        music->clip = GetFreeAudioClip(PathOf(EffectID::s_InBattle_Train));
    }
    music->loop = true;
    SetBackSoundVolume(1.0f);
    // Music that was faded out still runs at zero volume, so raising the volume is enough and Play
    // is skipped.
    if (!music->isPlaying())
        music->Play();
}

void SoundManager::FadeMusic(float volume)
{
    // Ends the fade in progress, since two fades would both write the volume. The new one starts
    // from whatever volume the old one had reached.
    engine::Tweens::Kill(kMusicFadeId);
    // The callbacks hold a Ref and not a plain pointer, so a source destroyed during the fade is
    // seen as gone and not written to.
    engine::Ref<engine::AudioSource> music = bgAuSourceSound;
    engine::Tweens::To<float>([music] { return music ? music->volume : 0.0f; },
                              [music](float v) {
                                  if (engine::AudioSource* s = music.Get())
                                      s->volume = v;
                              },
                              volume, kFadeSeconds)
        ->SetId(kMusicFadeId)
        .SetLink([music] { return static_cast<bool>(music); });
}

void SoundManager::StopSoundBack()
{
    // Fades to silence without stopping the source, unlike PauseSoundBack.
    if (bgAuSourceSound)
        FadeMusic(0.0f);
}

void SoundManager::PauseSoundBack()
{
    if (engine::AudioSource* music = bgAuSourceSound.Get())
        music->Pause();
}

void SoundManager::SetBackSoundVolume(float volume)
{
    // With the music off or not yet made the request is dropped, and curBGVolume keeps its old
    // value.
    if (!MusicOn() || !bgAuSourceSound)
        return;
    curBGVolume = volume;
    FadeMusic(volume);
}

void SoundManager::SetBackSoundVolume(float volume, float delay)
{
    StartRoutine(SetBackgroundVolumeDelay(volume, delay));
}

engine::Routine SoundManager::SetBackgroundVolumeDelay(float volume, float delay)
{
    co_await engine::WaitSeconds(delay);
    // The setting is checked after the wait, so music switched off in the meantime stays silent.
    SetBackSoundVolume(volume);
}

// --- Looping slots

void SoundManager::PlayLoopSound(int32_t slot, const std::string& path)
{
    if (!SoundOn() || slot < 0 || slot >= static_cast<int32_t>(aSLoopSound.size()))
        return;
    engine::Ref<engine::AudioSource>& loop = aSLoopSound[static_cast<size_t>(slot)];
    if (!loop) {
        engine::World* w = world();
        engine::GameObject* holder = w ? w->CreateObject("Sound/spin_" + std::to_string(slot), transform()) : nullptr;
        if (!holder)
            return;
        loop = holder->AddComponent<engine::AudioSource>();
    }
    // A slot that is already sounding is left alone, even when another path is asked for;
    // StopLoopSound has to come first to change it.
    if (loop->isPlaying())
        return;
    loop->clip = GetFreeAudioClip(path);
    loop->loop = true;
    loop->volume = 1.0f;
    loop->Play();
}

void SoundManager::StopLoopSound(int32_t slot)
{
    // The sound setting is not asked here, so a loop can still be stopped after sound was switched
    // off.
    if (slot < 0 || slot >= static_cast<int32_t>(aSLoopSound.size()))
        return;
    if (engine::AudioSource* loop = aSLoopSound[static_cast<size_t>(slot)].Get())
        loop->Stop();
}

// --- Guns

void SoundManager::GunShootStart(const GunController* gun)
{
    GunShootStart(ConfigOf(gun));
}

void SoundManager::GunShoot(const GunController* gun)
{
    GunShoot(ConfigOf(gun));
}

void SoundManager::GunShootEnd(const GunController* gun)
{
    GunShootEnd(ConfigOf(gun));
}

void SoundManager::GunShootStart(const GunConfigRecord* config)
{
    // An id of -1 means the gun has no start sound; the end sound follows the same rule.
    if (config && config->soundShootStart != -1)
        PlayAudio2D(KUtil::GetPathEffByID(config->soundShootStart));
}

void SoundManager::GunShoot(const GunConfigRecord* config)
{
    if (config)
        PlayAudio2D(KUtil::GetPathEffByID(config->soundShoot));
}

void SoundManager::GunShootEnd(const GunConfigRecord* config)
{
    if (config && config->soundShootEnd != -1)
        PlayAudio2D(KUtil::GetPathEffByID(config->soundShootEnd));
}

void SoundManager::GunBulletEmpty(const GunController* gun)
{
    if (gun)
        PlayId(EffectID::GunBulletEmpty);
}

void SoundManager::GunEmptyReload(const GunController* gun)
{
    if (gun)
        PlayId(EffectID::GunEmptyReload);
}

engine::AudioSource* SoundManager::GunReload(const GunController* gun)
{
    return GunReload(ConfigOf(gun));
}

engine::AudioSource* SoundManager::GunLoad(const GunController* gun)
{
    return GunLoad(ConfigOf(gun));
}

engine::AudioSource* SoundManager::GunReload(const GunConfigRecord* config)
{
    // The source is returned but stays in the rotation, so it belongs to this reload only until
    // later plays of the same path come round to it. GunLoad works the same way.
    return config ? PlayAudio2DHaveControl(KUtil::GetPathEffByID(config->soundReload), false) : nullptr;
}

engine::AudioSource* SoundManager::GunLoad(const GunConfigRecord* config)
{
    return config ? PlayAudio2DHaveControl(KUtil::GetPathEffByID(config->soundLoad), false) : nullptr;
}

void SoundManager::SkillShot(Skill_Type type)
{
    switch (static_cast<int32_t>(type)) {
    case 1: // Fire
        PlayId(EffectID::fire_shot);
        break;
    case 2: // Ice
        PlayId(EffectID::blizzard_shot);
        break;
    default:
        break;
    }
}

void SoundManager::SkillHit(Skill_Type type)
{
    switch (static_cast<int32_t>(type)) {
    case 1:
        PlayId(EffectID::fire_explosion);
        break;
    case 2:
        PlayId(EffectID::blizzard_explosion);
        break;
    default:
        break;
    }
}

void SoundManager::SkillFire(const engine::Component* /*ability*/) {}

// --- Zombies and the player

void SoundManager::ZombieBeHit(const ZombiePartDetectOnHit* detector, ZombieModel model)
{
    // The bat has one hit sound for its whole body, so it is handled before the detector is needed
    // and sounds even without one.
    if (static_cast<int32_t>(model) == kDesmodus) {
        PlayId(EffectID::Bat_Behit);
        return;
    }
    if (!detector)
        return;
    ZombieBeHitPart(static_cast<int32_t>(detector->part), static_cast<int32_t>(model));
}

void SoundManager::ZombieBeHitPart(int32_t part, int32_t model)
{
    if (model == kDesmodus) {
        PlayId(EffectID::Bat_Behit);
        return;
    }
    // Parts are matched as exact values, each a single bit. A combination such as 6, for 2 and 4
    // together, reaches the default case and stays silent.
    switch (part) {
    case 2: // BodyUpper
    case 4: // BodyBelow
    {
        // s_zb_inj_03 is not among the body sounds.
        static constexpr EffectID body[] = {EffectID::s_zb_inj_01, EffectID::s_zb_inj_02, EffectID::s_zb_inj_04,
                                            EffectID::s_zb_inj_05, EffectID::s_zb_inj_06};
        // The index runs from 0 to 4, so the argument must stay equal to the number of entries in
        // body.
        PlayId(body[ran.Next(5)]);
        break;
    }
    case 8:
    case 16:
    case 32:
    case 64: // arms
        PlayId(EffectID::s_zb_inj_01);
        break;
    case 128:
    case 256:
    case 512:
    case 1024: // legs
        PlayId(EffectID::s_zb_inj_07);
        break;
    default: // head, shield, hat and the rest
        break;
    }
}

void SoundManager::ZombieDead(bool isStand, ZombiePart /*part*/, ZombieModel model)
{
    if (static_cast<int32_t>(model) == kDesmodus)
        PlayId(EffectID::Bat_Death);
    else if (isStand)
        PlayId(static_cast<EffectID>(static_cast<int32_t>(EffectID::s_zb_death_01) + ran.Next(3)));
    else
        PlayId(EffectID::s_player_death_01);
}

void SoundManager::ZombieExplosivePart(ZombiePart /*part*/)
{
    PlayId(EffectID::s_partEx_splash01);
}

void SoundManager::ZombieAppear(ZombieModel model)
{
    // The draw runs from 0 to 5, which gives an offset from -0.3 to 0.2 and so a pitch between 0.7
    // and 1.2. The cast comes before the division, as whole numbers would round the offset to
    // zero.
    const float addPitch = static_cast<float>(ran.Next(0, 6) - 3) / 10.0f;
    PlayId(static_cast<int32_t>(model) == kDesmodus ? EffectID::Bat_Appear : EffectID::s_zb_init_01, 0.0f, addPitch);
}

void SoundManager::ZombieAttack(const engine::GameObject* hit, ZombieModel model)
{
    // An attack that hit nothing makes no sound.
    if (hit)
        ZombieAttackSound(model);
}

void SoundManager::ZombieAttackSound(ZombieModel model)
{
    if (static_cast<int32_t>(model) == kDesmodus)
        PlayId(EffectID::Bat_Attack);
    else
        PlayId(static_cast<EffectID>(static_cast<int32_t>(EffectID::s_zb_attack01) + ran.Next(7)));
}

void SoundManager::WindowBroken()
{
    const std::string path = PathOf(EffectID::WindowBroken);
    CDebug::Log("play sound: " + path);
    PlayAudio2D(path);
}

void SoundManager::PlayerBehit()
{
    PlayId(static_cast<EffectID>(static_cast<int32_t>(EffectID::s_player_hit01) + ran.Next(6)));
}

// Repeats the low-health sound without overlapping itself, however often it is called. The
// fraction is not read, so the choice of when health counts as low rests with the caller.
void SoundManager::UpdateSoundHPPlayer(float /*hpFraction*/)
{
    if (!SoundOn())
        return;
    const int64_t now = engine::Clock::UtcNow().Ticks();
    if (now <= timeRecheck)
        return;
    const float length = PlayAudio2D(PathOf(EffectID::s_player_low_health01));
    // Ticks are 100 ns long, ten million to a second: a clip of 1.5 s blocks the next play for
    // 15,000,000 ticks. A length of 0, when nothing was played, lets the next later tick try
    // again.
    timeRecheck = now + static_cast<int64_t>(static_cast<double>(length) * 10000000.0);
}

void SoundManager::BulletFreeHit(EffectType type)
{
    // Impacts are started with a delay of 0.05. There is no default case, so a new EffectType
    // stays silent until it is given one.
    switch (type) {
    case EffectType::Wall:
        PlayId(EffectID::s_BulletFreeHitWall, 0.05f);
        break;
    case EffectType::Ground:
        PlayId(EffectID::s_BulletFreeHitGround, 0.05f);
        break;
    case EffectType::Iron:
        PlayId(EffectID::s_BulletFreeHitIron, 0.05f);
        break;
    case EffectType::None:
        break;
    }
}

void SoundManager::PlayHeadShotSound()
{
    if (!SoundOn())
        return;
    // Head shots use one source of their own, made at the first of them. If the clip or source
    // cannot be had, the reference stays empty and the next head shot tries again.
    if (!hsAuSourceSound) {
        const std::string path = PathOf(EffectID::Headshot);
        std::shared_ptr<const engine::AudioClip> clip = GetFreeAudioClip(path);
        engine::AudioSource* source = clip ? GetFreeAudioSource(clip->length(), path) : nullptr;
        if (source) {
            // Out of the rotation no other play changes this source, so its clip and volume need
            // setting just once.
            if (listAudioSource) {
                auto& list = *listAudioSource;
                list.erase(std::remove(list.begin(), list.end(), engine::Ref<engine::AudioSource>(source)), list.end());
            }
            source->clip = clip;
            source->volume = 0.75f;
            hsAuSourceSound = source;
        }
    }
    // A head shot that comes while the sound still plays does not restart it.
    if (engine::AudioSource* headShot = hsAuSourceSound.Get(); headShot && !headShot->isPlaying())
        headShot->Play(0.25f);
}

void SoundManager::PauseBackground()
{
    if (SoundManager* sound = instance())
        sound->PauseSoundBack();
}

void SoundManager::ResumeBackgroundDelayed()
{
    // The routine is started only on an active object. It waits one frame and then goes through
    // SetEnableSoundBG, so the music setting and the current scene are checked again on resume.
    if (SoundManager* sound = instance(); sound && sound->gameObject()->activeInHierarchy())
        sound->StartRoutine(sound->DelaySetEnableSoundBG());
}
