#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/mesh/Mesh.h"
#include "game/ui/QuadRadianAnim.h"

namespace {

struct Quad
{
    engine::World world;
    QuadRadianAnim* anim = nullptr;
    engine::Mesh* mesh = nullptr;

    Quad(float length, float height)
    {
        anim = world.CreateObject("Gauge")->AddComponent<QuadRadianAnim>();
        anim->length = length;
        anim->height = height;
        anim->initNewMesh();
        mesh = anim->newQuadMesh.get();
    }
};

void ExpectVertex(const engine::Vector3& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

TEST(QuadRadianAnim, ValuesMapToWholeDegreesAndOutOfRangeKeepsTheShape)
{
    struct Case
    {
        float value;
        int degree;
    };
    const Case cases[] = {{1.0f, 0},   {1.001f, 0},   {1.003f, -1}, {0.999f, 0},
                          {0.75f, 90}, {0.001f, 359}, {0.0f, 360},  {-0.01f, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(QuadRadianAnim::DegreeOf(c.value), c.degree) << c.value;

    Quad quad(1.0f, 1.0f);
    quad.anim->setCircleAngle(0.5f);
    const std::vector<int32_t> half = quad.mesh->triangles();
    quad.anim->setCircleAngle(1.003f); // c = -1: nothing changes
    EXPECT_EQ(quad.mesh->triangles(), half);
    quad.anim->setCircleAngle(-0.01f); // c = 363
    EXPECT_EQ(quad.mesh->triangles(), half);
    quad.anim->setCircleAngle(1.001f); // truncates to 0: full
    EXPECT_EQ(quad.mesh->triangles().size(), 12u);
}

TEST(QuadRadianAnim, TheEmptyWedgeGrowsClockwiseFromTheTopLeftCorner)
{
    Quad quad(1.0f, 1.0f);
    ASSERT_EQ(quad.anim->cacheCircle.size(), 361u);
    EXPECT_EQ(quad.mesh->name, "New Quad");

    // 0 degrees: the full square, four triangles round the centre.
    const auto& full = quad.anim->cacheCircle[0];
    ExpectVertex(full.tempVertices[0], -1.0f, 1.0f);
    EXPECT_EQ(full.circleTrianges, (std::vector<int32_t>{2, 0, 1, 2, 1, 3, 2, 3, 4, 2, 4, 5}));
    EXPECT_EQ(quad.mesh->vertices().size(), 6u);

    // 45: the top edge's vertex at the top centre, its texture coordinate following it.
    const auto& c45 = quad.anim->cacheCircle[45];
    ExpectVertex(c45.tempVertices[0], 0.0f, 1.0f);
    EXPECT_NEAR(c45.tempUV[0].x, 0.5f, 1e-5f);
    EXPECT_NEAR(c45.tempUV[0].y, 1.0f, 1e-5f);

    // 90: the top triangle is gone, the right edge's vertex starts at the top-right corner and
    // the top-left vertex is back in its corner.
    const auto& c90 = quad.anim->cacheCircle[90];
    EXPECT_EQ(c90.circleTrianges, (std::vector<int32_t>{2, 1, 3, 2, 3, 4, 2, 4, 5}));
    ExpectVertex(c90.tempVertices[1], 1.0f, 1.0f);
    ExpectVertex(c90.tempVertices[0], -1.0f, 1.0f);

    // 359: a one-degree sliver at the end of the left edge; 360: the left triangle has no area.
    EXPECT_EQ(quad.anim->cacheCircle[359].circleTrianges, (std::vector<int32_t>{2, 4, 5}));
    const auto& c360 = quad.anim->cacheCircle[360];
    ExpectVertex(c360.tempVertices[4], -1.0f, 1.0f);
    ExpectVertex(c360.tempVertices[3], 1.0f, -1.0f);
    for (size_t i = 0; i < 6; ++i) {
        const auto& v = c360.tempVertices[i];
        EXPECT_NEAR(c360.tempUV[i].x, v.x / 2.0f + 0.5f, 1e-5f) << i;
        EXPECT_NEAR(c360.tempUV[i].y, v.y / 2.0f + 0.5f, 1e-5f) << i;
    }

    // Showing a value swaps the cached shape into the mesh.
    quad.anim->setCircleAngle(0.75f);
    EXPECT_EQ(quad.mesh->triangles(), c90.circleTrianges);
    ExpectVertex(quad.mesh->vertices()[1], 1.0f, 1.0f);
}

TEST(QuadRadianAnim, ARectangleFollowsTheSameTangentSteps)
{
    Quad quad(2.0f, 1.0f);
    ExpectVertex(quad.anim->cacheCircle[45].tempVertices[0], 0.0f, 1.0f);
    ExpectVertex(quad.anim->cacheCircle[135].tempVertices[1], 2.0f, 0.0f);
    ExpectVertex(quad.anim->cacheCircle[225].tempVertices[3], 0.0f, -1.0f);
}

} // namespace
