// Skinning a zombie-sized mesh: 2 000 vertices, 30 bones, every vertex weighted to up to four
// bones. "SkinVertices" is the blend alone from ready bone matrices; "SkinnedRendererBake/0" adds
// building the matrices from the bone transforms, "/1" also the copy of the mesh's other arrays.
// Also the tangent pass over the same mesh, as mesh cutting runs it per generated body state.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Skinning.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using namespace engine;

constexpr int kVertices = 2000;
constexpr int kBones = 30;

std::shared_ptr<Mesh> ZombieMesh()
{
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    for (int i = 0; i < kVertices; ++i) {
        const float a = static_cast<float>(i) * 0.37f;
        vertices.emplace_back(std::cos(a) * 0.3f, static_cast<float>(i) / kVertices * 1.8f, std::sin(a) * 0.3f);
        normals.emplace_back(std::cos(a), 0.0f, std::sin(a));
        uv.emplace_back(static_cast<float>(i % 50) / 50.0f, static_cast<float>(i / 50) / 40.0f);
        BoneWeight w;
        for (int k = 0; k < 4; ++k) {
            w.boneIndex[static_cast<size_t>(k)] = (i / 67 + k) % kBones;
            w.weight[static_cast<size_t>(k)] = k == 0 ? 0.55f : 0.15f;
        }
        mesh->boneWeights.push_back(w);
    }
    for (int i = 0; i + 51 < kVertices; ++i) {
        triangles.insert(triangles.end(), {i, i + 50, i + 1});
    }
    mesh->vertices(vertices);
    mesh->normals(normals);
    mesh->uv(uv);
    mesh->triangles(triangles);
    Matrix4x4 identity{};
    const glm::mat4 one(1.0f);
    std::copy_n(glm::value_ptr(one), 16, identity.begin());
    mesh->bindposes.assign(kBones, identity);
    return mesh;
}

void SkinVerticesBench(benchmark::State& state)
{
    auto mesh = ZombieMesh();
    std::vector<glm::mat4> bones(kBones, glm::mat4(1.0f));
    for (int b = 0; b < kBones; ++b)
        bones[static_cast<size_t>(b)] = glm::rotate(glm::mat4(1.0f), 0.05f * static_cast<float>(b), glm::vec3(0, 0, 1));
    std::vector<Vector3> out, normals;
    for (auto _ : state) {
        SkinVertices(*mesh, bones, out, &normals);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(SkinVerticesBench)->Unit(benchmark::kMicrosecond);

void SkinnedRendererBake(benchmark::State& state)
{
    World world;
    GameObject* root = world.CreateObject("Zombie");
    Transform* parent = root->transform();
    std::vector<Ref<Transform>> bones;
    for (int b = 0; b < kBones; ++b) {
        Transform* bone = world.CreateObject("Bone")->transform();
        bone->SetParent(parent, false);
        bone->localRotation(Quaternion::Euler(0.0f, 0.0f, 2.0f));
        bones.emplace_back(bone);
        parent = bone;
    }
    auto* skin = world.CreateObject("Body")->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = ZombieMesh();
    skin->bones = bones;
    if (state.range(0) == 0) {
        std::vector<Vector3> vertices, normals;
        for (auto _ : state) {
            skin->Skin(vertices, &normals);
            benchmark::DoNotOptimize(vertices.data());
        }
        return;
    }
    Mesh baked;
    for (auto _ : state) {
        skin->BakeMesh(baked);
        benchmark::DoNotOptimize(baked.vertices().data());
    }
}
// 0: the renderer's per-frame skin into kept buffers; 1: a baked copy of the whole mesh.
BENCHMARK(SkinnedRendererBake)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void RecalculateTangents(benchmark::State& state)
{
    auto mesh = ZombieMesh();
    for (auto _ : state) {
        mesh->RecalculateTangents();
        benchmark::DoNotOptimize(mesh->tangents.data());
    }
}
BENCHMARK(RecalculateTangents)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
