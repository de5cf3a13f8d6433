/*
 * Turns static collider geometry into one navigation mesh with Recast, then answers nearest-point,
 * path and straight-line queries on it through Detour. Build gathers world-space triangles,
 * BuildMesh voxelises them and converts the result to polygons, and Report stores and logs the
 * outcome. The mesh and its query object live in Impl and are replaced together, so a query that
 * finds no query object knows that nothing is built. The const query methods still write to
 * scratch buffers in Impl, so two of them must not run at the same time.
 */
#include "platform/navigation/NavMeshWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// The one flag a polygon can carry. A polygon left at flag 0 passes no filter, not even the one
// for mask -1, because Detour wants at least one included flag to match.
constexpr unsigned short kWalkableFlag = 1;

// Polygon flags are 16 bits wide, so only the low half of the mask counts. A mask of 0 includes no
// flag and so matches no polygon.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter f;
    f.setIncludeFlags(areaMask == -1 ? 0xffff : static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    return f;
}

// Adds the box as 8 world-space corners and 12 triangles. Winding matters: Recast takes the
// walkable side from the triangle normal, so a top face wound the wrong way would count as a
// ceiling.
void AppendBox(const BoxCollider& box, std::vector<Vector3>& verts, std::vector<int>& tris) {
    const Transform* t = box.transform();
    const Vector3 h = box.size.value() * 0.5f;
    const Vector3& centre = box.center;
    const int base = static_cast<int>(verts.size());
    // Bits 0, 1 and 2 of i choose the + side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{centre.x + ((i & 1) ? h.x : -h.x), centre.y + ((i & 2) ? h.y : -h.y),
                            centre.z + ((i & 4) ? h.z : -h.z)};
        verts.push_back(t->TransformPoint(local));
    }
    const Vector3 mid = t->TransformPoint(box.center);
    // Faces as corner quads (bit patterns of the corner index); each triangle is turned to face outward.
    static const int quads[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& q : quads) {
        for (const auto& tri : {std::array<int, 3>{q[0], q[1], q[2]}, std::array<int, 3>{q[0], q[2], q[3]}}) {
            const Vector3 a = verts[base + tri[0]], b = verts[base + tri[1]], c = verts[base + tri[2]];
            // Tested after the transform, so a mirroring scale is handled too. For an unscaled
            // unit box, top triangle 2, 3, 7 has the normal (0, -1, 0), which points back at the
            // centre, so it is stored as 2, 7, 3.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            const bool outward = Vector3::Dot(n, (a + b + c) / 3.0f - mid) >= 0.0f;
            tris.push_back(base + tri[0]);
            tris.push_back(base + (outward ? tri[1] : tri[2]));
            tris.push_back(base + (outward ? tri[2] : tri[1]));
        }
    }
}

// Adds the mesh's vertices in world space and keeps the winding of its triangles as given. One or
// two left-over indices at the end of the list are ignored.
void AppendMesh(const MeshCollider& mesh, std::vector<Vector3>& verts, std::vector<int>& tris) {
    const Transform* t = mesh.transform();
    const int base = static_cast<int>(verts.size());
    const int n = static_cast<int>(mesh.vertices.size());
    for (const Vector3& v : mesh.vertices) verts.push_back(t->TransformPoint(v));
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // Checked against this mesh's own count before base is added. With 4 vertices and base 8,
        // index 5 would become 13 and could name a vertex of the next collider.
        if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n) continue;
        tris.insert(tris.end(), {base + a, base + b, base + c});
    }
}

}  // namespace

// Owns the Detour objects. Either both pointers are set after a successful build or both are null;
// the scratch buffers outlive a rebuild.
struct NavMeshWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polys = 0;
    // Query scratch, kept so that a path plan or a ray does not allocate (queries run on the frame thread).
    std::vector<dtPolyRef> polyScratch = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> straightScratch = std::vector<float>(kMaxPathPolys * 3);

    ~Impl() { Free(); }
    // The query points into the mesh, so it goes first. Nulling the pointers makes a second call
    // harmless, which the destructor and the failure paths of BuildMesh rely on.
    void Free() {
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polys = 0;
    }

    // Finds the closest polygon that passes the filter in a box around p; hx is the half extent on
    // both x and z, hy on y. Needs a built mesh. Detour reports success even when the box is
    // empty, hence the extra test of ref.
    bool Nearest(const Vector3& p, float hx, float hy, const dtQueryFilter& f, dtPolyRef& ref,
                 float* out) const {
        const float ext[3] = {hx, hy, hx};
        const float c[3] = {p.x, p.y, p.z};
        ref = 0;
        return dtStatusSucceed(query->findNearestPoly(c, ext, &f, &ref, out)) && ref != 0;
    }
};

