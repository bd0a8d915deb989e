/*
 * Checks how the three singleton bases find, create and forget their instance. Tests of the
 * component-based ones build their own World, so an instance placed in one test is gone before the
 * next. The plain singleton needs no world and is reached by reference.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/core/ManualSingletonMono.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonMono.h"

namespace {

struct SoundBankMgr : SingletonMono<SoundBankMgr>
{};

struct CentralThing : SingletonMono<CentralThing>
{
    // Opts the type out of creation on demand: instance() then returns null instead of making an
    // object.
    static constexpr bool kNeverCreatedOnDemand = true;
};

struct ParticleCtl : ManualSingletonMono<ParticleCtl>
{};

struct PlainTables : Singleton<PlainTables>
{
    int loads = 0;
};

} // namespace

TEST(SingletonMonoTest, FindsTheSceneInstanceOrMakesANamedObject)
{
    engine::World world;
    engine::GameObject* placed = world.CreateObject("Audio");
    SoundBankMgr* inScene = placed->AddComponent<SoundBankMgr>();
    EXPECT_EQ(SoundBankMgr::instance(), inScene);
    EXPECT_TRUE(SoundBankMgr::IsInstanceValid());

    // Once destroyed it is absent: the next use makes a fresh one named after the type.
    engine::Component::DestroyImmediate(placed);
    EXPECT_FALSE(SoundBankMgr::IsInstanceValid()); // asking never creates
    SoundBankMgr* made = SoundBankMgr::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "[@SoundBankMgr]");
    EXPECT_EQ(SoundBankMgr::instance(), made);
}

TEST(SingletonMonoTest, TheCentralObjectIsNeverCreatedOnDemand)
{
    engine::World world;
    // Comparing the object count shows that the null result left no stray object behind in the
    // world.
    const size_t before = world.objectCount();
    EXPECT_EQ(CentralThing::instance(), nullptr);
    EXPECT_EQ(world.objectCount(), before);
    CentralThing* placed = world.CreateObject("System")->AddComponent<CentralThing>();
    EXPECT_EQ(CentralThing::instance(), placed);
}

TEST(SingletonMonoTest, ManualRegistrationKeepsTheFirstUntilItIsDestroyed)
{
    engine::World world;
    engine::GameObject* a = world.CreateObject("A");
    ParticleCtl* first = a->AddComponent<ParticleCtl>();
    EXPECT_EQ(ParticleCtl::instance(), first);
    engine::GameObject* b = world.CreateObject("B");
    // The second component does not take over the registration, and destroying it below must not
    // clear the first one's entry either.
    b->AddComponent<ParticleCtl>();
    EXPECT_EQ(ParticleCtl::instance(), first);
    engine::Component::DestroyImmediate(b);
    EXPECT_EQ(ParticleCtl::instance(), first);
    engine::Component::DestroyImmediate(a);
    EXPECT_EQ(ParticleCtl::instance(), nullptr);
}

TEST(SingletonMonoTest, APlainSingletonIsOneInstance)
{
    PlainTables::instance().loads++;
    EXPECT_EQ(&PlainTables::instance(), &PlainTables::instance());
    // At least one, not exactly one: the counter belongs to the shared instance and is not reset
    // here, so it may have been raised before.
    EXPECT_GE(PlainTables::instance().loads, 1);
}
