#include "bench/GeneratedTown.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "platform/content/Json.h"

namespace bench {

namespace {

namespace fs = std::filesystem;
using platform::Json;

// Half the side of the generated world: room for four rows of eight houses and one more row.
constexpr float kHalfSide = 60.0f;
constexpr int kColumns = 8;
constexpr float kColumnSpacing = 14.0f;  // a house is twelve units wide
constexpr float kFirstRowZ = 14.0f;      // the shipped town's rows
constexpr float kRowSpacing = 16.0f;     // a house is seven deep, and a walk between the rows
// Columns from the middle of the belt outwards, so small towns sit around the belt like the shipped one.
constexpr int kColumnOrder[kColumns] = {3, 4, 2, 5, 1, 6, 0, 7};
constexpr int kFirstHouseId = 300;

Json Vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

Json* Child(Json& parent, const std::string& name) {
    for (Json& c : parent["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// A root object of the scene by name, or null.
Json* FindRoot(Json& scene, const std::string& name) {
    for (Json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// The same, one the town cannot do without.
Json* Root(Json& scene, const std::string& name) {
    if (Json* found = FindRoot(scene, name)) return found;
    throw std::runtime_error("the town scene has no '" + name + "'");
}

// The houses, their collect zones (when the scene has them beside the houses) and the world manager's list
// for `houses` houses.
void PlaceHouses(Json& scene, int houses) {
    Json& houseRoot = *Root(scene, "Houses");
    Json& world = *Root(scene, "World");
    Json* zones = FindRoot(scene, "Tutorial Zones");
    Json zoneTemplate;
    Json keptZones = Json::array();
    if (zones) {
        // The belt's zones stay; the houses' go with the shipped houses.
        for (const Json& z : (*zones)["children"]) {
            if (z.value("name", "").rfind("Collect Money Zone", 0) != 0)
                keptZones.push_back(z);
            else if (zoneTemplate.is_null())
                zoneTemplate = z;
        }
    }
    Json placed = Json::array();
    Json refs = Json::array();
    for (int i = 0; i < houses; ++i) {
        const int pair = i / 2;
        const bool north = i % 2 == 0;
        const float x = (static_cast<float>(kColumnOrder[pair % kColumns]) - 3.5f) * kColumnSpacing;
        const float z =
            (kFirstRowZ + kRowSpacing * static_cast<float>(pair / kColumns)) * (north ? 1.0f : -1.0f);
        const std::string number = std::to_string(i + 1);
        placed.push_back(
            {{"template", "Prefabs/House"},
             {"id", kFirstHouseId + i},
             {"name", "House " + number},
             {"transform", {{"position", Vec(x, 0, z)}, {"rotation", Vec(0, north ? 0.0f : 180.0f, 0)}}}});
        refs.push_back({{"ref", kFirstHouseId + i}});
        if (!zoneTemplate.is_null()) {
            // In front of the house, toward the belt, as in the shipped town.
            Json zone = zoneTemplate;
            zone["name"] = "Collect Money Zone " + number;
            zone["transform"]["position"] = Vec(x, 0, z + (north ? -3.0f : 3.0f));
            keptZones.push_back(zone);
        }
    }
    houseRoot["children"] = placed;
    if (zones) (*zones)["children"] = keptZones;
    for (Json& c : world["components"])
        if (c.value("type", "") == "WorldManagerVXT") {
            c["fields"]["houses"] = refs;
            c["fields"]["botHouseNumb"] = houses - 1;
        }
}

// The floor and the walls around the larger world.
void Enlarge(Json& scene) {
    const float side = 2.0f * kHalfSide;
    (*Root(scene, "Ground"))["transform"]["scale"] = Vec(side / 10.0f, 1, side / 10.0f);  // a 10 x 10 plane
    for (Json& c : (*Root(scene, "Ground Collider"))["components"])
        if (c.value("type", "") == "BoxCollider") c["fields"]["size"] = Vec(side, 1, side);
    Json& walls = *Root(scene, "Walls");
    const struct {
        const char* name;
        float x, z, sx, sz;
    } kWalls[] = {{"North Wall", 0, kHalfSide, side, 1},
                  {"South Wall", 0, -kHalfSide, side, 1},
                  {"East Wall", kHalfSide, 0, 1, side},
                  {"West Wall", -kHalfSide, 0, 1, side}};
    for (const auto& w : kWalls) {
        Json* wall = Child(walls, w.name);
        if (!wall) throw std::runtime_error(std::string("the town scene has no '") + w.name + "'");
        (*wall)["transform"]["position"] = Vec(w.x, 1.5f, w.z);
        (*wall)["transform"]["scale"] = Vec(w.sx, 3, w.sz);
    }
}

}  // namespace

GeneratedTown::GeneratedTown(int rivals) {
    if (rivals < 0 || rivals > kMaxRivals) throw std::invalid_argument("rival count out of range");
    const fs::path content = ZOV_CONTENT_DIR;
    root_ = fs::temp_directory_path() /
            ("zov-bench-town-" + std::to_string(getpid()) + "-" + std::to_string(rivals));
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    for (const auto& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(content / "scenes"))
        if (entry.path().filename() != "world_town.json")
            fs::create_symlink(entry.path(), root_ / "scenes" / entry.path().filename());

    std::ifstream in(content / "scenes" / "world_town.json");
    Json scene = Json::parse(in);
    Enlarge(scene);
    PlaceHouses(scene, rivals + 1);
    std::ofstream(root_ / "scenes" / "world_town.json") << scene.dump(1);
}

GeneratedTown::~GeneratedTown() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

}  // namespace bench
