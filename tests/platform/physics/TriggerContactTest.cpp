#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace platform::testing {
namespace {

// Counts the trigger contacts its object receives and the fixed steps that ran.
class ContactCounter : public Component {
  public:
    int enters = 0, stays = 0, exits = 0, fixedSteps = 0;
    std::string lastOtherTag;
    void OnTriggerEnter(Collider* other) override { ++enters, lastOtherTag = other->gameObject()->tag(); }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider*) override { ++exits; }

  protected:
    void FixedUpdate() override { ++fixedSteps; }
};

class TriggerContacts : public PhysicsTest {
  protected:
    TriggerContacts() {
        zone->gameObject()->SetTag("Zone");
        zoneCounter = zone->gameObject()->AddComponent<ContactCounter>();
        visitorCounter = visitor->gameObject()->AddComponent<ContactCounter>();
    }
    // Steps frames until at least n more fixed steps have run.
    void FixedSteps(int n) {
        const int target = visitorCounter->fixedSteps + n;
        rt.RunUntil([&] { return visitorCounter->fixedSteps >= target; });
    }
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    SphereCollider* visitor = Sphere("Visitor", {10, 0, 0}, 0.5f);
    ContactCounter* zoneCounter = nullptr;
    ContactCounter* visitorCounter = nullptr;
};

TEST_F(TriggerContacts, EnterOnceStayEachFixedStepExitOnce) {
    FixedSteps(3);
    EXPECT_EQ(visitorCounter->enters, 0);
    visitor->transform()->SetPosition({0.5f, 0, 0});
    FixedSteps(1);
    EXPECT_EQ(visitorCounter->enters, 1);
    EXPECT_EQ(visitorCounter->lastOtherTag, "Zone");
    EXPECT_EQ(zoneCounter->enters, 1);
    EXPECT_EQ(visitorCounter->stays, 0);
    FixedSteps(5);
    EXPECT_EQ(visitorCounter->enters, 1);
    EXPECT_EQ(visitorCounter->stays, 5);
    EXPECT_EQ(zoneCounter->stays, 5);
    visitor->transform()->SetPosition({10, 0, 0});
    FixedSteps(3);
    EXPECT_EQ(visitorCounter->exits, 1);
    EXPECT_EQ(zoneCounter->exits, 1);
    EXPECT_EQ(visitorCounter->stays, 5);
}

TEST_F(TriggerContacts, EndsWithOneExitHoweverTheTriggerGoesAway) {
    enum class End { Deactivate, Destroy, DisableCollider, DeactivateParent };
    for (End end : {End::Deactivate, End::Destroy, End::DisableCollider, End::DeactivateParent}) {
        SCOPED_TRACE(static_cast<int>(end));
        GameObject* parent = GameObject::Create("Parent");
        BoxCollider* t = Box("Zone2", {20, 0, 0}, {2, 2, 2}, 0, true);
        t->transform()->SetParent(parent->transform());
        visitor->transform()->SetPosition({20, 0, 0});
        visitorCounter->enters = visitorCounter->exits = visitorCounter->stays = 0;
        FixedSteps(2);
        ASSERT_EQ(visitorCounter->enters, 1);
        switch (end) {
            case End::Deactivate:
                t->gameObject()->SetActive(false);
                break;
            case End::Destroy:
                Destroy(t->gameObject());
                break;
            case End::DisableCollider:
                t->SetEnabled(false);
                break;
            case End::DeactivateParent:
                parent->SetActive(false);
                break;
        }
        FixedSteps(3);
        EXPECT_EQ(visitorCounter->exits, 1);
        EXPECT_EQ(visitorCounter->enters, 1);
        const int stays = visitorCounter->stays;
        FixedSteps(2);
        EXPECT_EQ(visitorCounter->stays, stays);
        Destroy(parent);
        visitor->transform()->SetPosition({10, 0, 0});
        FixedSteps(1);
    }
}

