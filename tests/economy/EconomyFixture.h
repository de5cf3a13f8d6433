#pragma once
// The economy tests' runtime: the framework fixture on the economy's own content (a ladder of eight workers,
// two lucky boxes, and worlds that each break one catalogue rule), with the data manager loaded on demand.

#include <filesystem>
#include <memory>
#include <string>

#include "economy/datas/ListWorkerDataVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace economy::testing {

inline std::filesystem::path EconomyTestContent() {
    return std::filesystem::path(ZOV_CONTENT_DIR).parent_path() / "tests" / "economy" / "fixtures";
}

class EconomyTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A new root also empties the record cache, so a test may change loaded records freely.
        platform::Resources::SetContentRoot(EconomyTestContent());
    }
    void TearDown() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }

    std::shared_ptr<ListWorkerDataVXT> List(const std::string& name) {
        auto list = platform::Resources::Load<ListWorkerDataVXT>("Datas/_List/" + name);
        EXPECT_NE(list, nullptr) << name;
        return list;
    }
    std::shared_ptr<WorkerDataVXT> Record(const std::string& id) {
        auto data = platform::Resources::Load<WorkerDataVXT>("Datas/Workers#" + id);
        EXPECT_NE(data, nullptr) << id;
        return data;
    }

    // The data manager with the fixture lists loaded and the given world selected.
    DataManagerVXT* StartData(const std::string& worldId) {
        platform::PlayerPrefs::SetString("selected_world_id", worldId);
        data = platform::GameObject::Create("DataManager")->AddComponent<DataManagerVXT>();
        EXPECT_TRUE(rt.RunUntil([this] { return data->IsLoaded(); }, 20));
        return data;
    }

    DataManagerVXT* data = nullptr;
};

}  // namespace economy::testing
