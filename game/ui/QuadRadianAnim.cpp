/*
 * Draws a rectangle as a six-vertex fan and cuts it down to a sector by sliding one outer vertex
 * along its edge and dropping the edge triangles already passed. initNewMesh does the costly part:
 * it makes the mesh, tabulates tangents, runs ShapeFor for degrees 0 to 360 in rising order and
 * keeps each result in cacheCircle. setCircleAngle then turns a fraction into a degree through
 * DegreeOf and copies that entry into the mesh. A changed length or height has no effect until
 * initNewMesh runs again, which Refresh does.
 */
#include "game/ui/QuadRadianAnim.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

// The four edge triangles around the centre (vertex 2): top, right, bottom, left.
constexpr int32_t kTop[3] = {2, 0, 1};
// Like the other three, this triangle starts at the centre and winds clockwise with x right and y
// up, so the normals agree.
constexpr int32_t kRight[3] = {2, 1, 3};
constexpr int32_t kBottom[3] = {2, 3, 4};
constexpr int32_t kLeft[3] = {2, 4, 5};

void Append(std::vector<int32_t>& out, const int32_t (&tri)[3])
{
    out.insert(out.end(), tri, tri + 3);
}

} // namespace

QuadRadianAnim::QuadRadianAnim()
{
    RegisterMessage<QuadRadianAnim>("Refresh", &QuadRadianAnim::Refresh);
}

int32_t QuadRadianAnim::DegreeOf(float v)
{
    // 0.75 gives 90 and 0.5 gives 180. The range is tested before the cast because converting a
    // float that does not fit an int32_t is undefined.
    const float degrees = (1.0f - v) * 360.0f;
    if (!(degrees > -1.0f && degrees < 361.0f))
        return -1;                                // also NaN
    const auto c = static_cast<int32_t>(degrees); // toward zero: -0.36 is 0
    return c >= 0 && c <= 360 ? c : -1;
}

void QuadRadianAnim::setCircleAngle(float v)
{
    const int32_t c = DegreeOf(v);
    // Until initNewMesh has run the cache is empty, so the call changes nothing.
    if (c < 0 || static_cast<size_t>(c) >= cacheCircle.size() || !newQuadMesh)
        return;
    const circleData& shape = cacheCircle[static_cast<size_t>(c)];
    newQuadMesh->vertices(shape.tempVertices);
    newQuadMesh->uv(shape.tempUV);
    newQuadMesh->triangles(shape.circleTrianges);
    newQuadMesh->RecalculateNormals();
}

// In each quadrant t goes from -1 towards 1 and moves a single vertex along its edge, with the
// texture coordinate following as t * 0.5 + 0.5. The vertex moved in the previous quadrant is put
// back on its corner first.
void QuadRadianAnim::ShapeFor(int32_t c)
{
    const float L = length;
    const float H = height;
    tempTrianges.clear();
    if (c < 90) {
        const float t = tanArray[static_cast<size_t>(c)];
        tempVertices[4] = engine::Vector3(-L, -H, 0.0f);
        tempUV[4] = engine::Vector2(0.0f, 0.0f);
        tempVertices[0] = engine::Vector3(t * L, H, 0.0f);
        tempUV[0] = engine::Vector2(t * 0.5f + 0.5f, 1.0f);
        Append(tempTrianges, kTop);
        Append(tempTrianges, kRight);
        Append(tempTrianges, kBottom);
        Append(tempTrianges, kLeft);
    } else if (c < 180) {
        // For c = 120 the index is 30 and t = tan(-15 degrees), about -0.268: vertex 1 sits at y =
        // 0.268 H with v = 0.634.
        const float t = tanArray[static_cast<size_t>(c - 90)];
        tempVertices[0] = engine::Vector3(-L, H, 0.0f);
        tempUV[0] = engine::Vector2(0.0f, 1.0f);
        tempVertices[1] = engine::Vector3(L, -t * H, 0.0f);
        tempUV[1] = engine::Vector2(1.0f, 1.0f - (t * 0.5f + 0.5f));
        Append(tempTrianges, kRight);
        Append(tempTrianges, kBottom);
        Append(tempTrianges, kLeft);
    } else if (c < 270) {
        const float t = tanArray[static_cast<size_t>(c - 180)];
        tempVertices[1] = engine::Vector3(L, H, 0.0f);
        tempUV[1] = engine::Vector2(1.0f, 1.0f);
        tempVertices[3] = engine::Vector3(-t * L, -H, 0.0f);
        tempUV[3] = engine::Vector2(1.0f - (t * 0.5f + 0.5f), 0.0f);
        Append(tempTrianges, kBottom);
        Append(tempTrianges, kLeft);
    } else {
        // This branch also takes c = 360, index 90, where t = 1 brings vertex 4 onto vertex 5 and
        // the last triangle has no area.
        const float t = tanArray[static_cast<size_t>(c - 270)];
        tempVertices[3] = engine::Vector3(L, -H, 0.0f);
        tempUV[3] = engine::Vector2(1.0f, 0.0f);
        tempVertices[4] = engine::Vector3(-L, t * H, 0.0f);
        tempUV[4] = engine::Vector2(0.0f, t * 0.5f + 0.5f);
        Append(tempTrianges, kLeft);
    }
    newQuadMesh->vertices(tempVertices);
    newQuadMesh->uv(tempUV);
    newQuadMesh->triangles(tempTrianges);
}