TEST_F(TriggerContacts, InactiveSideGetsNothingAndNoneRunWhileTimeIsFrozen) {
    visitor->transform()->SetPosition({0.5f, 0, 0});
    FixedSteps(1);
    zone->gameObject()->SetActive(false);
    EXPECT_EQ(zoneCounter->exits, 0);  // its own object is inactive: no steps
    EXPECT_EQ(visitorCounter->exits, 1);
    zone->gameObject()->SetActive(true);
    Time::SetTimeScale(0.0f);
    rt.Run(5);
    EXPECT_EQ(visitorCounter->enters, 1);
    Time::SetTimeScale(1.0f);
    FixedSteps(1);
    EXPECT_EQ(visitorCounter->enters, 2);
}

// Two triggers that touch each other both find the pair: it is still one contact, and several pairs that
// start in one step enter in the order of their colliders.
class EnterLog : public Component {
  public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider* other) override {
        log->push_back(gameObject()->name() + "<" + other->gameObject()->name());
    }
};

TEST_F(TriggerContacts, TriggersTouchingEachOtherMakeOneContactAndPairsEnterInColliderOrder) {
    BoxCollider* second = Box("Second", {1.5f, 0, 0}, {2, 2, 2}, 0, true);
    auto* secondCounter = second->gameObject()->AddComponent<ContactCounter>();
    std::vector<std::string> log;
    for (Collider* c : std::initializer_list<Collider*>{zone, second, visitor}) {
        c->gameObject()->AddComponent<EnterLog>()->log = &log;
    }
    visitor->transform()->SetPosition({0.8f, 0, 0});  // inside both zones
    FixedSteps(1);
    EXPECT_EQ(zoneCounter->enters, 2);    // the visitor and the second zone
    EXPECT_EQ(secondCounter->enters, 2);  // the visitor and the first zone
    EXPECT_EQ(visitorCounter->enters, 2);
    // Pairs by the creation of their colliders: (zone, visitor), (zone, second), (visitor, second).
    EXPECT_EQ(log, (std::vector<std::string>{"Zone<Visitor", "Visitor<Zone", "Zone<Second", "Second<Zone",
                                             "Visitor<Second", "Second<Visitor"}));
    FixedSteps(3);
    EXPECT_EQ(zoneCounter->stays, 6);
    EXPECT_EQ(secondCounter->stays, 6);
    EXPECT_EQ(zoneCounter->enters, 2);
}

// A handler that switches the trigger off ends the contact; the pair gets no later stay.
class SwitchOffOnEnter : public Component {
  public:
    void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
};

TEST_F(TriggerContacts, HandlerDeactivatingTheTriggerGetsAnExit) {
    visitor->gameObject()->AddComponent<SwitchOffOnEnter>();
    visitor->transform()->SetPosition({0.5f, 0, 0});
    FixedSteps(3);
    EXPECT_EQ(visitorCounter->enters, 1);
    EXPECT_EQ(visitorCounter->exits, 1);
    EXPECT_EQ(visitorCounter->stays, 0);
}

// Makes the run's first tween when something enters: the tween manager joins the frame systems while the
// physics world is still raising contacts from the systems' fixed-step walk.
class TweensOnEnter : public Component {
  public:
    TweenHandle tween;
    void OnTriggerEnter(Collider*) override { tween = Tween::MoveLocalY(transform(), 1.0f, 0.5f); }
};

TEST_F(TriggerContacts, AnEnterHandlerMayMakeTheFirstTweenOfTheRun) {
    auto* tweener = visitor->gameObject()->AddComponent<TweensOnEnter>();
    rt.AddSystem(std::make_unique<FrameSystem>());  // walked after the physics world, as audio and UI are
    FixedSteps(1);
    visitor->transform()->SetPosition({0.5f, 0, 0});
    FixedSteps(1);
    ASSERT_TRUE(tweener->tween.IsActive());
    rt.Run(40);
    EXPECT_FALSE(tweener->tween.IsActive());
    EXPECT_NEAR(visitor->transform()->localPosition().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace platform::testing
