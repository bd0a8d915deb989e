/*
 * Builds the variants of a zombie's skinned mesh with limbs or head missing, by leaving out the
 * triangles of the parts that are gone. A variant is known by its row index in MechanicMeshPart:
 * GenerateMeshes makes the rows marked as cached, and GenerateMissingMesh makes a single row on
 * request. Both go through CreateOneMeshPart, which creates an inactive object, collects the row's
 * submeshes in initThisPart and has createNewMesh fill in mesh, material and bones. Solve works
 * out the tangents of the new mesh.
 */
#include "game/enemies/body/MeshDynamicCutting.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/enemies/body/SkinnedMeshPart.h"
#include "game/profile/EventStatics.h"

namespace {

using Row = MeshDynamicCutting::charactorPart;

// The arguments are passed on by position, so their order has to match the fields of charactorPart
// and the columns of the table below.
Row MakeRow(bool head, bool body, bool rightHand, bool leftHand, bool rightFoot, bool leftFoot, bool cache)
{
    return Row{head, body, rightHand, leftHand, rightFoot, leftFoot, cache};
}

} // namespace

// The table is built once, on the first call, and shared from then on. A row's position is its
// identity: it goes into the object's name and is what GenerateMissingMesh takes, so inserting or
// moving a row renumbers the variants.
const std::vector<MeshDynamicCutting::charactorPart>& ZombieMeshPartConfig::MechanicMeshPart()
{
    using C = ZombieMeshPartConfig;
    // Rows 0, 1, 2, 4, 11 and 14 are cached: the full body and the five with a single part
    // missing. The body column is the same in every row, and not every combination is listed;
    // there is none with both hands and both feet gone, for example.
    static const std::vector<Row> rows = {
        // Head, Body, RightHand, LeftHand, RightFoot, LeftFoot, cached
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_Y, true),  // Full
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_Y, true),  // RightLeg
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_N, true),  // LeftLeg
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_N, false), // Legs
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_Y, true),  // RightHand
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_Y, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_N, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_N, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_N, C::LeftFoot_Y, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_N, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_N, C::LeftFoot_N, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_Y, true), // LeftHand
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_N, C::RightFoot_N, C::LeftFoot_Y, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_N, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_Y, true), // Head
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_Y, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_N, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_N, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_Y, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_N, C::LeftFoot_Y, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_N, C::LeftHand_Y, C::RightFoot_Y, C::LeftFoot_N, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_Y, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_N, C::LeftFoot_Y, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_Y, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_N, false),
        MakeRow(C::Head_N, C::Body_Y, C::RightHand_N, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_Y, false),
        MakeRow(C::Head_Y, C::Body_Y, C::RightHand_N, C::LeftHand_N, C::RightFoot_Y, C::LeftFoot_Y, false), // Hands
    };
    return rows;
}

// Puts the index, padded to four digits, in place of each "0000" in the pattern: "Part_0000" with
// index 7 becomes "Part_0007". A pattern without "0000" comes back unchanged.
std::string MeshDynamicCutting::NameFor(const std::string& pattern, int32_t index)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(index));
    std::string out = pattern;
    // The search resumes behind the digits just written. For index 0 these are "0000" again, and
    // searching from the same place would never end.
    for (size_t at = out.find("0000"); at != std::string::npos; at = out.find("0000", at + 4))
        out.replace(at, 4, digits);
    return out;
}

void MeshDynamicCutting::GenerateMeshes(ZombieModel model)
{
    // Set before any part is made, because createNewMesh picks the event texture by it.
    zombieType = static_cast<uint16_t>(model);
    ListMeshPartCreated.clear();
    CreateAllMeshPart(OrigenalName);
    gameObject()->SetActive(false);
    // The suffix is added on every call, so a second call would append it twice.
    gameObject()->name(gameObject()->name() + "_Unused");
}

void MeshDynamicCutting::CreateAllMeshPart(const std::string& pattern)
{
    const auto& rows = ZombieMeshPartConfig::MechanicMeshPart();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].cache)
            CreateOneMeshPart(pattern, static_cast<int32_t>(i));
    }
}

engine::Transform* MeshDynamicCutting::GenerateMissingMesh(int32_t index)
{
    // Does not look through ListMeshPartCreated first, so each call makes another object, even for
    // a row that already has one.
    return CreateOneMeshPart(OrigenalName, index);
}

engine::Transform* MeshDynamicCutting::CreateOneMeshPart(const std::string& pattern, int32_t index)
{
    const auto& rows = ZombieMeshPartConfig::MechanicMeshPart();
    // An index without a row gives nullptr and creates nothing.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return nullptr;
    engine::GameObject* go = engine::GameObject::Create(NameFor(pattern, index));
    // The part becomes a sibling of this object, not a child, because GenerateMeshes switches this
    // object off and children would be hidden with it.
    go->transform()->SetParent(transform()->parent(), false);
    // This refers to the shared tempListOnCreatePart, which the next initThisPart call overwrites;
    // it has to be used up before another part is started.
    const std::vector<int32_t>& parts = initThisPart(rows, index);
    // The new part stays inactive here; showing it is left to whoever takes the returned transform
    // or reads ListMeshPartCreated.
    go->SetActive(false);
    createNewMesh(parts, *go);
    ListMeshPartCreated.emplace_back(go);
    return go->transform();
}

