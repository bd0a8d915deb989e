#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/TestWorld.h"
#include "engine/physics/Collider.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 30.0;

float Flat(const Vector3& a, const Vector3& b)
{
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// A 20 x 20 ground with a wall across the middle (z 0), from x -10 to 6: the way from one side
// to the other goes round its end at x 6..10.
class NavTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.AddBox("Wall", {-2, 1, 0}, {16, 2, 1});
        ASSERT_TRUE(w.BuildNavMesh()) << w.error();
    }

    // Frames until the agent has arrived (no path left), at most `limit`.
    int WalkUntilArrived(NavMeshAgent& agent, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            w.Step(kFrame);
            if (!agent.hasPath())
                return i + 1;
        }
        return limit;
    }

    TestWorld w;
};

TEST_F(NavTest, SamplePositionFindsTheMeshWithinTheDistanceOnly)
{
    struct Case
    {
        Vector3 point;
        float maxDistance;
        bool found;
        float distance;
    };
    const Case cases[] = {
        {{-5, 0, -5}, 0.5f, true, 0.0f},    // on the ground
        {{-5, 1.5f, -5}, 2.0f, true, 1.5f}, // above it
        {{-5, 1.5f, -5}, 1.0f, false, 0.0f},
        {{-5, 0, 0}, 0.5f, false, 0.0f},  // inside the wall, more than 0.5 from its edge
        {{-5, 0, 0}, 2.0f, true, 1.0f},   // the ground beside the wall, past the agents' radius
        {{30, 0, 30}, 1.0f, false, 0.0f}, // far off the ground
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << " " << c.point.y << " " << c.point.z);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.distance, c.distance, 0.25f); // within a cell or so
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_EQ(hit.mask, 1);
        }
    }
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, -5}, hit, 1.0f, 0)); // no area asked for
}

