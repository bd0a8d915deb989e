#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Mesh;
}

// A textured rectangle drawn as a circular sector between full and empty: the HUD's radial
// gauges. Every whole-degree shape (361 of them) is built once when the component starts;
// showing a value then only copies a cached shape into the mesh, so it allocates nothing and
// does no trigonometry per frame.
//
// The empty wedge starts at the top-left corner and grows clockwise as seen from the centre:
// along the top edge, down the right, along the bottom, up the left. The sweep follows tangent
// steps, so it is an exact angle only for a square (length == height).
class QuadRadianAnim : public engine::Component
{
public:
    // One cached shape.
    struct circleData
    {
        std::vector<engine::Vector3> tempVertices;
        std::vector<engine::Vector2> tempUV;
        std::vector<int32_t> circleTrianges;
    };

    QuadRadianAnim();
    QuadRadianAnim(const QuadRadianAnim&) = default;

    float length = 1.0f; // half width
    float height = 1.0f; // half height
    // The fraction the authoring refresh shows (Refresh).
    float value = 1.0f;
    std::vector<engine::Vector3> tempVertices;
    std::vector<engine::Vector2> tempUV;
    std::vector<int32_t> tempTrianges;
    std::shared_ptr<engine::Mesh> newQuadMesh;
    std::vector<float> tanArray;
    std::vector<circleData> cacheCircle;

    // 1 full, 0 empty; c = (1 - value) x 360 truncated toward zero, and a c outside 0..360
    // leaves the shape as it is.
    void setCircleAngle(float value);
    // Builds the mesh (into the object's mesh filter, added when missing) and every shape.
    void initNewMesh();
    // What the authoring tool does after a setting changed: build again, then show `value`.
    void Refresh();

    // The whole degree a value maps to, or -1 when it maps outside 0..360.
    static int32_t DegreeOf(float value);

    void OnFirstFrame() override { initNewMesh(); }

private:
    void ShapeFor(int32_t c);
};