// Lists the submesh numbers of the parts a row keeps. The order of the checks becomes the order of
// the triangles in the new mesh. Row 1, which lacks the right foot, gives body, right hand, head,
// left foot and left hand. The index is not checked here; CreateOneMeshPart has done so.
std::vector<int32_t>& MeshDynamicCutting::initThisPart(const std::vector<charactorPart>& rows, int32_t index)
{
    tempListOnCreatePart.clear();
    const charactorPart& row = rows[static_cast<size_t>(index)];
    if (row.RightFoot)
        tempListOnCreatePart.push_back(RightFootIndex);
    if (row.Body)
        tempListOnCreatePart.push_back(BodyIndex);
    if (row.RightHand)
        tempListOnCreatePart.push_back(RightHandIndex);
    if (row.Head)
        tempListOnCreatePart.push_back(HeadIndex);
    if (row.LeftFoot)
        tempListOnCreatePart.push_back(LeftFootIndex);
    if (row.LeftHand)
        tempListOnCreatePart.push_back(LeftHandIndex);
    return tempListOnCreatePart;
}

void MeshDynamicCutting::createNewMesh(const std::vector<int32_t>& parts, engine::GameObject& target)
{
    engine::SkinnedMeshRenderer* source = s.Get();
    // Without an assigned renderer, the one on this object serves as the source.
    if (!source)
        source = GetComponent<engine::SkinnedMeshRenderer>();
    auto* renderer = target.GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer)
        renderer = target.AddComponent<engine::SkinnedMeshRenderer>();
    auto* part = target.AddComponent<SkinnedMeshPart>();
    // The bone names are handed on so that the new part carries the same list as the original.
    if (const auto* own = GetComponent<SkinnedMeshPart>())
        part->bonesName = own->bonesName;
    part->autoMapBones = true;
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    renderer->useLightProbes = true;
    renderer->updateWhenOffscreen = true;

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = target.name();
    const engine::Mesh* from = source ? source->sharedMesh.get() : nullptr;
    // Without a source mesh the part still gets a mesh, but an empty one.
    if (from) {
        // All vertices are copied, even those of missing parts. That keeps the triangle indices,
        // bone weights and colours valid without renumbering; only the triangle list gets shorter.
        mesh->vertices(from->vertices());
        mesh->uv(from->uv());
        mesh->normals(from->normals());
        std::vector<int32_t> triangles;
        for (int32_t index : parts) {
            // The kept submeshes are joined into one triangle list, so the separate submesh
            // numbers of the source no longer apply to the new mesh.
            const std::span<const int32_t> run = from->GetTriangles(index);
            triangles.insert(triangles.end(), run.begin(), run.end());
        }
        mesh->triangles(triangles);
        // Needs the vertices, texture coordinates and triangles set above, since the tangents are
        // worked out from them.
        Solve(*mesh);
        mesh->boneWeights = from->boneWeights;
        mesh->bindposes = from->bindposes;
        mesh->colors = from->colors;
        mesh->RecalculateBounds();
    }
    if (!MatCharator.empty())
        renderer->sharedMaterial(engine::Material::Load(MatCharator.path));
    // Has to follow the assignment of MatCharator, as the event texture replaces the main texture
    // of the material the renderer then has.
    if (const std::string texture = EventSkinTexture(zombieType); !texture.empty()) {
        if (engine::Material* own = renderer->material())
            own->SetTexture("_MainTex", texture);
    }
    // The copied bone weights refer to bones by their index, so the renderer needs the source's
    // list in the same order.
    if (source)
        renderer->bones = source->bones;
    renderer->sharedMesh = std::move(mesh);
    // On slow devices the simpler shader replaces whatever shader the material came with.
    if (engine::Device::Current().performanceLevel == engine::PerformanceLevel::Low) {
        if (engine::Material* own = renderer->material())
            own->shader = "Mobile/Diffuse";
    }
    // The source renderer may sit on another object than this one, which GenerateMeshes would not
    // switch off; left active, the whole body would be drawn along with the part.
    if (source)
        source->gameObject()->SetActive(false);
}

// An empty result means the material keeps its own texture: either the event skins are off or this
// zombie model has no entry. Looking up with find leaves the map unchanged for unknown models.
std::string MeshDynamicCutting::EventSkinTexture(uint16_t model)
{
    if (!EventStatics::EVENT_SKIN_FOR_ZOMBIE)
        return {};
    const auto found = BundleUtil::zombieEventSkinTexture.find(model);
    return found == BundleUtil::zombieEventSkinTexture.end() ? std::string() : found->second;
}

