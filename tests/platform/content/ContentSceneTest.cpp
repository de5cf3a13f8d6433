/*
 * Loads scenes registered from content files and judges them by the objects found by name and by
 * the order of entries in the fixture's journal. An async load finishes when the runtime steps a
 * frame. The good scene must be fully linked before play begins, while the broken one must log
 * where it failed and leave no object and no journal entry.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/content/ContentFixture.h"

namespace platform::testing {
namespace {

// Gives journal.size() when the entry is absent, so a caller must check the result against the
// size before comparing positions.
size_t IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

TEST_F(ContentTest, ContentSceneLoadsAndRunsEveryCreationStepBeforeAnyStart) {
    EXPECT_EQ(RegisterContentScenes(), (std::vector<std::string>{"Broken", "World"}));
    // A handle, not a raw pointer: the load destroys this object, and the handle can still be
    // tested afterwards.
    const Handle<GameObject> old = GameObject::Create("FromBefore");
    auto op = SceneManager::LoadSceneAsync("World");
    EXPECT_FALSE(op->isDone());
    rt.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "World");
    EXPECT_FALSE(old);

    GameObject* managers = GameObject::Find("Managers");
    GameObject* marker = GameObject::Find("Marker");
    ASSERT_TRUE(managers && marker);
    EXPECT_EQ(managers->GetComponent<TestPointer>()->sibling.Get(), marker->GetComponent<TestPointer>());
    EXPECT_EQ(marker->GetComponent<TestPointer>()->sibling.Get(), managers->GetComponent<TestPointer>());
    EXPECT_TRUE(managers->transform()->Find("Child"));

    // Comparing the latest Awake with the earliest Start covers every pair of labels at once. With
    // Awakes at 0, 1, 2 and Starts at 3, 4, 5 the final check is 2 < 3.
    size_t lastAwake = 0;
    size_t firstStart = journal.size();
    for (const char* label : {"managers", "child", "marker"}) {
        const size_t awake = IndexOf(journal, std::string(label) + ".Awake");
        const size_t start = IndexOf(journal, std::string(label) + ".Start");
        ASSERT_LT(awake, journal.size()) << label;
        ASSERT_LT(start, journal.size()) << label;
        lastAwake = std::max(lastAwake, awake);
        firstStart = std::min(firstStart, start);
    }
    EXPECT_LT(lastAwake, firstStart);
}

TEST_F(ContentTest, BrokenContentSceneFailsNamingTheFileAndFieldAndBuildsNothing) {
    RegisterContentScenes();
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Broken");
    rt.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Contains("scenes/Broken.json"));
    EXPECT_TRUE(log.Contains("objects[1].components[0].fields.weapon"));
    EXPECT_TRUE(log.Contains("Datas/Missing"));
    EXPECT_FALSE(GameObject::Find("BrokenFirst"));
    EXPECT_TRUE(journal.empty());
    rt.Step();  // the frame goes on

    // The file vanishing between registration and load fails the same way.
    Resources::SetContentRoot(FixtureRoot() / "Datas");
    EXPECT_FALSE(SceneManager::LoadScene("World"));
}

}  // namespace
}  // namespace platform::testing
