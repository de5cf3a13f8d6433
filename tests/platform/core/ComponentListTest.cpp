// Searches of a type that keeps a component list give what the walk over every object gives, in the same
// order, whatever happened to the objects in between.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ComponentLists.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {

// Two interfaces with the same shape but separate types, so a search by interface can be compared
// between a listed type and an unlisted one as well as a search by class.
class IKeptProbe {
  public:
    virtual ~IKeptProbe() = default;
    virtual int Id() const = 0;
};
class IPlainProbe {
  public:
    virtual ~IPlainProbe() = default;
    virtual int Id() const = 0;
};
// The same component twice: one kept in a list, one searched by walking.
class KeptProbe : public Component, public IKeptProbe {
  public:
    explicit KeptProbe(int id) : id_(id) {}
    int Id() const override { return id_; }

  private:
    int id_;
};
class PlainProbe : public Component, public IPlainProbe {
  public:
    explicit PlainProbe(int id) : id_(id) {}
    int Id() const override { return id_; }

  private:
    int id_;
};
// Kept, but first searched for once objects exist.
class LateProbe : public Component {};

}  // namespace platform::testing

// Registered at global scope with full names. PlainProbe and IPlainProbe are not registered: their
// searches are the reference, and listing them would leave the lists compared with themselves.
ZOV_KEEP_COMPONENT_LIST(platform::testing::KeptProbe);
ZOV_KEEP_COMPONENT_LIST(platform::testing::IKeptProbe);
ZOV_KEEP_COMPONENT_LIST(platform::testing::LateProbe);

namespace platform::testing {
namespace {

class ComponentLists : public RuntimeTest {
  protected:
    // A probe of each kind with the same id, side by side.
    void AddProbes(GameObject* go, int id) {
        // Both probes go on in one call. Adding just one would make the id sequences differ even
        // when the lists are right.
        go->AddComponent<KeptProbe>(id);
        go->AddComponent<PlainProbe>(id);
    }
    template <class T>
    static std::vector<int> Ids(const std::vector<T*>& found) {
        // Ids are compared rather than pointers, since the kept and the plain probe of a pair are
        // different components that share only the id. Equal vectors mean equal order too, not
        // just the same set.
        std::vector<int> ids;
        for (const T* t : found) ids.push_back(t->Id());
        return ids;
    }
    // Every search, both ways, agrees.
    void ExpectSameSearches(const std::string& when) {
        SCOPED_TRACE(when);
        for (const bool inactive : {false, true}) {
            SCOPED_TRACE(inactive ? "inactive included" : "active only");
            EXPECT_EQ(Ids(FindObjectsOfType<KeptProbe>(inactive)),
                      Ids(FindObjectsOfType<PlainProbe>(inactive)));
            EXPECT_EQ(Ids(FindObjectsOfType<IKeptProbe>(inactive)),
                      Ids(FindObjectsOfType<IPlainProbe>(inactive)));
            const KeptProbe* kept = FindObjectOfType<KeptProbe>(inactive);
            const PlainProbe* plain = FindObjectOfType<PlainProbe>(inactive);
            // The ASSERT leaves this helper when just one search found something, so neither
            // pointer is read through while null. It ends only this call; the calling test goes on
            // with its next change.
            ASSERT_EQ(kept == nullptr, plain == nullptr);
            if (kept) {
                EXPECT_EQ(kept->Id(), plain->Id());
            }
        }
        for (const auto& go : rt.Objects()) {
            EXPECT_EQ(Ids(go->GetComponents<KeptProbe>()), Ids(go->GetComponents<PlainProbe>()))
                << go->name();
            const IKeptProbe* kept = go->GetComponent<IKeptProbe>();
            const IPlainProbe* plain = go->GetComponent<IPlainProbe>();
            ASSERT_EQ(kept == nullptr, plain == nullptr) << go->name();
            if (kept) {
                EXPECT_EQ(kept->Id(), plain->Id()) << go->name();
            }
            // Asks every component, the PlainProbes included, so Is has to give false as well as
            // true in agreement with dynamic_cast.
            for (const auto& c : go->Components())
                EXPECT_EQ(c->Is<IKeptProbe>(), dynamic_cast<IKeptProbe*>(c.get()) != nullptr) << go->name();
        }
    }
};

TEST_F(ComponentLists, SearchesFollowCreationAndComponentOrderThroughEveryChange) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    AddProbes(b, 1);
    AddProbes(c, 2);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Declared outside the table because the lambdas capture by reference and the object is made
    // only when its step is applied.
    GameObject* child = nullptr;
    // The changes build on each other, so their order matters. Objects count in creation order,
    // then components in the order added: B and C start as 1, 2; giving A a probe makes 3, 1, 2; a
    // second one on B makes 3, 1, 4, 2. With B off, the active search gives 3, 2.
    const Change changes[] = {
        {"made", [] {}},
        {"an older object gets one", [&] { AddProbes(a, 3); }},
        {"an object gets a second one", [&] { AddProbes(b, 4); }},
        {"an object deactivated", [&] { b->SetActive(false); }},
        {"a child under an inactive parent",
         [&] {
             child = GameObject::Create("Child");
             child->transform()->SetParent(b->transform());
             AddProbes(child, 5);
         }},
        {"reactivated", [&] { b->SetActive(true); }},
        {"a component going this frame",
         [&] {
             // The components stay until the frame ends, so the searches are compared once in this
             // state and again after the Step.
             Destroy(a->GetComponent<KeptProbe>());
             Destroy(a->GetComponent<PlainProbe>());
         }},
        {"after the frame", [&] { rt.Step(); }},
        {"an object going this frame", [&] { Destroy(c); }},
        {"after that frame", [&] { rt.Step(); }},
        {"a new object", [&] { AddProbes(GameObject::Create("D"), 6); }},
        {"the rest destroyed",
         [&] {
             // Destroy leaves the object in place until the Step, so rt.Objects() can be walked
             // here while its objects are being marked.
             for (const auto& go : rt.Objects()) Destroy(go.get());
             rt.Step();
         }},
    };
    for (const Change& change : changes) {
        change.apply();
        ExpectSameSearches(change.what);
    }
}

TEST_F(ComponentLists, ATypeFirstSearchedForLateFindsWhatExistedBefore) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    auto* older = second->AddComponent<LateProbe>();
    // First is switched off before it gets its component, so this LateProbe has not been created
    // when the searches below run.
    first->SetActive(false);
    auto* inactive = first->AddComponent<LateProbe>();
    EXPECT_EQ(FindObjectOfType<LateProbe>(), older);
    // First was created before Second, so its probe wins although it was added later: the order
    // follows the objects, not the AddComponent calls.
    EXPECT_EQ(FindObjectOfType<LateProbe>(true), inactive);
    EXPECT_EQ(second->GetComponent<LateProbe>(), older);
    auto* newer = GameObject::Create("Third")->AddComponent<LateProbe>();
    // The list was already in use when newer was added, so this also covers keeping it up to date
    // after the first search.
    EXPECT_EQ(FindObjectsOfType<LateProbe>(true), (std::vector<LateProbe*>{inactive, older, newer}));
}

}  // namespace
}  // namespace platform::testing
