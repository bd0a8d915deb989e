/*
 * Checks a mesh's tangents, its sub-mesh layout and its JSON form. Tangents come from vertices,
 * texture coordinates and triangles when RecalculateTangents is called, and sub-meshes are runs in
 * one shared index list. The content format is tested by parsing, writing, parsing again, and by
 * texts that must be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/mesh/Mesh.h"
#include "engine/resources/Manifest.h"

namespace {

using engine::Mesh;
using engine::Vector3;
using engine::Vector4;

void ExpectTangent(const Vector4& actual, const Vector4& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    // w is a sign, 1 or -1, so it is compared exactly.
    EXPECT_EQ(actual.w, expected.w);
}

TEST(MeshTangents, AQuadFacingTheCameraRunsAlongUWithTheMirroredSign)
{
    Mesh quad;
    quad.vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    quad.uv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    quad.triangles({0, 2, 1, 2, 3, 1}); // clockwise seen from -z: faces -z
    quad.RecalculateTangents();
    // The test set no normals, so the mesh must have derived them from the triangles by now.
    ASSERT_EQ(quad.normals().size(), 4u);
    EXPECT_EQ(quad.normals()[0], Vector3(0, 0, -1));
    ASSERT_EQ(quad.tangents.size(), 4u);
    for (const Vector4& t : quad.tangents)
        ExpectTangent(t, Vector4(1, 0, 0, -1)); // cross(n, t) is -v: the sign puts it back

    // The texture mirrored left to right: the tangent turns round and the sign flips.
    quad.uv({{1, 0}, {0, 0}, {1, 1}, {0, 1}});
    quad.RecalculateTangents();
    // With n = (0, 0, -1) and t = (-1, 0, 0), cross(n, t) is (0, 1, 0), which already runs along
    // v, so w is 1.
    for (const Vector4& t : quad.tangents)
        ExpectTangent(t, Vector4(-1, 0, 0, 1));
}

TEST(MeshTangents, TextureTrianglesWithoutAreaGetTheStatedFallback)
{
    Mesh mesh;
    // A good triangle, then one whose texture coordinates all coincide, then one with no area
    // at all (no normal either).
    mesh.vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 0, 0}, {5, 1, 0}, {6, 0, 0}, {9, 0, 0}, {9, 0, 0}, {9, 0, 0}});
    mesh.uv({{0, 0}, {0, 1}, {1, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 0}, {0, 1}});
    mesh.triangles({0, 1, 2, 3, 4, 5, 6, 7, 8});
    mesh.RecalculateTangents();
    ASSERT_EQ(mesh.tangents.size(), 9u);
    ExpectTangent(mesh.tangents[0], Vector4(1, 0, 0, -1));
    // Vertices 3 to 5 have no area in the texture and 6 to 8 none in space. Dividing by either
    // area would give infinities or NaN, so both triangles must take the fallback.
    for (int i = 3; i < 9; ++i) {
        const Vector4& t = mesh.tangents[static_cast<size_t>(i)];
        EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z)) << i;
        ExpectTangent(t, Vector4(1, 0, 0, 1)); // normal -z (or none): x is the axis least along it
    }
}

TEST(Mesh, SubMeshesAreRunsOfOneTriangleList)
{
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles(std::vector<int32_t>{0, 1, 2}, 0);
    // Setting sub-mesh 2 when only 0 exists raises the count to 3.
    mesh.SetTriangles(std::vector<int32_t>{1, 3, 2, 0, 1, 3}, 2); // sub-mesh 1 stays empty
    EXPECT_EQ(mesh.subMeshCount, 3);
    EXPECT_EQ(mesh.GetTriangles(1).size(), 0u);
    ASSERT_EQ(mesh.GetTriangles(2).size(), 6u);
    EXPECT_EQ(mesh.GetTriangles(2)[0], 1);
    // Filling the middle run pushes the one after it back: sub-mesh 2 now starts at index 6
    // instead of 3.
    mesh.SetTriangles(std::vector<int32_t>{3, 2, 1}, 1);
    EXPECT_EQ(mesh.triangles(), (std::vector<int32_t>{0, 1, 2, 3, 2, 1, 1, 3, 2, 0, 1, 3}));
    // Emptying run 0 moves the start of run 1 from 3 to 0; its content must stay the same.
    mesh.SetTriangles(std::vector<int32_t>{}, 0);
    EXPECT_EQ(mesh.GetTriangles(1)[0], 3);
    EXPECT_EQ(mesh.GetTriangles(5).size(), 0u);
    // Setting the whole list at once drops the division into sub-meshes.
    mesh.triangles({0, 1, 2});
    EXPECT_EQ(mesh.subMeshCount, 1);
}

TEST(Mesh, ReadsAndWritesItsContentFormat)
{
    std::string error;
    // A bone weight row is four bone indices, then their four weights: the first vertex hangs half
    // on bone 0 and half on bone 1.
    auto mesh = engine::Manifests::Parse<Mesh>(R"({"kind": "Mesh",
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "uv": [[0, 0], [1, 0], [0, 1]],
        "subMeshes": [[0, 1, 2], [2, 1, 0]],
        "boneWeights": [[0, 1, 0, 0, 0.5, 0.5, 0, 0], [1, 0, 0, 0, 1, 0, 0, 0], [0, 0, 0, 0, 1, 0, 0, 0]],
        "bindposes": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1]]})",
                                               "Meshes/Tri", error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->name, "Tri");
    EXPECT_EQ(mesh->subMeshCount, 2);
    EXPECT_EQ(mesh->GetTriangles(1)[0], 2);
    EXPECT_EQ(mesh->boneWeights[0].boneIndex[1], 1);
    EXPECT_FLOAT_EQ(mesh->boneWeights[0].weight[1], 0.5f);
    // Element 13 is the second number of the matrix's fourth group of four, the -1 in 0,-1,0,1.
    EXPECT_FLOAT_EQ(mesh->bindposes[1][13], -1.0f);
    // The text gives no bounds; they come from the vertices, and their corner need not be a vertex
    // itself.
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 1, 0));

    auto again = engine::Manifests::Parse<Mesh>(mesh->ToJson().dump(), "Meshes/Tri", error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->vertices()[1], Vector3(1, 0, 0));
    EXPECT_EQ(again->uv()[2], engine::Vector2(0, 1));
    EXPECT_EQ(again->GetTriangles(0)[1], 1);
    EXPECT_EQ(again->GetTriangles(1)[0], 2);
    EXPECT_EQ(again->boneWeights[1].boneIndex[0], 1);
    EXPECT_FLOAT_EQ(again->bindposes[1][13], -1.0f);

    // The flaws in order: a vertex of two numbers, two texture coordinates for one vertex, an
    // index past the last vertex, two indices where triangles need three, bone 3 with no bind
    // poses, a negative weight, and a matrix of three numbers.
    const char* bad[] = {
        R"({"vertices": [[0, 0]]})",
        R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})",
        R"({"vertices": [[0, 0, 0]], "subMeshes": [[0, 0, 1]]})",
        R"({"vertices": [[0, 0, 0]], "subMeshes": [[0, 0]]})",
        R"({"vertices": [[0, 0, 0]], "boneWeights": [[3, 0, 0, 0, 1, 0, 0, 0]]})",
        R"({"vertices": [[0, 0, 0]], "boneWeights": [[0, 0, 0, 0, -1, 0, 0, 0]]})",
        R"({"vertices": [[0, 0, 0]], "bindposes": [[1, 0, 0]]})",
    };
    for (const char* text : bad)
        EXPECT_EQ(engine::Manifests::Parse<Mesh>(text, "Bad", error), nullptr) << text;
}

} // namespace
