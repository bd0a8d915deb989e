#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Renderer;

// One level of detail: shown while the group's height on the screen, as a fraction of the
// screen's height, is at least `screenRelativeTransitionHeight` (and the levels before it did
// not take it).
struct LOD
{
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<Ref<Renderer>> renderers;
};

// Picks one level of its renderers by how tall the group stands on a camera's screen: the first
// level whose transition height the group reaches; below the last level's height nothing is
// shown (a last height of 0 is never culled). Headless nothing is drawn: the level chosen, and
// whether a renderer is shown, are state that tests and game rules read.
class LODGroup : public Component
{
public:
    // The group's size in world units before its object's scale (the largest side of its
    // renderers' box), and the point measured from, in its object's space.
    float size = 1.0f;
    Vector3 localReferencePoint;

    void SetLODs(std::vector<LOD> lods);
    const std::vector<LOD>& GetLODs() const { return lods_; }
    int lodCount() const { return static_cast<int>(lods_.size()); }

    // The group's height on the camera's screen as a fraction of it.
    float RelativeHeight(const Camera& camera) const;
    // Chooses the level for the camera (-1: culled), unless one is forced, and keeps it.
    int SelectLOD(const Camera& camera);
    // Shows one level whatever the distance; -1 goes back to choosing.
    void ForceLOD(int index)
    {
        forced_ = index;
        current_ = index < lodCount() ? index : -1;
    }
    int currentLOD() const { return current_; }
    // True when the renderer belongs to the level now shown.
    bool IsShown(const Renderer* renderer) const;

private:
    std::vector<LOD> lods_;
    int current_ = 0;
    int forced_ = -1;
};

} // namespace engine
