#pragma once
// Types registered for the content tests (ContentTestTypes.cpp) and a runtime whose content root is the
// fixture folder next to this file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/Content.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {

struct TestWeapon : ScriptableObject {
    int damage = 0;
    std::string label;
    std::vector<std::string> tags;
    std::shared_ptr<TestWeapon> spare;
};

struct TestArmour : ScriptableObject {
    float weight = 0.0f;
    std::vector<std::shared_ptr<TestWeapon>> rack;
};

// Shared assets named by path.
struct TestPoster : ScriptableObject {
    std::shared_ptr<Sprite> picture;
    std::vector<std::shared_ptr<Sprite>> gallery;
    std::shared_ptr<Material> paint;
    std::shared_ptr<AudioClip> sound;
};

// A shelf holds its books; each book names its shelf back, weakly.
struct TestShelf;
struct TestBook : ScriptableObject {
    std::weak_ptr<TestShelf> shelf;
};
struct TestShelf : ScriptableObject {
    std::vector<std::shared_ptr<TestBook>> books;
};

struct TestRange {
    float low = 0.0f;
    float high = 0.0f;
    Handle<Transform> marker;
};

enum class TestMode { Idle = 0, Walk = 1, Run = 2 };

// Written to by TestPointer's steps while a test runs.
extern std::vector<std::string>* gContentJournal;

class TestPointer : public RegisteredComponent<TestPointer> {
  public:
    bool flag = false;
    int count = 0;
    float speed = 1.5f;  // left out of most fixtures: the default must survive
    double precise = 0.0;
    std::string label;
    Vector2 size;
    Vector3 offset;
    Vector4 extra;
    Quaternion turn;
    Color tint;
    TestMode mode = TestMode::Idle;
    TestRange range;
    std::vector<int> steps;
    std::vector<TestRange> ranges;
    Handle<TestPointer> sibling;
    Handle<GameObject> other;
    Handle<Transform> anchor;
    std::vector<Handle<Transform>> points;
    std::shared_ptr<TestWeapon> weapon;
    std::shared_ptr<Prefab> spawn;
    int unregistered = 0;  // not a stored field: never copied

    // Whether the sibling reference was already set when the creation step ran.
    bool siblingSetAtAwake = false;

  protected:
    void Awake() override {
        siblingSetAtAwake = static_cast<bool>(sibling);
        Note("Awake");
    }
    void Start() override { Note("Start"); }

  private:
    void Note(const char* step) {
        if (gContentJournal) gContentJournal->push_back(label + "." + step);
    }
};

// Not registered: objects carrying it cannot be cloned.
class TestUnregistered : public Component {};

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(ZOV_CONTENT_DIR).parent_path() / "tests/platform/content/fixtures";
}

class ContentTest : public RuntimeTest {
  protected:
    ContentTest() {
        Resources::SetContentRoot(FixtureRoot());
        gContentJournal = &journal;
    }
    ~ContentTest() override {
        gContentJournal = nullptr;
        Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }

    static TestPointer* PointerOn(GameObject* root, const char* childPath) {
        Transform* t = root ? root->transform()->Find(childPath) : nullptr;
        return t ? t->gameObject()->GetComponent<TestPointer>() : nullptr;
    }
};

}  // namespace platform::testing