// Creates the system in the current runtime on first use, whereas TryGet leaves it absent and
// returns null.
NavMeshWorld& NavMeshWorld::Get() {
    Runtime& rt = Runtime::Current();
    if (auto* w = rt.GetSystem<NavMeshWorld>()) return *w;
    return rt.AddSystem(std::make_unique<NavMeshWorld>());
}

NavMeshWorld* NavMeshWorld::TryGet() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetSystem<NavMeshWorld>() : nullptr;
}

NavMeshWorld::NavMeshWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying impl_ needs the complete Impl type.
NavMeshWorld::~NavMeshWorld() = default;

// Drops the mesh only; lastStatus_ still tells how the last build ended.
void NavMeshWorld::Clear() {
    impl_->Free();
}
bool NavMeshWorld::HasMesh() const {
    return impl_->query != nullptr;
}
int NavMeshWorld::PolygonCount() const {
    return impl_->polys;
}

const char* DescribeNavMeshBuild(NavMeshBuildStatus status) {
    switch (status) {
        case NavMeshBuildStatus::Built:
            return "built";
        case NavMeshBuildStatus::NoGeometry:
            return "no static geometry to walk on";
        case NavMeshBuildStatus::BadTriangles:
            return "a triangle names a vertex that does not exist";
        case NavMeshBuildStatus::TooLarge:
            return "the walkable area is too large for its cell size";
        case NavMeshBuildStatus::RecastFailed:
            return "the voxel build failed";
        case NavMeshBuildStatus::NoWalkableArea:
            return "the geometry leaves no walkable polygon";
        case NavMeshBuildStatus::DetourFailed:
            return "the navigation data could not be made";
    }
    return "unknown";
}

// Builds nothing now. The settings are copied into the callback, so later changes by the caller do
// not affect the builds at scene load.
void NavMeshWorld::BuildOnSceneLoad(const NavMeshBuildSettings& settings) {
    sceneLoadToken_ = Runtime::Current().sceneLoaded.Subscribe(
        [this, settings](const Scene& scene) { Build(settings, scene.name); });
}

// Every build ends here, and only Built gives true. An empty world name is replaced by the active
// scene's name if there is a runtime.
bool NavMeshWorld::Report(NavMeshBuildStatus status, std::string_view world) {
    lastStatus_ = status;
    if (status == NavMeshBuildStatus::Built) return true;
    std::string name(world);
    if (name.empty())
        if (Runtime* rt = Runtime::TryCurrent()) name = rt->ActiveScene().name;
    const std::string line = "Navigation mesh of '" + name + "' not built: " + DescribeNavMeshBuild(status);
    // A scene with nothing to walk on (the first scene of managers) is not a broken world.
    if (status == NavMeshBuildStatus::NoGeometry)
        Log::Info(line);
    else
        Log::Error(line);
    return false;
}

// Only box and mesh colliders contribute; other shapes are passed over even when marked static.
// With no contributor the lists stay empty and the build ends as NoGeometry.
bool NavMeshWorld::Build(const NavMeshBuildSettings& settings, std::string_view world) {
    std::vector<Vector3> verts;
    std::vector<int> tris;
    for (Collider* c : PhysicsWorld::Get().Colliders()) {
        if (!c->navigationStatic || c->isTrigger) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(c))
            AppendBox(*box, verts, tris);
        else if (auto* mesh = dynamic_cast<MeshCollider*>(c))
            AppendMesh(*mesh, verts, tris);
    }
    return BuildFromTriangles(verts, tris, settings, world);
}

bool NavMeshWorld::BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                      const NavMeshBuildSettings& settings, std::string_view world) {
    return Report(BuildMesh(vertices, triangles, settings), world);
}

