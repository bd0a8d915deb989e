#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/enemies/ZombieEnums.h"

namespace engine {
class GameObject;
class Mesh;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

// A split source mesh of a zombie template: a skinned mesh whose triangles are grouped into six
// sub-meshes, one per body piece. The mesh of a body state is its vertex data with the triangle
// lists of the pieces that state keeps, so 26 body states cost one source per quality. The
// commonest states are built when the template loads, the others the first time they are needed.
class MeshDynamicCutting : public engine::Component
{
public:
    // A row of the body-piece table: which pieces stay on the body, and whether the state is
    // built when the template loads.
    struct charactorPart
    {
        bool Head = true;
        bool Body = true;
        bool RightHand = true;
        bool LeftHand = true;
        bool RightFoot = true;
        bool LeftFoot = true;
        bool cache = false;
    };

    engine::Ref<engine::SkinnedMeshRenderer> s;
    engine::AssetRef MatCharator;
    // The name of the source's Full variant with the state written "0000" (ZM_Cutoff_0000_H).
    std::string OrigenalName;
    int32_t RightFootIndex = 0;
    int32_t BodyIndex = 1;
    int32_t RightHandIndex = 2;
    int32_t HeadIndex = 3;
    int32_t LeftFootIndex = 4;
    int32_t LeftHandIndex = 5;
    uint16_t zombieType = 0;
    std::vector<int32_t> tempListOnCreatePart;
    std::vector<engine::Ref<engine::GameObject>> ListMeshPartCreated;

    // Builds every cached row, then hides the source and appends "_Unused" to its name.
    void GenerateMeshes(ZombieModel model);
    // Builds that body state now; its object's transform (nullptr for a value out of the table).
    engine::Transform* GenerateMissingMesh(int32_t index);
    void CreateAllMeshPart(const std::string& pattern);
    engine::Transform* CreateOneMeshPart(const std::string& pattern, int32_t index);
    std::vector<int32_t>& initThisPart(const std::vector<charactorPart>& rows, int32_t index);
    void createNewMesh(const std::vector<int32_t>& parts, engine::GameObject& target);

    // The per-vertex tangents of Lengyel's method. A triangle whose texture coordinates have no
    // area has no texture direction and adds nothing; a vertex left with no direction at all
    // takes the axis most perpendicular to its normal, made perpendicular, with w = 1.
    static void Solve(engine::Mesh& mesh);
    // The pattern with every "0000" replaced by the row written with four digits.
    static std::string NameFor(const std::string& pattern, int32_t index);

    // The zombie-skin event's texture for a model (the battle loading's look of the event, while
    // EventStatics.EVENT_SKIN_FOR_ZOMBIE is on); empty: none.
    static std::string EventSkinTexture(uint16_t model);
};

// Which body pieces each body state keeps, indexed by ModelStatus.
struct ZombieMeshPartConfig
{
    static constexpr bool Head_Y = true, Head_N = false;
    static constexpr bool Body_Y = true, Body_N = false;
    static constexpr bool RightHand_Y = true, RightHand_N = false;
    static constexpr bool LeftHand_Y = true, LeftHand_N = false;
    static constexpr bool RightFoot_Y = true, RightFoot_N = false;
    static constexpr bool LeftFoot_Y = true, LeftFoot_N = false;

    static const std::vector<MeshDynamicCutting::charactorPart>& MechanicMeshPart();
};