// Gives every vertex a unit tangent along the direction in which the texture's u grows, with the
// handedness in w. Directions are first summed per vertex over its triangles, then made
// perpendicular to the normal.
void MeshDynamicCutting::Solve(engine::Mesh& mesh)
{
    const std::vector<engine::Vector3>& vertices = mesh.vertices();
    const std::vector<engine::Vector2>& uv = mesh.uv();
    const std::vector<int32_t>& triangles = mesh.triangles();
    const size_t n = vertices.size();
    // The loops below read one normal per vertex, so a missing or incomplete set is recalculated
    // before the reference to it is taken.
    if (mesh.normals().size() != n)
        mesh.RecalculateNormals();
    const std::vector<engine::Vector3>& normals = mesh.normals();
    std::vector<engine::Vector3> tan1(n), tan2(n);
    // The bound t + 2 leaves out an incomplete triangle at the end of the list.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto i1 = static_cast<size_t>(triangles[t]), i2 = static_cast<size_t>(triangles[t + 1]),
                   i3 = static_cast<size_t>(triangles[t + 2]);
        // A triangle pointing outside the vertices or texture coordinates is skipped. A negative
        // index turns into a huge unsigned number and is caught by the same test.
        if (i1 >= n || i2 >= n || i3 >= n || i1 >= uv.size() || i2 >= uv.size() || i3 >= uv.size())
            continue;
        const engine::Vector3 x1 = vertices[i2] - vertices[i1];
        const engine::Vector3 x2 = vertices[i3] - vertices[i1];
        const float s1 = uv[i2].x - uv[i1].x, s2 = uv[i3].x - uv[i1].x;
        const float t1 = uv[i2].y - uv[i1].y, t2 = uv[i3].y - uv[i1].y;
        const float det = s1 * t2 - s2 * t1;
        // Texture coordinates without area give no direction: r would not be finite.
        if (!std::isfinite(det) || std::fabs(det) < 1e-12f)
            continue;
        const float r = 1.0f / det;
        // For edges (1,0,0) and (0,1,0) whose texture coordinates change by (1,0) and (0,1), det
        // is 1, sdir is (1,0,0) and tdir is (0,1,0).
        const engine::Vector3 sdir = (x1 * t2 - x2 * t1) * r;
        const engine::Vector3 tdir = (x2 * s1 - x1 * s2) * r;
        // Adding to all three corners lets a vertex shared by several triangles end up with a
        // blend of their directions.
        for (size_t i : {i1, i2, i3}) {
            tan1[i] = tan1[i] + sdir;
            tan2[i] = tan2[i] + tdir;
        }
    }
    std::vector<engine::Vector4> tangents(n);
    for (size_t i = 0; i < n; ++i) {
        engine::Vector3 normal = normals[i].normalized();
        // A zero normal cannot be made a unit vector, so up stands in for it.
        if (normal.sqrMagnitude() == 0.0f)
            normal = engine::Vector3::up();
        engine::Vector3 t = tan1[i] - normal * engine::Vector3::Dot(normal, tan1[i]);
        // The sign tells whether the texture is mirrored. With normal (0,0,1), t (1,0,0) and tan2
        // (0,1,0) the product is 1 and w is 1; flipping u turns t into (-1,0,0) and w into -1.
        float w = engine::Vector3::Dot(engine::Vector3::Cross(normal, t), tan2[i]) < 0.0f ? -1.0f : 1.0f;
        // This is common here: vertices of parts left out of the triangle list have no summed
        // direction, and t would have no length to normalise.
        if (t.sqrMagnitude() < 1e-12f) {
            // The fallback: the unit axis most perpendicular to the normal.
            const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
            const engine::Vector3 axis = ax <= ay && ax <= az   ? engine::Vector3::right()
                                         : ay <= ax && ay <= az ? engine::Vector3::up()
                                                                : engine::Vector3::forward();
            // Removing the share along the normal makes the axis perpendicular to it. A normal of
            // (0,1,0) selects right and leaves t at (1,0,0).
            t = axis - normal * engine::Vector3::Dot(normal, axis);
            w = 1.0f;
        }
        t = t.normalized();
        tangents[i] = engine::Vector4{t.x, t.y, t.z, w};
    }
    mesh.tangents = std::move(tangents);
}

// The six part indices are set per model, because they name submeshes of that model's own mesh.
SP_REGISTER_COMPONENT(MeshDynamicCutting, "MeshDynamicCutting", engine::Field("s", &MeshDynamicCutting::s),
                      engine::Field("MatCharator", &MeshDynamicCutting::MatCharator),
                      engine::Field("OrigenalName", &MeshDynamicCutting::OrigenalName),
                      engine::Field("RightFootIndex", &MeshDynamicCutting::RightFootIndex),
                      engine::Field("BodyIndex", &MeshDynamicCutting::BodyIndex),
                      engine::Field("RightHandIndex", &MeshDynamicCutting::RightHandIndex),
                      engine::Field("HeadIndex", &MeshDynamicCutting::HeadIndex),
                      engine::Field("LeftFootIndex", &MeshDynamicCutting::LeftFootIndex),
                      engine::Field("LeftHandIndex", &MeshDynamicCutting::LeftHandIndex));