// Runs the whole Recast and Detour pipeline. The old mesh is freed before anything is checked, so
// a failed build leaves no mesh rather than a stale one.
NavMeshBuildStatus NavMeshWorld::BuildMesh(const std::vector<Vector3>& vertices,
                                           const std::vector<int>& triangles, const NavMeshBuildSettings& s) {
    impl_->Free();
    const int nv = static_cast<int>(vertices.size());
    const int nt = static_cast<int>(triangles.size() / 3);
    if (nv == 0 || nt == 0) return NavMeshBuildStatus::NoGeometry;
    for (int i : triangles)
        if (i < 0 || i >= nv) return NavMeshBuildStatus::BadTriangles;
    std::vector<float> v(static_cast<size_t>(nv) * 3);
    for (int i = 0; i < nv; ++i) {
        v[i * 3] = vertices[i].x;
        v[i * 3 + 1] = vertices[i].y;
        v[i * 3 + 2] = vertices[i].z;
    }

    rcContext ctx(false);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    // Without an explicit size, three cells span the agent's radius, but a cell is never smaller
    // than 0.05.
    cfg.cs = s.cellSize > 0.0f ? s.cellSize : std::max(s.agentRadius / 3.0f, 0.05f);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Agent sizes become whole cells, rounded to the strict side: height and radius up, climb
    // down. With cs 0.25 and ch 0.125, height 1.8 gives 15, climb 0.4 gives 3 and radius 0.6 gives
    // 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: at a cell size of 0.25, 64 cells cover 4 square units and
    // 400 cover 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(v.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // One tile; a world larger than this grid needs a coarser cell size.
    // Geometry without breadth (a single vertical wall) has no ground at all.
    if (cfg.width <= 0 || cfg.height <= 0) return NavMeshBuildStatus::NoWalkableArea;
    // The limit is on the product, not on each side: a 2048 by 8192 grid just passes.
    if (static_cast<long>(cfg.width) * cfg.height > 4096L * 4096L) return NavMeshBuildStatus::TooLarge;

    // From here to the rcFree calls there must be no early return; failures are carried in ok and
    // status so that all five objects are released in one place.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        // Marks triangles that face up and are no steeper than the slope limit. The others keep
        // area 0 but are still rasterised, so walls and steep faces block the way.
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, triangles.data(), nt,
                                areas.data());
        ok = rcRasterizeTriangles(&ctx, v.data(), nv, triangles.data(), areas.data(), nt, *solid,
                                  cfg.walkableClimb);
    }
    if (ok) {
        // This filter makes low obstacles walkable again, so it must come before the two that
        // remove ledges and low ceilings, or it could undo their work.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        // Each stage reads what the one before produced, and the chain stops at the first failure.
        // Eroding by the agent's radius lets later queries treat the agent as a point.
        ok =
            rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
            rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
            rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
            rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
            rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
            rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    NavMeshBuildStatus status = ok ? NavMeshBuildStatus::Built : NavMeshBuildStatus::RecastFailed;
    // Told apart here because Detour refuses empty input, which would otherwise show up as
    // DetourFailed.
    if (ok && pmesh->npolys == 0) status = NavMeshBuildStatus::NoWalkableArea;
    if (status == NavMeshBuildStatus::Built) {
        for (int i = 0; i < pmesh->npolys; ++i) {
            // The flag is derived from the area, so it must be set before the area is cleared.
            // With area 0 throughout, all polygons share one cost entry of the filter.
            pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
            pmesh->areas[i] = 0;
        }
        dtNavMeshCreateParams p;
        std::memset(&p, 0, sizeof(p));
        p.verts = pmesh->verts;
        p.vertCount = pmesh->nverts;
        p.polys = pmesh->polys;
        p.polyAreas = pmesh->areas;
        p.polyFlags = pmesh->flags;
        p.polyCount = pmesh->npolys;
        p.nvp = pmesh->nvp;
        p.detailMeshes = dmesh->meshes;
        p.detailVerts = dmesh->verts;
        p.detailVertsCount = dmesh->nverts;
        p.detailTris = dmesh->tris;
        p.detailTriCount = dmesh->ntris;
        // World units here, not the cell counts held in cfg.
        p.walkableHeight = s.agentHeight;
        p.walkableRadius = s.agentRadius;
        p.walkableClimb = s.agentClimb;
        rcVcopy(p.bmin, pmesh->bmin);
        rcVcopy(p.bmax, pmesh->bmax);
        p.cs = cfg.cs;
        p.ch = cfg.ch;
        p.buildBvTree = true;
        if (!dtCreateNavMeshData(&p, &navData, &navDataSize)) status = NavMeshBuildStatus::DetourFailed;
    }
    // Read now, since pmesh is freed below.
    const int polys = status == NavMeshBuildStatus::Built ? pmesh->npolys : 0;
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    if (status != NavMeshBuildStatus::Built) return status;

    impl_->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds. If init fails the buffer is
    // still ours to free; after that, freeing the mesh releases it too.
    if (dtStatusFailed(impl_->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        impl_->Free();
        return NavMeshBuildStatus::DetourFailed;
    }
    impl_->query = dtAllocNavMeshQuery();
    // 4096 is the size of the search node pool. A search that runs out of nodes ends with the best
    // path so far, which CalculatePath reports as partial.
    if (dtStatusFailed(impl_->query->init(impl_->mesh, 4096))) {
        impl_->Free();
        return NavMeshBuildStatus::DetourFailed;
    }
    impl_->polys = polys;
    return NavMeshBuildStatus::Built;
}

bool NavMeshWorld::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                                  int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that a NaN distance is refused as well; 0 is allowed.
    if (!HasMesh() || !(maxDistance >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z))
        return false;
    const float d = std::min(maxDistance, 1e5f);
    const dtQueryFilter f = FilterFor(areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    if (!impl_->Nearest(point, d, d, f, ref, nearest)) return false;
    const Vector3 p{nearest[0], nearest[1], nearest[2]};
    // With d = 2, a point off by 1.5 on each axis lies inside the box but about 2.6 away, so it is
    // refused.
    const float dist = Vector3::Distance(p, point);
    // The search box is wider than the sphere callers ask for.
    if (dist > d) return false;
    hit.position = p;
    // Always straight up, even on a slope.
    hit.normal = Vector3::Up();
    hit.distance = dist;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

// Finds a corridor of polygons, then pulls it tight into corner points. A partial path also
// returns true, so callers that must arrive have to check the status. On false the path is empty
// and invalid.
bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                 NavMeshPath& path) const {
    path.ClearCorners();
    if (!HasMesh()) return false;
    const dtQueryFilter f = FilterFor(areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (!impl_->Nearest(source, kPathSearchHorizontal, kPathSearchVertical, f, startRef, start) ||
        !impl_->Nearest(target, kPathSearchHorizontal, kPathSearchVertical, f, endRef, end))
        return false;
    std::vector<dtPolyRef>& polys = impl_->polyScratch;
    int npolys = 0;
    const dtStatus st =
        impl_->query->findPath(startRef, endRef, start, end, &f, polys.data(), &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // Covers an unreachable target as well as a search cut short by the node pool or the polygon
    // buffer.
    bool partial = polys[npolys - 1] != endRef;
    if (partial) {
        // The closest reachable point stands in for the target.
        bool over = false;
        impl_->query->closestPointOnPoly(polys[npolys - 1], end, end, &over);
    }
    std::vector<float>& straight = impl_->straightScratch;
    int nstraight = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(start, end, polys.data(), npolys, straight.data(),
                                                      nullptr, nullptr, &nstraight, kMaxPathPolys)) ||
        nstraight == 0)
        return false;
    for (int i = 0; i < nstraight; ++i)
        path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshWorld::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                           int areaMask) const {
    // Without a mesh, or with a source off it, the ray counts as blocked on the spot: the result
    // is true with distance 0, while hit.hit stays false.
    hit = NavMeshHit{};
    if (!HasMesh()) {
        hit.position = source;
        hit.distance = 0.0f;
        return true;
    }
    const dtQueryFilter f = FilterFor(areaMask);
    dtPolyRef startRef = 0;
    float start[3];
    if (!impl_->Nearest(source, kPathSearchHorizontal, kPathSearchVertical, f, startRef, start)) {
        // Off the mesh: blocked where it stands.
        hit.position = source;
        hit.distance = 0.0f;
        return true;
    }
    const float end[3] = {target.x, target.y, target.z};
    float t = 0.0f;
    float normal[3] = {0, 0, 0};
    std::vector<dtPolyRef>& visited = impl_->polyScratch;
    int nvisited = 0;
    if (dtStatusFailed(impl_->query->raycast(startRef, start, end, &f, &t, normal, visited.data(), &nvisited,
                                             kMaxPathPolys)))
        return true;
    const Vector3 s{start[0], start[1], start[2]};
    // Detour gives t as a fraction of the way, or a huge value when the end is reached. From x = 0
    // towards x = 10, t = 0.4 stops the ray at x = 4.
    const bool blocked = t <= 1.0f;
    Vector3 p = blocked ? s + (target - s) * t : target;
    // The ray is traced in the ground plane only, so the height is looked up on the last polygon
    // visited. If that lookup fails, p keeps its height from the straight line.
    if (nvisited > 0) {
        float h = p.y;
        const float pp[3] = {p.x, p.y, p.z};
        if (dtStatusSucceed(impl_->query->getPolyHeight(visited[nvisited - 1], pp, &h))) p.y = h;
    }
    hit.position = p;
    hit.normal = {normal[0], normal[1], normal[2]};
    // Measured from the start point snapped to the mesh, not from source.
    hit.distance = Vector3::Distance(s, p);
    hit.mask = 1;
    hit.hit = blocked;
    return blocked;
}

}  // namespace platform
