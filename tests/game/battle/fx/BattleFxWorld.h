#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "tests/game/SoundSources.h"
#include "SourcePaths.h"

// A battle scene on a hand-moved clock with the central object held still (its own frame step is
// not under test), the sound manager and the effect pool, over the small effect table, clips and
// templates of tests/fixtures/battlefx.
class BattleFxWorld
{
public:
    static constexpr double kFrame = 1.0 / 30.0;

    BattleFxWorld()
    {
        Reset();
        engine::Time::timeScale(1.0f);
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->curSceneID = SceneID::Hospital;
        sound = SoundManager::instance();
        effects = EffectPoolManager::instance();
        Frame();
    }
    ~BattleFxWorld() { Reset(); }

    void Frame(double seconds = kFrame) { world.Step(seconds); }
    void RunFor(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame)
            Frame();
    }

    // The sources of one sound (by its effect id) that are playing now.
    int Playing(EffectID id) const { return PlayingSources(*sound, id); }
    // Sources ever made for a sound.
    size_t Sources(EffectID id) const
    {
        auto found = sound->dicNameAuPoolAu.find(KUtil::GetPathEffByID(static_cast<int32_t>(id)));
        return found == sound->dicNameAuPoolAu.end() ? 0 : found->second.size();
    }

    engine::GameObject* FromTemplate(const std::string& path, engine::Transform* parent = nullptr)
    {
        return engine::Instantiate(engine::Template::Load(path), parent);
    }

    engine::ManualClockSource clock;
    engine::ScopedContentRoot root{SP_FIXTURES_DIR "/battlefx"};
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world{&clock};
    KSystem* system = nullptr;
    SoundManager* sound = nullptr;
    EffectPoolManager* effects = nullptr;

private:
    static void Reset()
    {
        ConfigManager::instance().UnloadAllSlots();
        engine::AudioClip::ClearCache();
        engine::Template::ClearCache();
        EffectPoolManager::preloaded.clear();
        EffectPoolManager::arrows.clear();
    }
};
