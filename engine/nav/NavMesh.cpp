/*
 * Turns a scene's colliders into a single-tile Detour navigation mesh, stores such meshes as
 * bytes, and answers nearest-point queries on the current world's mesh. ForScene ties it together:
 * it looks in a cache by scene name, then for a baked file, and last collects triangles and runs
 * them through Recast. Both the loaded and the built route end in FromTile, which sets up the
 * Detour mesh and query and keeps the tile bytes for Save. SetActive then hands the result to the
 * world's NavigationWorld, where SamplePosition finds the query.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "SourcePaths.h"

namespace engine {

namespace {

// Every polygon is area 0, "Walkable"; its flags carry the area bit for the query filters.
constexpr unsigned char kWalkableArea = 0;
// Has to stay 1 << kWalkableArea, because SamplePosition compares area masks with these flags and
// reports the area bit as the hit's mask.
constexpr unsigned short kWalkableFlag = 1;
// Detour takes at most six vertices per polygon, so a larger number would make dtCreateNavMeshData
// fail.
constexpr int kVertsPerPoly = 6;

// The saved file: magic, version, tile size and an FNV-1a checksum of the tile, then the tile.
constexpr char kMagic[4] = {'S', 'P', 'N', 'M'};
// Raise this when the layout written by Save changes, so that Load refuses older files instead of
// misreading them.
constexpr uint32_t kVersion = 1;

// Save and Load must agree on this function: another start value or multiplier would make Load
// refuse files already written.
uint64_t Checksum(const uint8_t* data, size_t size)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// Copies the value's bytes in the machine's own byte order, so a file is readable only where that
// order is the same. memcpy is used because `at` need not be aligned for T.
template <typename T> void Put(std::vector<uint8_t>& out, T value)
{
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// Moves `at` forward only on success, so chained calls read consecutive fields and stop at the
// first one that is cut short.
template <typename T> bool Get(const std::vector<uint8_t>& in, size_t& at, T& value)
{
    if (in.size() < at + sizeof(T))
        return false;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

// Keeps the tile twice: Detour writes links into the copy it is given, while `impl.tile` stays as
// it came, so Save writes the same bytes that were built or loaded. On failure the half-filled
// `data` goes out of scope and Impl's destructor frees what was allocated.
std::shared_ptr<NavMeshData> FromTile(std::vector<uint8_t> tile, std::string& error)
{
    auto data = std::make_shared<NavMeshData>();
    auto& impl = data->impl();
    auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    std::memcpy(copy, tile.data(), tile.size());
    impl.mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA makes the mesh the owner of `copy`, but only once init succeeds; until
    // then it has to be freed here. It must come from dtAlloc because Detour releases it with
    // dtFree.
    if (dtStatusFailed(impl.mesh->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        error = "the navigation data is not a Detour tile of this version";
        return nullptr;
    }
    impl.query = dtAllocNavMeshQuery();
    // The number caps the search nodes one path search can use; longer searches give a partial
    // result.
    if (dtStatusFailed(impl.query->init(impl.mesh, 4096))) {
        error = "the navigation query could not be set up";
        return nullptr;
    }
    // The const pointer is needed: only the const overload of getTile is public. A mesh set up
    // from a single tile has it at index 0.
    const dtNavMesh* mesh = impl.mesh;
    const dtMeshTile* t = mesh->getTile(0);
    impl.polygons = t && t->header ? t->header->polyCount : 0;
    impl.tile = std::move(tile);
    return data;
}

// A static inside the function is created on first use, so it does not depend on the order in
// which other globals are set up.
std::map<std::string, std::shared_ptr<NavMeshData>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<NavMeshData>, std::less<>> cache;
    return cache;
}

// Each corner is transformed by itself, so rotated and scaled boxes come out right. The box gives
// 12 triangles.
void AddBox(NavGeometry& g, const BoxCollider& box)
{
    const Transform* t = box.transform();
    const Vector3 h = box.size() * 0.5f;
    Vector3 corner[8];
    // The bits of i choose the side on each axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
    // (binary 101) is therefore +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local(box.center().x + ((i & 1) ? h.x : -h.x), box.center().y + ((i & 2) ? h.y : -h.y),
                            box.center().z + ((i & 4) ? h.z : -h.z));
        corner[i] = t->TransformPoint(local);
    }
    // Each row walks round the rim of one face, so cutting it from the first to the third corner
    // gives two triangles that cover it. The row {2, 6, 7, 3} has bit 1 set in each corner, which
    // makes it the +y face.
    static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        g.AddTriangle(corner[f[0]], corner[f[1]], corner[f[2]]);
        g.AddTriangle(corner[f[0]], corner[f[2]], corner[f[3]]);
    }
}

void AddMesh(NavGeometry& g, const MeshCollider& mesh)
{
    const Transform* t = mesh.transform();
    // Taken before the vertices are added, since the collider's indices count from 0: with 100
    // vertices already collected, its index 2 becomes 102.
    const auto base = static_cast<int32_t>(g.vertices.size());
    for (const Vector3& v : mesh.vertices())
        g.vertices.push_back(t->TransformPoint(v));
    const auto count = static_cast<int32_t>(mesh.vertices().size());
    const auto& tris = mesh.triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // A triangle pointing outside the collider's own vertices is dropped; with `base` added it
        // could otherwise reach another collider's vertices or run past the end. An incomplete
        // triple at the end is ignored by the loop condition.
        if (std::min({tris[i], tris[i + 1], tris[i + 2]}) < 0 || std::max({tris[i], tris[i + 1], tris[i + 2]}) >= count)
            continue;
        g.triangles.push_back(base + tris[i]);
        g.triangles.push_back(base + tris[i + 1]);
        g.triangles.push_back(base + tris[i + 2]);
    }
}

void Collect(NavGeometry& g, const GameObject& go)
{
    // Returning here also leaves out the children, which cannot be active in the hierarchy under
    // an inactive parent.
    if (!go.activeInHierarchy())
        return;
    if (!go.GetComponent<Rigidbody>()) {
        for (const Collider* c : go.GetComponents<Collider>()) {
            if (!c->enabled() || c->isTrigger())
                continue;
            // Colliders of other kinds add nothing to the geometry.
            if (auto* box = dynamic_cast<const BoxCollider*>(c))
                AddBox(g, *box);
            else if (auto* mesh = dynamic_cast<const MeshCollider*>(c))
                AddMesh(g, *mesh);
        }
    }
    for (const Transform* child : go.transform()->children())
        Collect(g, *child->gameObject());
}

} // namespace

NavMeshData::Impl::~Impl()
{
    // The query holds a pointer to the mesh, so it goes first. Both calls accept null, which
    // happens for an empty mesh or after a failed FromTile.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

NavMeshData::NavMeshData() : impl_(std::make_unique<Impl>()) {}
NavMeshData::~NavMeshData() = default;

bool NavMeshData::empty() const
{
    return !impl_->mesh || impl_->polygons == 0;
}
int NavMeshData::polygonCount() const
{
    return impl_->polygons;
}

// Vertices are not shared between triangles: with 6 vertices present, the new ones get indices 6,
// 7 and 8.
void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c)
{
    const auto base = static_cast<int32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

NavGeometry NavGeometry::FromScene(const Scene& scene)
{
    NavGeometry g;
    for (const GameObject* root : scene.GetRootGameObjects())
        Collect(g, *root);
    return g;
}

// Never returns nullptr: each failure gives an empty mesh with the reason in `error`. Indices in
// the geometry must be within its vertices, as they are used unchecked.
std::shared_ptr<NavMeshData> NavMeshData::Build(const NavGeometry& geometry, const NavMeshBuildSettings& s,
                                                std::string& error)
{
    auto emptyMesh = std::make_shared<NavMeshData>();
    const int nverts = static_cast<int>(geometry.vertices.size());
    const int ntris = static_cast<int>(geometry.triangles.size() / 3);
    if (ntris == 0) {
        error = "no walkable geometry";
        return emptyMesh;
    }
    std::vector<float> verts;
    verts.reserve(geometry.vertices.size() * 3);
    for (const Vector3& v : geometry.vertices)
        verts.insert(verts.end(), {v.x, v.y, v.z});
    const int* tris = geometry.triangles.data();

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these in cells. Height and radius round up so that the agent never gets less
    // room than it needs, climb rounds down so that no step is too high for it. The default
    // settings give a height of 2.0 / 0.1 = 20 cells, a climb of 4, and a radius of 0.5 / 0.2 =
    // 2.5, rounded up to 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: at the default cell size of 0.2, 64 cells are 2.56 square units
    // and 400 cells are 16.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Walkable by slope, whichever way a triangle is wound: scenes come from several tools.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
    // The y part of a unit normal is the cosine of the slope. At 45 degrees the limit is about
    // 0.707, so a 30 degree slope (0.866) passes and a 60 degree one (0.5) does not.
    const float minUp = std::cos(s.agentSlope * 3.14159265f / 180.0f);
    for (int i = 0; i < ntris; ++i) {
        const Vector3& a = geometry.vertices[static_cast<size_t>(tris[i * 3])];
        const Vector3& b = geometry.vertices[static_cast<size_t>(tris[i * 3 + 1])];
        const Vector3& c = geometry.vertices[static_cast<size_t>(tris[i * 3 + 2])];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        const float length = n.magnitude();
        // The length test keeps triangles without area from dividing by zero. Triangles left as
        // RC_NULL_AREA are still rasterised below, so walls block the ground they stand on.
        if (length > 1e-12f && std::abs(n.y) / length >= minUp)
            areas[static_cast<size_t>(i)] = RC_WALKABLE_AREA;
    }

    rcContext ctx(false);
    // Frees the intermediate Recast objects on every return path; the finished tile holds its own
    // copy of what it needs.
    struct Parts
    {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        ~Parts()
        {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } p;
    if (!rcCreateHeightfield(&ctx, *p.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts.data(), nverts, tris, areas.data(), ntris, *p.solid, cfg.walkableClimb)) {
        error = "the geometry could not be rasterised";
        return emptyMesh;
    }
    // The order matters: the first filter makes low steps walkable again, and the other two must
    // then be able to rule out spans beside a drop or with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.solid);
    // Each step reads what the one before it left, and || stops at the first failure. Eroding by
    // the agent's radius comes before the regions are formed, so that an agent's centre can follow
    // the mesh edge without its body entering a wall.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid, *p.chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.chf) || !rcBuildDistanceField(&ctx, *p.chf) ||
        !rcBuildRegions(&ctx, *p.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *p.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.cset) ||
        !rcBuildPolyMesh(&ctx, *p.cset, cfg.maxVertsPerPoly, *p.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *p.pmesh, *p.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *p.dmesh)) {
        error = "the navigation mesh could not be built";
        return emptyMesh;
    }
    // The steps above can succeed with nothing left, for instance when erosion removes a ledge
    // narrower than the agent.
    if (p.pmesh->npolys == 0) {
        error = "no walkable geometry";
        return emptyMesh;
    }
    // Recast leaves its own area number and no flags here. A polygon without flags passes no
    // Detour query filter, so queries would find nothing.
    for (int i = 0; i < p.pmesh->npolys; ++i) {
        p.pmesh->areas[i] = kWalkableArea;
        p.pmesh->flags[i] = kWalkableFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = p.pmesh->verts;
    params.vertCount = p.pmesh->nverts;
    params.polys = p.pmesh->polys;
    params.polyAreas = p.pmesh->areas;
    params.polyFlags = p.pmesh->flags;
    params.polyCount = p.pmesh->npolys;
    params.nvp = p.pmesh->nvp;
    params.detailMeshes = p.dmesh->meshes;
    params.detailVerts = p.dmesh->verts;
    params.detailVertsCount = p.dmesh->nverts;
    params.detailTris = p.dmesh->tris;
    params.detailTriCount = p.dmesh->ntris;
    // Unlike the cell counts in `cfg`, these are in world units.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, p.pmesh->bmin);
    rcVcopy(params.bmax, p.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize)) {
        error = "the navigation mesh has too many vertices";
        return emptyMesh;
    }
    // Copied to a vector so that the Detour allocation can be released at once with its own
    // dtFree.
    std::vector<uint8_t> tile(tileData, tileData + tileSize);
    dtFree(tileData);
    auto data = FromTile(std::move(tile), error);
    return data ? data : emptyMesh;
}

// The header takes 4 + 4 + 8 + 8 = 24 bytes before the tile. An empty mesh writes size 0 and no
// tile, which Load accepts.
std::vector<uint8_t> NavMeshData::Save() const
{
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    Put(out, kVersion);
    Put(out, static_cast<uint64_t>(impl_->tile.size()));
    Put(out, Checksum(impl_->tile.data(), impl_->tile.size()));
    out.insert(out.end(), impl_->tile.begin(), impl_->tile.end());
    return out;
}

std::shared_ptr<NavMeshData> NavMeshData::Load(const std::vector<uint8_t>& bytes, std::string& error)
{
    size_t at = sizeof(kMagic);
    uint32_t version = 0;
    uint64_t size = 0, checksum = 0;
    if (bytes.size() < sizeof(kMagic) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0 ||
        !Get(bytes, at, version) || !Get(bytes, at, size) || !Get(bytes, at, checksum)) {
        error = "not a navigation mesh file";
        return nullptr;
    }
    // The size is compared first, so Checksum never reads past the buffer: a file of 1024 bytes
    // must state 1000.
    if (version != kVersion || size != bytes.size() - at || Checksum(bytes.data() + at, size) != checksum) {
        error = "the navigation mesh file is damaged or of another version";
        return nullptr;
    }
    if (size == 0)
        return std::make_shared<NavMeshData>();
    return FromTile(std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end()), error);
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask)
{
    // Cleared first, so a call that returns false leaves no earlier result behind.
    hit = {};
    NavigationWorld* nav = NavigationWorld::Find(World::Current());
    dtNavMeshQuery* query = nav ? nav->query() : nullptr;
    // Written as !(x >= 0) so that NaN is refused along with negative distances.
    if (!query || !IsFiniteVector(source) || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance))
        return false;
    dtQueryFilter filter;
    // Detour flags have 16 bits, so higher area bits are cut off. AllAreas becomes 0xffff, while a
    // mask without bit 0 matches no polygon.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const float center[3] = {source.x, source.y, source.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour also reports success when the box holds no polygon; a zero `ref` tells that case
    // apart.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return false;
    const Vector3 point(nearest[0], nearest[1], nearest[2]);
    const float distance = Vector3::Distance(point, source);
    // The search covers a cube, whose corners lie farther away than maxDistance: with 1.0, a point
    // off by 0.9 on two axes is in the cube but about 1.27 away.
    if (distance > maxDistance)
        return false;
    hit.position = point;
    hit.distance = distance;
    hit.mask = 1 << kWalkableArea;
    hit.hit = true;
    return true;
}

void NavMesh::SetActive(std::shared_ptr<NavMeshData> data)
{
    if (World* world = World::Current())
        NavigationWorld::For(*world)->SetMesh(std::move(data));
}

std::shared_ptr<NavMeshData> NavMesh::active()
{
    NavigationWorld* nav = NavigationWorld::Find(World::Current());
    return nav ? nav->mesh() : nullptr;
}

// The cache key is the scene name alone: `settings` count only when a mesh is built, and later
// calls get that same mesh whatever they pass, until ClearCache.
std::shared_ptr<NavMeshData> NavMesh::ForScene(const Scene& scene, const NavMeshBuildSettings& settings)
{
    auto& cache = Cache();
    if (auto it = cache.find(scene.name()); it != cache.end())
        return it->second;
    std::shared_ptr<NavMeshData> data;
    std::string error;
    const std::string baked = std::string(SP_CONTENT_DIR) + "/NavMesh/" + scene.name() + ".navmesh";
    // A missing file is normal and passes silently; one that fails to load is logged and replaced
    // by a build.
    if (std::ifstream file(baked, std::ios::binary); file) {
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        data = NavMeshData::Load(bytes, error);
        if (!data)
            Log::Error("navigation mesh of scene '{}': {} ({}); building it from the scene", scene.name(), error,
                       baked);
    }
    if (!data) {
        // Drops the load message, so that the test below sees only what Build reports.
        error.clear();
        data = NavMeshData::Build(NavGeometry::FromScene(scene), settings, error);
        if (!error.empty())
            Log::Error("navigation mesh of scene '{}': {}", scene.name(), error);
    }
    // Empty meshes are kept too, so a scene without ground is built and logged once, not at each
    // load.
    cache[scene.name()] = data;
    return data;
}

void NavMesh::ClearCache()
{
    // Drops only the cache's references; a mesh held elsewhere lives on.
    Cache().clear();
}

} // namespace engine
