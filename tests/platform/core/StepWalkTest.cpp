// Which components the frame's step walks reach, in which order, and what a step may change under a walk.

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/core/Time.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

// Runs a hook from its Update (once, on the frame it is armed for).
class Hook : public Component {
  public:
    std::function<void()> onUpdate;
    std::function<void()> onLate;
    void Update() override {
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void LateUpdate() override {
        if (auto f = std::exchange(onLate, nullptr)) f();
    }
};

// Overrides in every access a type may give its steps, and through a base that overrides them.
class PrivateSteps : public Component {
  public:
    explicit PrivateSteps(std::vector<std::string>* journal) : journal_(journal) {}

  private:
    void FixedUpdate() override { journal_->push_back("p.FixedUpdate"); }
    void Update() override { journal_->push_back("p.Update"); }
    void LateUpdate() override { journal_->push_back("p.LateUpdate"); }
    std::vector<std::string>* journal_;
};
class ProtectedUpdate : public Component {
  public:
    explicit ProtectedUpdate(std::vector<std::string>* journal) : journal_(journal) {}

  protected:
    void Update() override { journal_->push_back(label + ".Update"); }
    std::vector<std::string>* journal_;

  public:
    std::string label = "q";
};
class DerivedUpdate final : public ProtectedUpdate {
  public:
    explicit DerivedUpdate(std::vector<std::string>* journal) : ProtectedUpdate(journal) { label = "d"; }
};
// Overloads the name: cannot be told apart from an override, so it is walked.
class OverloadedUpdate : public Component {
  public:
    explicit OverloadedUpdate(std::vector<std::string>* journal) : journal_(journal) {}
    void Update() override { journal_->push_back("o.Update"); }
    void Update(int) {}

  private:
    std::vector<std::string>* journal_;
};
class NoSteps : public Component {};

std::vector<std::string> Steps(const std::vector<std::string>& journal) {
    std::vector<std::string> out;
    for (const auto& e : journal)
        if (e.ends_with(".Update") || e.ends_with(".LateUpdate") || e.ends_with(".FixedUpdate"))
            out.push_back(e);
    return out;
}

TEST_F(RuntimeTest, StepWalkFollowsObjectCreationThenComponentOrder) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    b->AddComponent<Recorder>(&journal, "b1");
    a->AddComponent<NoSteps>();
    a->AddComponent<Recorder>(&journal, "a1");
    b->AddComponent<Recorder>(&journal, "b2");
    a->AddComponent<Recorder>(&journal, "a2");
    // A child made later walks after both, whatever its place in the tree.
    auto* c = GameObject::Create("C");
    c->transform()->SetParent(a->transform());
    c->AddComponent<Recorder>(&journal, "c");
    rt.Step();
    journal.clear();
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.Update", "a2.Update", "b1.Update", "b2.Update",
                                                 "c.Update", "a1.LateUpdate", "a2.LateUpdate",
                                                 "b1.LateUpdate", "b2.LateUpdate", "c.LateUpdate"}));
}

TEST_F(RuntimeTest, StepsOverriddenInAnyAccessOrThroughABaseAreWalked) {
    auto* go = GameObject::Create("X");
    go->AddComponent<PrivateSteps>(&journal);
    go->AddComponent<ProtectedUpdate>(&journal);
    go->AddComponent<DerivedUpdate>(&journal);
    go->AddComponent<OverloadedUpdate>(&journal);
    go->AddComponent<NoSteps>();
    Time::SetTimeScale(1.0);
    // 0.02 s fixed steps at 60 frames a second: by the third frame one has run.
    rt.Run(3);
    const auto steps = Steps(journal);
    for (const char* expected :
         {"p.FixedUpdate", "p.Update", "p.LateUpdate", "q.Update", "d.Update", "o.Update"})
        EXPECT_NE(std::find(steps.begin(), steps.end(), expected), steps.end()) << expected;
}

TEST_F(RuntimeTest, ChangesMadeByAStepApplyToTheRestOfTheWalk) {
    // Each case arms the first component's Update to act on the second (or on a new one); the journal of
    // the next two frames' steps must read as listed.
    struct Case {
        const char* name;
        std::function<void(GameObject* first, GameObject* second, Component* target,
                           std::vector<std::string>* log)>
            act;
        std::vector<std::string> frame;  // steps of the frame the hook ran in
        std::vector<std::string> next;   // steps of the frame after
    };
    const std::vector<Case> cases = {
        {"disabled", [](GameObject*, GameObject*, Component* t, auto*) { t->SetEnabled(false); }, {}, {}},
        {"disabled and enabled again",
         [](GameObject*, GameObject*, Component* t, auto*) {
             t->SetEnabled(false);
             t->SetEnabled(true);
         },
         {"t.Update", "t.LateUpdate"},
         {"t.Update", "t.LateUpdate"}},
        {"component destroyed", [](GameObject*, GameObject*, Component* t, auto*) { Destroy(t); }, {}, {}},
        // The object's destroy is deferred: its components finish the step under way, no later one.
        {"object destroyed",
         [](GameObject*, GameObject* s, Component*, auto*) { Destroy(s); },
         {"t.Update"},
         {}},
        {"object deactivated",
         [](GameObject*, GameObject* s, Component*, auto*) { s->SetActive(false); },
         {},
         {}},
        {"parent deactivated",
         [](GameObject* f, GameObject* s, Component*, auto*) {
             s->transform()->SetParent(f->transform());
             f->SetActive(false);
         },
         {},
         {}},
        // A component added during the walk starts next frame, before its first Update.
        {"component added",
         [](GameObject*, GameObject* s, Component*, std::vector<std::string>* log) {
             s->AddComponent<Recorder>(log, "n");
         },
         {"t.Update", "t.LateUpdate"},
         {"t.Update", "n.Update", "t.LateUpdate", "n.LateUpdate"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::vector<std::string> log;
        auto* first = GameObject::Create("First");
        auto* hook = first->AddComponent<Hook>();
        auto* second = GameObject::Create("Second");
        auto* target = second->AddComponent<Recorder>(&log, "t");
        const Handle<GameObject> handles[] = {Handle<GameObject>(first), Handle<GameObject>(second)};
        rt.Step();
        log.clear();
        hook->onUpdate = [&, first, second, target] { tc.act(first, second, target, &log); };
        rt.Step();
        EXPECT_EQ(Steps(log), tc.frame);
        log.clear();
        rt.Step();
        EXPECT_EQ(Steps(log), tc.next);
        const auto started = std::find(log.begin(), log.end(), "n.Start");
        EXPECT_LE(started, std::find(log.begin(), log.end(), "n.Update"));
        for (const Handle<GameObject>& h : handles)
            if (GameObject* go = h.Get()) Destroy(go);
        rt.Step();
    }
}

TEST_F(RuntimeTest, ReactivatedAndSurvivingComponentsKeepTheirSteps) {
    std::vector<GameObject*> objects;
    std::vector<Component*> recorders;
    for (const char* n : {"a", "b", "c", "d"}) {
        objects.push_back(GameObject::Create(n));
        recorders.push_back(objects.back()->AddComponent<Recorder>(&journal, n));
    }
    rt.Step();
    // Freed from the middle, the rest keep their order; one deactivated and back is walked again.
    Destroy(objects[1]);
    Destroy(recorders[2]);
    objects[3]->SetActive(false);
    rt.Step();
    objects[3]->SetActive(true);
    journal.clear();
    rt.Step();
    EXPECT_EQ(Steps(journal),
              (std::vector<std::string>{"a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
}

}  // namespace
}  // namespace platform::testing
