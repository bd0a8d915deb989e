#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Core.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieRagdoll.h"
#include "tests/game/enemies/body/BodyFixture.h"

namespace {

constexpr double kStep = 0.02;

TEST(RagdollEffectTest, OnlyTheForceFormScalesAndExplosionsStartBelowTheGround)
{
    RagdollEffect effect;
    EXPECT_EQ(effect.type, RagdollEffectType::None);
    effect.SetForceEffect({10, 0, 0}, {1, 2, 3});
    EXPECT_EQ(effect.type, RagdollEffectType::Force);
    EXPECT_NEAR(effect.force.x, 7.0f, 1e-5f);
    effect.SetMixEffect({10, 0, 0}, {1, 2, 3}, 50.0f, {3, 5, 4}, 2.0f);
    EXPECT_EQ(effect.type, RagdollEffectType::Mix);
    EXPECT_FLOAT_EQ(effect.force.x, 10.0f);
    EXPECT_EQ(effect.explosionPoint, (engine::Vector3{3, -1, 4}));
    effect.SetExplosionEffect(80.0f, {3, 5, 4}, 1.5f);
    EXPECT_EQ(effect.type, RagdollEffectType::Explosion);
    EXPECT_EQ(effect.explosionPoint, (engine::Vector3{3, -1, 4}));
    EXPECT_FLOAT_EQ(effect.explosionRadius, 1.5f);
}

class RagdollTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::Physics::gravity({0.0f, -9.81f, 0.0f}); }

    float BodyMass() const
    {
        float sum = 0.0f;
        for (const auto& bone : ragdoll->bones)
            sum += bone->anchor->gameObject()->GetComponent<engine::Rigidbody>()->mass;
        return sum;
    }

    // Flat ground under the zombie, and its ragdoll pushed forward at the chest.
    void FallOnGround()
    {
        engine::GameObject* ground = world.CreateObject("Ground");
        ground->transform()->position({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->size({40.0f, 1.0f, 40.0f});
        ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
        ragdoll->CreateRagdoll();
        RagdollEffect push;
        push.SetForceEffect({0.0f, 0.0f, 600.0f}, ragdoll->middleSpine->position());
        ragdoll->ApplyRagdollEffect(push);
    }

    engine::World world;
    BodyZombie* zombie = MakeBodyZombie(world);
    std::unique_ptr<ZombieRagdoll> ragdoll;
};

TEST_F(RagdollTest, AHumanSkeletonGetsFifteenBodiesWeighingTheTotalMass)
{
    ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
    ragdoll->CreateRagdoll();
    ASSERT_EQ(ragdoll->bones.size(), 15u);
    EXPECT_NEAR(BodyMass(), 20.0f, 1e-3f);
    // Densities keep their proportions: the root's 2.5 of the 22 in all.
    EXPECT_NEAR(ragdoll->rootBone->anchor->gameObject()->GetComponent<engine::Rigidbody>()->mass, 2.5f * 20.0f / 22.0f,
                1e-3f);
    int capsules = 0;
    for (const auto& bone : ragdoll->bones)
        capsules += bone->colliders ? 1 : 0;
    EXPECT_EQ(capsules, 8); // hips, knees, arms and elbows
    EXPECT_NE(ragdoll->head->gameObject()->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_NE(ragdoll->root->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(ragdoll->middleSpine->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);

    // The knee's capsule runs down to the foot 0.45 below, made 1.3 times longer.
    const auto* knee = ragdoll->leftKnee->gameObject()->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(knee->direction(), 1);
    EXPECT_NEAR(knee->height(), 0.585f, 1e-4f);
    EXPECT_NEAR(knee->center().y, -0.2925f, 1e-4f);
    EXPECT_NEAR(knee->radius(), 0.585f * 0.25f, 1e-4f);
    EXPECT_EQ(ragdoll->leftKnee->gameObject()->layer(), 16); // the "Bip" layer
}

TEST_F(RagdollTest, AVenomRagdollWeighsThirty)
{
    zombie->model = ZombieModel::Venom;
    ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
    ragdoll->CreateRagdoll();
    EXPECT_NEAR(BodyMass(), 30.0f, 1e-3f);
}

// Twist of `body` relative to `base` about an axis of the base, in degrees.
float TwistDegrees(const engine::Transform& body, const engine::Transform& base, const engine::Vector3& axis)
{
    const engine::Quaternion q = engine::Quaternion::Inverse(base.rotation()) * body.rotation();
    const float along = engine::Vector3::Dot(engine::Vector3(q.x, q.y, q.z), axis);
    float angle = 2.0f * std::atan2(along, q.w) * 180.0f / 3.14159265f;
    if (angle > 180.0f)
        angle -= 360.0f;
    if (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

TEST_F(RagdollTest, APushedRagdollComesToRestOnTheGroundWithinItsJointLimits)
{
    FallOnGround();

    std::map<const ZombieRagdoll::BoneInfo*, float> restLength;
    for (const auto& bone : ragdoll->bones) {
        if (bone->parent)
            restLength[bone.get()] =
                engine::Vector3::Distance(bone->anchor->position(), bone->parent->anchor->position());
    }
    float kneeLow = 0.0f, kneeHigh = 0.0f;
    for (int i = 0; i < 400; ++i) {
        world.Step(kStep);
        const float knee = TwistDegrees(*ragdoll->leftKnee, *ragdoll->leftHips, engine::Vector3::right());
        kneeLow = std::min(kneeLow, knee);
        kneeHigh = std::max(kneeHigh, knee);
    }
    auto* root = ragdoll->root->gameObject()->GetComponent<engine::Rigidbody>();
    EXPECT_LT(root->velocity().magnitude(), 0.2f);
    EXPECT_GT(ragdoll->root->position().z, 0.05f); // pushed forward
    for (const auto& bone : ragdoll->bones) {
        SCOPED_TRACE(bone->name);
        EXPECT_GT(bone->anchor->position().y, -0.05f);
        EXPECT_LT(bone->anchor->position().y, 1.0f);
        if (bone->parent) {
            EXPECT_NEAR(engine::Vector3::Distance(bone->anchor->position(), bone->parent->anchor->position()),
                        restLength[bone.get()], 0.05f);
        }
    }
    // The knee bends one way only: twist from -80 to 0, with the solver's give. The give depends
    // on the order the solver meets the contacts in, which follows the bodies' places in memory:
    // after other tests have made and dropped scenes it reached 12.5 degrees at the low limit.
    EXPECT_GT(kneeLow, -80.0f - 15.0f);
    EXPECT_LT(kneeHigh, 0.0f + 15.0f);
}

// Calls the balance on every physics step, as a slowed zombie does.
struct Balancer : engine::Component
{
    ZombieRagdoll* ragdoll = nullptr;
    float fraction = 0.0f;
    void PhysicsUpdate() override { ragdoll->BalanceGraviy(fraction); }
};

TEST_F(RagdollTest, BalancingGravityHoldsASlowedRagdollUp)
{
    ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
    ragdoll->CreateRagdoll();
    auto* balancer = world.CreateObject("Balancer")->AddComponent<Balancer>();
    balancer->ragdoll = ragdoll.get();
    // The whole body's fall: its bones' velocities weighted by their masses (a bone alone also
    // moves as the limp limbs fold about their joints).
    const auto fall = [this] {
        float momentum = 0.0f, mass = 0.0f;
        for (const auto& bone : ragdoll->bones) {
            const auto* body = bone->anchor->gameObject()->GetComponent<engine::Rigidbody>();
            momentum += body->mass * body->velocity().y;
            mass += body->mass;
        }
        return momentum / mass;
    };
    // Half a second held up: the fall does not gather speed (full gravity would give 4.9).
    for (int i = 0; i < 25; ++i)
        world.Step(kStep);
    EXPECT_GT(fall(), -0.3f);
    balancer->fraction = 1.0f;
    for (int i = 0; i < 25; ++i)
        world.Step(kStep);
    EXPECT_LT(fall(), -2.0f);
}

bool AllAsleep(const ZombieRagdoll& ragdoll)
{
    for (const auto& bone : ragdoll.bones) {
        if (!bone->anchor->gameObject()->GetComponent<engine::Rigidbody>()->IsSleeping())
            return false;
    }
    return true;
}

bool NoneAsleep(const ZombieRagdoll& ragdoll)
{
    for (const auto& bone : ragdoll.bones) {
        if (bone->anchor->gameObject()->GetComponent<engine::Rigidbody>()->IsSleeping())
            return false;
    }
    return true;
}

// Steps until every bone sleeps, at most `limit` steps; the steps taken.
int StepUntilAsleep(engine::World& world, const ZombieRagdoll& ragdoll, int limit)
{
    int steps = 0;
    for (; steps < limit && !AllAsleep(ragdoll); ++steps)
        world.Step(kStep);
    return steps;
}

// A fallen ragdoll lies still within a few seconds and then sleeps whole, although its arms keep
// trembling on their joints' limits; the balance of a slowed zombie leaves it asleep, while a shot
// or a body falling on it wakes it.
TEST_F(RagdollTest, AFallenRagdollSleepsUntilAShotOrAFallingBodyWakesIt)
{
    FallOnGround();
    // The fall and the settling take about three seconds; asleep within five.
    EXPECT_LE(StepUntilAsleep(world, *ragdoll, 400), 250);
    ASSERT_TRUE(AllAsleep(*ragdoll));

    auto* balancer = world.CreateObject("Balancer")->AddComponent<Balancer>();
    balancer->ragdoll = ragdoll.get();
    balancer->fraction = 0.01f;
    const engine::Vector3 head = ragdoll->head->position();
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_TRUE(AllAsleep(*ragdoll));
    EXPECT_EQ(ragdoll->head->position(), head);
    engine::Component::DestroyImmediate(balancer);

    // A shot's push on a knee wakes the whole body and moves the knee.
    auto* knee = ragdoll->leftKnee->gameObject()->GetComponent<engine::Rigidbody>();
    const engine::Vector3 kneeAt = ragdoll->leftKnee->position();
    knee->AddForceAtPosition({0.0f, 5.0f, 0.0f}, kneeAt, engine::ForceMode::Impulse);
    world.Step(kStep);
    EXPECT_TRUE(NoneAsleep(*ragdoll));
    EXPECT_GT(engine::Vector3::Distance(ragdoll->leftKnee->position(), kneeAt), 0.01f);

    EXPECT_LE(StepUntilAsleep(world, *ragdoll, 400), 250);
    ASSERT_TRUE(AllAsleep(*ragdoll));
    // A crate dropped on the chest wakes it when it lands.
    engine::GameObject* crate = world.CreateObject("Crate");
    crate->transform()->position(ragdoll->middleSpine->position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    crate->AddComponent<engine::BoxCollider>()->size({0.4f, 0.4f, 0.4f});
    crate->AddComponent<engine::Rigidbody>()->mass = 10.0f;
    bool woke = false;
    for (int i = 0; i < 50 && !woke; ++i) {
        world.Step(kStep);
        woke = NoneAsleep(*ragdoll);
    }
    EXPECT_TRUE(woke);
}

TEST_F(RagdollTest, CleanupLeavesTheSkeletonAsItWas)
{
    ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
    ragdoll->CreateRagdoll();
    ragdoll->Cleanup();
    world.Step(kStep);
    for (const auto& bone : ragdoll->bones) {
        SCOPED_TRACE(bone->name);
        engine::GameObject* go = bone->anchor->gameObject();
        EXPECT_EQ(go->GetComponent<engine::CharacterJoint>(), nullptr);
        EXPECT_EQ(go->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(go->GetComponent<engine::Collider>(), nullptr);
    }
    EXPECT_EQ(ragdoll->leftKnee->gameObject()->layer(), 12); // the "Zombie" layer
    EXPECT_EQ(ragdoll->head->gameObject()->layer(), 12); // the "Zombie" layer
    EXPECT_EQ(ragdoll->middleSpine->gameObject()->layer(), 12); // the "Zombie" layer
    // Built again on the same skeleton, it is whole once more.
    ragdoll->CreateRagdoll();
    EXPECT_NEAR(BodyMass(), 20.0f, 1e-3f);
}

// The zombie's clips key only a few bones: a body that fell as a ragdoll must stand as it stood
// when the ragdoll is removed, or the pooled zombie spawned again walks lying on its back, its
// head capsule far from its body's collider.
TEST_F(RagdollTest, CleanupPutsTheFallenBonesBackWhereTheyStood)
{
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform()->position({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->size({40.0f, 1.0f, 40.0f});
    ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
    std::vector<std::pair<engine::Vector3, engine::Quaternion>> stood;
    ragdoll->CreateRagdoll();
    ragdoll->Cleanup(); // the poses of a standing body, before any fall
    for (const auto& bone : ragdoll->bones)
        stood.emplace_back(bone->anchor->localPosition(), bone->anchor->localRotation());
    const engine::Vector3 headStood = ragdoll->head->position();

    ragdoll->CreateRagdoll();
    RagdollEffect push;
    push.SetForceEffect({0.0f, 0.0f, 600.0f}, ragdoll->middleSpine->position());
    ragdoll->ApplyRagdollEffect(push);
    for (int i = 0; i < 200; ++i)
        world.Step(kStep);
    ASSERT_LT(ragdoll->head->position().y, headStood.y - 0.5f); // it fell
    ragdoll->Cleanup();
    for (size_t i = 0; i < ragdoll->bones.size(); ++i) {
        SCOPED_TRACE(ragdoll->bones[i]->name);
        engine::Transform* anchor = ragdoll->bones[i]->anchor.Get();
        EXPECT_LT(engine::Vector3::Distance(anchor->localPosition(), stood[i].first), 1e-4f);
        EXPECT_LT(engine::Quaternion::Angle(anchor->localRotation(), stood[i].second), 0.01f);
    }
    EXPECT_LT(engine::Vector3::Distance(ragdoll->head->position(), headStood), 1e-3f);
}

// Counts the ragdoll limbs (the colliders on "Bip") that enter its trigger.
struct LimbCounter : engine::Component
{
    int limbs = 0;
    void OnContactEnter(engine::Collider& other) override
    {
        if (other.gameObject()->layer() == ZombieRagdoll::BipLayer())
            ++limbs;
    }
};

TEST_F(RagdollTest, AFallingRagdollPassesTheLivingZombiesTriggersUnheard)
{
    // Two trigger boxes around the standing body: one on "Zombie", as the living zombies' boxes
    // are, one on the default layer.
    auto box = [&](const char* name, int layer) {
        engine::GameObject* go = world.CreateObject(name);
        go->layer(layer);
        go->transform()->position({0.0f, 0.5f, 0.0f});
        auto* trigger = go->AddComponent<engine::BoxCollider>();
        trigger->size({3.0f, 3.0f, 3.0f});
        trigger->isTrigger(true);
        return go->AddComponent<LimbCounter>();
    };
    LimbCounter* zombieBox = box("Zombie box", ZombieRagdoll::ZombieLayer());
    LimbCounter* otherBox = box("Other box", 0);
    ragdoll = std::make_unique<ZombieRagdoll>(zombie, RagdollBoneType::HumanBone);
    ragdoll->CreateRagdoll();
    for (int i = 0; i < 10; ++i)
        world.Step(kStep);
    EXPECT_GT(otherBox->limbs, 8);
    EXPECT_EQ(zombieBox->limbs, 0);
}

} // namespace

