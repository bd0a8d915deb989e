/*
 * Checks that GlobalData keeps one object per name alive across loads and destroys later ones of
 * the same name. Its cache is static and outlives a test's world, so each test clears it before
 * and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "game/core/GlobalData.h"

namespace {

// Counts its frame updates, which shows that the first object still runs after a duplicate was
// destroyed.
struct Counter : engine::Component
{
    int frames = 0;
    void FrameUpdate() override { ++frames; }
};

class GlobalDataTest : public ::testing::Test
{
protected:
    void SetUp() override { GlobalData::Clear(); }
    void TearDown() override { GlobalData::Clear(); }

    // The object may be destroyed while its GlobalData is added: hold it by reference.
    engine::Ref<engine::GameObject> Make(const char* name)
    {
        engine::Ref<engine::GameObject> object = world.CreateObject(name);
        object->AddComponent<Counter>();
        object->AddComponent<GlobalData>();
        return object;
    }

    engine::World world;
};

} // namespace

TEST_F(GlobalDataTest, TheSecondObjectOfANameIsDestroyedAndTheFirstKeepsRunning)
{
    engine::Ref<engine::GameObject> first = Make("Managers");
    EXPECT_TRUE(first->keepAcrossLoads());
    engine::ScopedLogCapture log;
    engine::Ref<engine::GameObject> second = Make("Managers");
    // The duplicate is gone at once, without a world step.
    EXPECT_FALSE(second);
    EXPECT_TRUE(log.Contains("Object [Managers] exists. Destroy new one"));
    engine::Ref<engine::GameObject> other = Make("Audio");
    EXPECT_TRUE(other);
    world.Step(0.02);
    world.Step(0.02);
    ASSERT_TRUE(first);
    EXPECT_GT(first->GetComponent<Counter>()->frames, 0);
    // Managers and Audio: the destroyed duplicate left no entry of its own.
    EXPECT_EQ(GlobalData::cache().size(), 2u);
}

TEST_F(GlobalDataTest, AfterClearTheObjectsAreKeptAfresh)
{
    engine::Ref<engine::GameObject> first = Make("Managers");
    // Clearing forgets the name, so the next Managers is kept as a first one.
    GlobalData::Clear();
    engine::Component::DestroyImmediate(first.Get());
    engine::Ref<engine::GameObject> again = Make("Managers");
    EXPECT_TRUE(again);
    EXPECT_EQ(GlobalData::cache().at("Managers"), again);
}
