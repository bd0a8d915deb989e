// The queue of a shot's small effects: one per point, the last request at a point winning, only
// effects the table has a path for, emptied by the frame that plays them.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/battle/fx/EffectID.h"
#include "game/enemies/ZombieEquipment.h"

namespace {

int32_t Id(EffectID id)
{
    return static_cast<int32_t>(id);
}

TEST(ZombieEffectQueue, KeepsOneEffectPerPointAndOnlyThoseTheTableKnows)
{
    engine::World world;
    ZombieEffect& effects = ZombieEffect::instance();
    effects.dicPointPlay.clear();
    const engine::Vector3 at{1.0f, 2.0f, 3.0f};
    const engine::Vector3 beside{1.0f, 2.0f, 3.001f};

    effects.PlayEffect(at, Id(EffectID::BeShoot));
    effects.PlayEffect(beside, Id(EffectID::BeShoot));
    effects.PlayEffect(at, Id(EffectID::ZombiePartDead));
    effects.PlayEffect(beside, -12345); // no such effect: the point keeps what it had
    ASSERT_EQ(effects.dicPointPlay.size(), 2u);
    for (const ZombieEffect::Queued& queued : effects.dicPointPlay) {
        const bool first = queued.point.z == at.z;
        EXPECT_EQ(queued.effectId, Id(first ? EffectID::ZombiePartDead : EffectID::BeShoot)) << queued.point.z;
    }

    // Without an effect pool nothing shows, but the queue is played out all the same.
    effects.FrameUpdate();
    EXPECT_TRUE(effects.dicPointPlay.empty());
    effects.PlayEffect(at, Id(EffectID::BeShoot));
    EXPECT_EQ(effects.dicPointPlay.size(), 1u);
    effects.dicPointPlay.clear();
}

} // namespace