void QuadRadianAnim::initNewMesh()
{
    const float L = length;
    const float H = height;
    // Vertex 5 repeats the corner of vertex 0, because the left triangle still ends there after
    // vertex 0 has slid away along the top.
    tempVertices = {engine::Vector3(-L, H, 0.0f), engine::Vector3(L, H, 0.0f),   engine::Vector3(0.0f, 0.0f, 0.0f),
                    engine::Vector3(L, -H, 0.0f), engine::Vector3(-L, -H, 0.0f), engine::Vector3(-L, H, 0.0f)};
    tempUV = {engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f), engine::Vector2(0.5f, 0.5f),
              engine::Vector2(1.0f, 0.0f), engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f, 1.0f)};
    tempTrianges.clear();
    tempTrianges.reserve(12);
    Append(tempTrianges, kTop);
    Append(tempTrianges, kRight);
    Append(tempTrianges, kBottom);
    Append(tempTrianges, kLeft);

    // 91 entries, for -45 to 45 degrees: the last quadrant includes both its ends.
    tanArray.assign(91, 0.0f);
    for (int k = 0; k <= 90; ++k)
        tanArray[static_cast<size_t>(k)] = std::tan(static_cast<float>(k - 45) * kDegToRad);

    newQuadMesh = std::make_shared<engine::Mesh>();
    newQuadMesh->name = "New Quad";
    newQuadMesh->vertices(tempVertices);
    newQuadMesh->uv(tempUV);
    newQuadMesh->triangles(tempTrianges);
    newQuadMesh->RecalculateNormals();
    if (engine::GameObject* go = gameObject()) {
        engine::MeshFilter* filter = go->GetComponent<engine::MeshFilter>();
        if (!filter)
            filter = go->AddComponent<engine::MeshFilter>();
        filter->mesh = newQuadMesh;
    }

    cacheCircle.assign(361, circleData{});
    for (int32_t c = 0; c <= 360; ++c) {
        ShapeFor(c); // each shape starts from the vertices the previous one left
        circleData& entry = cacheCircle[static_cast<size_t>(c)];
        entry.tempVertices = newQuadMesh->vertices();
        entry.tempUV = newQuadMesh->uv();
        entry.circleTrianges = newQuadMesh->triangles();
    }
    // The loop leaves the mesh at its empty shape, so the full one is put back.
    setCircleAngle(1.0f);
    // ShapeFor cannot run after this point, since its table and vertices are gone; the cache holds
    // its own copies.
    tanArray.clear();
    tanArray.shrink_to_fit();
    tempVertices.clear();
    tempUV.clear();
    tempTrianges.clear();
}

void QuadRadianAnim::Refresh()
{
    initNewMesh();
    setCircleAngle(value);
}

SP_REGISTER_COMPONENT(QuadRadianAnim, "QuadRadianAnim", engine::Field("length", &QuadRadianAnim::length),
                      engine::Field("height", &QuadRadianAnim::height), engine::Field("value", &QuadRadianAnim::value));