TEST_F(NavTest, AnAgentWalksRoundTheWallAndStops)
{
    NavMeshAgent* agent = w.AddAgent("Walker", {-5, 0, -4});
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->speed = 4.0f;
    const Vector3 goal(-5, 0, 4);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    w.Step(kFrame);
    // It speeds up at its acceleration (8 per second², the default) and never passes its speed.
    EXPECT_LE(agent->velocity().magnitude(), 8.0f * static_cast<float>(kFrame) + 1e-3f);
    EXPECT_GT(agent->velocity().magnitude(), 0.0f);
    // The way round the wall's end is much longer than the straight line.
    EXPECT_GT(agent->remainingDistance(), 2.0f * 8.0f);
    float farthestEast = -10.0f, fastest = 0.0f;
    for (int i = 0; i < 300 && agent->hasPath(); ++i) {
        w.Step(kFrame);
        farthestEast = std::max(farthestEast, agent->transform()->position().x);
        fastest = std::max(fastest, agent->velocity().magnitude());
    }
    EXPECT_LE(fastest, 4.0f + 1e-3f);
    EXPECT_GT(fastest, 3.5f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_GT(farthestEast, 6.0f);
    EXPECT_LT(Flat(agent->transform()->position(), goal), 0.2f);
    EXPECT_NEAR(agent->remainingDistance(), 0.0f, 1e-4f);
    // Arrived, it stands still.
    const Vector3 at = agent->transform()->position();
    w.Step(kFrame, 10);
    EXPECT_LT(Flat(agent->transform()->position(), at), 0.01f);
}

// Zombies bound for one way point, as a side area sends them, come to it one after another: the
// crowd's spreading of neighbours does not hold them all in a ring round it. Each one within 0.2
// of the point leaves it (its jump), and the next comes within 0.2 soon after.
TEST_F(NavTest, AgentsBoundForOnePointReachItOneAfterAnother)
{
    const Vector3 point(-5, 0, -5);
    std::vector<NavMeshAgent*> agents;
    const Vector3 starts[] = {{-7, 0, -6}, {-7.5f, 0, -4.5f}, {-6.5f, 0, -7.5f}, {-8, 0, -5.5f}};
    for (size_t i = 0; i < std::size(starts); ++i) {
        NavMeshAgent* agent = w.AddAgent("Zombie" + std::to_string(i), starts[i]);
        ASSERT_TRUE(agent->isOnNavMesh());
        agent->radius = 0.3f;
        agent->speed = 1.05f;
        agent->acceleration = 2.1f;
        ASSERT_TRUE(agent->SetDestination(point));
        agents.push_back(agent);
    }
    int reached = 0, frame = 0, since = 0;
    for (; frame < 30 * 40 && reached < static_cast<int>(agents.size()); ++frame, ++since) {
        w.Step(kFrame);
        for (NavMeshAgent* agent : agents)
            if (agent->enabled() && Flat(agent->transform()->position(), point) < 0.2f) {
                agent->enabled(false);
                ++reached;
                EXPECT_LT(since, 30 * 8) << "agent " << reached << " came " << since / 30 << " s after the one before";
                since = 0;
            }
    }
    EXPECT_EQ(reached, static_cast<int>(agents.size()));
}

TEST_F(NavTest, StopResumeWarpAndVelocity)
{
    NavMeshAgent* agent = w.AddAgent("Walker", {-8, 0, -5});
    agent->angularSpeed = 360.0f;
    ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
    w.Step(kFrame, 15);
    EXPECT_GT(agent->velocity().magnitude(), 1.0f);
    EXPECT_GT(agent->transform()->forward().x, 0.9f); // turned towards where it walks
    agent->isStopped(true);
    const Vector3 held = agent->transform()->position();
    w.Step(kFrame, 15);
    EXPECT_LT(Flat(agent->transform()->position(), held), 0.01f);
    EXPECT_NEAR(agent->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(agent->hasPath()); // still meant to go there
    agent->isStopped(false);
    w.Step(kFrame, 15);
    EXPECT_GT(Flat(agent->transform()->position(), held), 1.0f);

    // Warping puts it on the mesh at once; it walks on to the same destination from there.
    ASSERT_TRUE(agent->Warp({6, 3, -8}));
    EXPECT_LT(Flat(agent->transform()->position(), {6, 0, -8}), 0.01f);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.2f);
    EXPECT_FALSE(agent->Warp({40, 0, 40}));
    EXPECT_EQ(WalkUntilArrived(*agent, 200) < 200, true);
    EXPECT_LT(Flat(agent->transform()->position(), {8, 0, -5}), 0.2f);

    // A velocity set by hand moves it this frame.
    agent->ResetPath();
    agent->velocity({0, 0, -2});
    const Vector3 before = agent->transform()->position();
    w.Step(kFrame);
    EXPECT_LT(agent->transform()->position().z, before.z - 0.01f);
}

TEST_F(NavTest, AgentsSteerRoundAStandingObstacle)
{
    GameObject* post = w.world().CreateObject("Post");
    post->transform()->position({0, 0, -5});
    auto* obstacle = post->AddComponent<NavMeshObstacle>();
    obstacle->radius = 0.8f;
    NavMeshAgent* agent = w.AddAgent("Walker", {-6, 0, -5});
    ASSERT_TRUE(agent->SetDestination({6, 0, -5}));
    float closest = 100.0f;
    for (int i = 0; i < 200 && agent->hasPath(); ++i) {
        w.Step(kFrame);
        closest = std::min(closest, Flat(agent->transform()->position(), {0, 0, -5}));
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_GT(closest, 0.8f); // kept clear of the post
    EXPECT_LT(Flat(post->transform()->position(), {0, 0, -5}), 1e-4f);

    // An agent on the obstacle's object takes its place: the obstacle stands aside.
    auto* own = post->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(own->isOnNavMesh());
}

TEST(NavPathTest, AnUnreachableDestinationGivesAPartialPathToTheNearestPoint)
{
    // A platform 2 high: its top is walkable but nothing climbs up to it.
    TestWorld w;
    w.AddBox("Platform", {5, 1, 5}, {4, 2, 4});
    ASSERT_TRUE(w.BuildNavMesh()) << w.error();
    NavMeshAgent* agent = w.AddAgent("Walker", {-5, 0, 5});
    ASSERT_TRUE(agent->SetDestination({5, 2, 5}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    for (int i = 0; i < 300 && agent->hasPath(); ++i)
        w.Step(kFrame);
    EXPECT_FALSE(agent->hasPath());
    // It waits at the platform's foot, about the agent's radius from its side.
    const Vector3 at = agent->transform()->position();
    const float outX = std::max(std::abs(at.x - 5.0f) - 2.0f, 0.0f),
                outZ = std::max(std::abs(at.z - 5.0f) - 2.0f, 0.0f);
    EXPECT_GT(std::hypot(outX, outZ), 0.3f);
    EXPECT_LT(std::hypot(outX, outZ), 1.2f);
    EXPECT_NEAR(at.y, 0.0f, 0.2f);
}

TEST(NavMeshBuildTest, ASceneSurfaceBuildsItsMeshOnLoadAndKeepsItPerScene)
{
    World world;
    Scene* scene = world.CreateScene(3, "Street");
    GameObject* ground = world.CreateObjectInScene("Ground", scene);
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({12, 1, 12});
    world.CreateObjectInScene("Navigation", scene)->AddComponent<NavMeshSurface>();
    world.SetSceneLoaded(scene, true);
    const auto mesh = NavMesh::active();
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->empty());
    // The same scene again: the kept mesh, not a new build.
    EXPECT_EQ(NavMesh::ForScene(*scene), mesh);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({1, 0, 1}, hit, 0.5f, NavMesh::AllAreas));
    NavMesh::ClearCache();
}

TEST(NavMeshBuildTest, ASceneWithoutWalkableGroundGivesAnEmptyMeshAndStillAgents)
{
    World world;
    Scene* scene = world.activeScene();
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto mesh = NavMesh::ForScene(*scene);
    Log::SetSink(std::move(previous));
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'" + scene->name() + "'"), std::string::npos);
    EXPECT_NE(lines[0].find("no walkable geometry"), std::string::npos);

    NavMesh::SetActive(mesh);
    GameObject* go = world.CreateObject("Walker");
    auto* agent = go->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    world.Step(kFrame);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10.0f, NavMesh::AllAreas));
    NavMesh::ClearCache();
}

TEST(NavMeshBuildTest, SavedMeshesLoadBackAndDamagedFilesAreRefused)
{
    TestWorld w(10.0f);
    ASSERT_TRUE(w.BuildNavMesh());
    const auto bytes = NavMesh::active()->Save();
    std::string error;
    auto loaded = NavMeshData::Load(bytes, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->polygonCount(), NavMesh::active()->polygonCount());
    NavMesh::SetActive(loaded);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({1, 0.5f, 1}, hit, 1.0f, NavMesh::AllAreas));

    auto damaged = bytes;
    damaged[damaged.size() / 2] ^= 0x5a;
    EXPECT_FALSE(NavMeshData::Load(damaged, error));
    EXPECT_FALSE(NavMeshData::Load(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10), error));
    EXPECT_FALSE(NavMeshData::Load({'n', 'o', 'p', 'e'}, error));
}

} // namespace
