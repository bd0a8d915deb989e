/*
 * Loads the real content under SP_CONTENT_DIR and checks that the effect table and the battle
 * effects template agree with what the code asks of them. The first test goes from ids to rows and
 * from rows to assets; the second instantiates the template and looks through its components for
 * unset references. Both work on shipped data, so a renamed or missing asset fails here.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/fx/EffectID.h"
#include "game/battle/fx/HoleManager.h"
#include "game/core/ParticleEffects.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigManager.h"
#include "SourcePaths.h"

namespace {

class ShippedEffectsTest : public ::testing::Test
{
protected:
    // The content root is a fixture member, so it is in place before SetUp and still there in
    // TearDown. Unloading on both sides keeps tables read under another root out of this test, and
    // this root's tables out of the next one.
    void SetUp() override { ConfigManager::instance().UnloadAllSlots(); }
    void TearDown() override { ConfigManager::instance().UnloadAllSlots(); }
    engine::ScopedContentRoot root{SP_CONTENT_DIR};
    engine::World world;
};

} // namespace

TEST_F(ShippedEffectsTest, EveryEffectIdHasARowWhoseClipOrTemplateExists)
{
    ConfigEff* table = ConfigManager::instance().configEff();
    ASSERT_NE(table, nullptr);
    for (EffectID id : kAllEffectIDs)
        EXPECT_FALSE(table->GetPathByName(static_cast<int32_t>(id)).empty()) << static_cast<int32_t>(id);
    // Walks the rows rather than the ids, so a row that no id names is checked too. The type
    // decides the loader: "sound" loads as a clip, anything else as a template.
    for (const EffConfig* row : table->GetAllConfig()) {
        SCOPED_TRACE(row->path);
        if (row->type == "sound")
            EXPECT_NE(engine::AudioClip::Load(row->path), nullptr);
        else
            EXPECT_NE(engine::Template::Load(row->path), nullptr);
    }
}

TEST_F(ShippedEffectsTest, TheBattleEffectsSetCarriesEveryEmitterAndTheEnvironmentObjects)
{
    engine::GameObject* set = engine::Instantiate(engine::Template::Load("Prefab/Battle/BattleFx"));
    ASSERT_NE(set, nullptr);
    ParticleEffects* emitters = set->GetComponentInChildren<ParticleEffects>();
    ASSERT_NE(emitters, nullptr);
    for (const engine::Ref<EnvHitEff>* emitter :
         {&emitters->effBulletHitWall, &emitters->effBulletHitWall_Far, &emitters->effBulletHitWall_Metal_Far,
          &emitters->effBulletHitWall_01, &emitters->effBulletHitWall_02, &emitters->effBulletHitGround_01,
          &emitters->effBulletHitGround_02, &emitters->effBeShot_01, &emitters->effBeShot_02,
          &emitters->effBulletHitShield, &emitters->effBulletHitZombieProtected, &emitters->effTrollHowl})
        EXPECT_TRUE(*emitter);
    EXPECT_TRUE(emitters->effBulletTrail);
    KEnvironment* environment = set->GetComponentInChildren<KEnvironment>();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->itemPrefabs.size(), 3u);
    for (const auto& item : environment->itemPrefabs)
        EXPECT_NE(item->GetComponent<ControlDynamicObject>(), nullptr);
    EXPECT_TRUE(environment->environmentPool);
    EXPECT_NE(set->GetComponentInChildren<HoleManager>(), nullptr);
}
