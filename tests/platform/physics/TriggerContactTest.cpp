#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

TEST_F(TriggerContacts, BoxPairsAreToldApartHoweverTheyAreTurned) {
    // The zone is the 2 x 2 x 2 box at the origin; a 1 x 1 x 1 box comes near it along x.
    struct Case {
        const char* what;
        Vector3 position;
        Quaternion rotation;
        bool touching;
    };
    const Quaternion none = Quaternion::Identity();
    // Turned 45 degrees about y, an edge points at the zone; then tipped about z, a corner does.
    const Quaternion edge = Quaternion::AngleAxis(45, Vector3::Up());
    const Quaternion corner = Quaternion::AngleAxis(35.26439f, Vector3::Forward()) * edge;
    const float edgeReach = 0.5f * std::sqrt(2.0f), cornerReach = 0.5f * std::sqrt(3.0f);
    const Case cases[] = {
        {"inside", {0.2f, 0.1f, 0}, Quaternion::AngleAxis(30, Vector3::Up()), true},
        {"faces 0.1 apart", {1.6f, 0, 0}, none, false},
        {"faces 0.1 into each other", {1.4f, 0, 0}, none, true},
        {"an edge 0.1 short", {1.1f + edgeReach, 0, 0}, edge, false},
        {"an edge 0.1 in", {0.9f + edgeReach, 0, 0}, edge, true},
        {"a corner 0.1 short", {1.1f + cornerReach, 0, 0}, corner, false},
        {"a corner 0.1 in", {0.9f + cornerReach, 0, 0}, corner, true},
        {"beyond the zone's corner", {1.6f, 1.6f, 1.6f}, none, false},
        {"over the zone's corner", {1.4f, 1.4f, 1.4f}, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* box = Box("Visitor box", {10, 10, 10}, {1, 1, 1});
        ContactCounter* counter = box->gameObject()->AddComponent<ContactCounter>();
        FixedSteps(1);
        box->transform()->SetPositionAndRotation(c.position, c.rotation);
        FixedSteps(2);
        EXPECT_EQ(counter->enters, c.touching ? 1 : 0);
        EXPECT_EQ(counter->stays, c.touching ? 1 : 0);
        Destroy(box->gameObject());
        FixedSteps(1);
    }
}

TEST_F(TriggerContacts, DeepShallowAndNearMissOverlapsAreToldApart) {
    // The zone's half size is 1 and the visitor's radius 0.5: centred (the shapes' centres coincide), deep,
    // over the face, and 0.1 clear of it.
    const std::pair<float, bool> cases[] = {{0.0f, true}, {0.9f, true}, {1.3f, true}, {1.6f, false}};
    for (const auto& [x, touching] : cases) {
        SCOPED_TRACE(x);
        const int enters = visitorCounter->enters, stays = visitorCounter->stays;
        visitor->transform()->SetPosition({x, 0, 0});
        FixedSteps(2);
        EXPECT_EQ(visitorCounter->enters - enters, touching ? 1 : 0);
        EXPECT_EQ(visitorCounter->stays - stays, touching ? 1 : 0);
        visitor->transform()->SetPosition({10, 0, 0});
        FixedSteps(1);
    }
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

// ---------------------------------------------------------------------------------------------------------
// Contacts follow what changes: a pair whose colliders never move keeps its contact from step to step, and
// every way a collider can move, arrive, change or go is seen on the next fixed step.

// Logs every contact its object receives as "enter A<B", "stay A<B" or "exit A<B".
class ContactLog : public Component {
  public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider* other) override { Note("enter", other); }
    void OnTriggerStay(Collider* other) override { Note("stay", other); }
    void OnTriggerExit(Collider* other) override { Note("exit", other); }

  private:
    void Note(const char* kind, Collider* other) {
        log->push_back(std::string(kind) + " " + gameObject()->name() + "<" + other->gameObject()->name());
    }
};

class ChangingContacts : public PhysicsTest {
  protected:
    ChangingContacts() { clock = GameObject::Create("Clock")->AddComponent<ContactCounter>(); }
    // Steps frames until at least n more fixed steps have run (counted on an object nothing touches).
    void Steps(int n) {
        const int target = clock->fixedSteps + n;
        rt.RunUntil([&] { return clock->fixedSteps >= target; });
    }
    ContactCounter* Count(Collider* c) { return c->gameObject()->AddComponent<ContactCounter>(); }
    ContactCounter* clock = nullptr;
};

TEST_F(ChangingContacts, TwoCollidersThatNeverMoveEnterOnceStayEveryStepAndExitOnceWhenOneGoes) {
    enum class End { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider, Teleport, NoTrigger };
    struct Case {
        End end;
        bool partnerIsTrigger;
        bool triggerGoes;  // the trigger side ends the contact, or its partner does
    };
    const Case cases[] = {
        {End::DisableCollider, false, true},  {End::DisableCollider, false, false},
        {End::DeactivateObject, false, true}, {End::DeactivateObject, true, false},
        {End::DestroyObject, false, false},   {End::DestroyObject, true, true},
        {End::DestroyCollider, false, true},  {End::DestroyCollider, true, false},
        {End::Teleport, false, true},         {End::Teleport, false, false},
        {End::Teleport, true, false},         {End::NoTrigger, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "end " << static_cast<int>(c.end) << ", partner trigger "
                                          << c.partnerIsTrigger << ", trigger goes " << c.triggerGoes);
        // Both placed before the first step and never moved: a pad on a floor.
        BoxCollider* pad = Box("Pad", {0, 0.5f, 0}, {2, 1, 2}, 0, true);
        BoxCollider* floor = Box("Floor", {0, 0, 0}, {10, 0.2f, 10}, 0, c.partnerIsTrigger);
        ContactCounter* padCount = Count(pad);
        ContactCounter* floorCount = Count(floor);
        const Handle<GameObject> padObject(pad->gameObject()), floorObject(floor->gameObject());
        Steps(1);
        EXPECT_EQ(padCount->enters, 1);
        EXPECT_EQ(floorCount->enters, 1);
        Steps(6);
        EXPECT_EQ(padCount->enters, 1);
        EXPECT_EQ(padCount->stays, 6);
        EXPECT_EQ(floorCount->stays, 6);
        EXPECT_EQ(padCount->exits, 0);

        Collider* goes = c.triggerGoes ? static_cast<Collider*>(pad) : floor;
        ContactCounter* stays = c.triggerGoes ? floorCount : padCount;  // the side that keeps its object
        switch (c.end) {
            case End::DisableCollider:
                goes->SetEnabled(false);
                break;
            case End::DeactivateObject:
                goes->gameObject()->SetActive(false);
                break;
            case End::DestroyObject:
                Destroy(goes->gameObject());
                break;
            case End::DestroyCollider:
                Destroy(goes);
                break;
            case End::Teleport:
                goes->transform()->SetPosition({0, 30, 0});
                break;
            case End::NoTrigger:
                goes->isTrigger = false;  // a solid box on a solid floor: no contact
                break;
        }
        Steps(3);
        EXPECT_EQ(stays->exits, 1);
        EXPECT_EQ(stays->enters, 1);
        // A destroy waits for the end of its frame: the pair gets one more stay first.
        const bool deferred = c.end == End::DestroyObject || c.end == End::DestroyCollider;
        EXPECT_EQ(stays->stays, deferred ? 7 : 6);
        for (GameObject* go : {padObject.Get(), floorObject.Get()})
            if (go) Destroy(go);
        Steps(1);
    }
}

TEST_F(ChangingContacts, AChangeIsSeenOnTheNextStepHoweverItIsMade) {
    // Each way brings the mover (placed at x = 10) into the still collider at the origin, then out again.
    struct Way {
        const char* name;
        std::function<void(Collider*)> in, out;
    };
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({-9.5f, 0, 0});
    const auto grow = [](Collider* c, float k) {
        if (auto* s = dynamic_cast<SphereCollider*>(c)) s->radius *= k;
        if (auto* b = dynamic_cast<BoxCollider*>(c)) b->size = b->size * k;
    };
    const Way ways[] = {
        {"teleport",
         [](Collider* m) {
             m->transform()->SetPosition({0.5f, 0, 0});
         },
         [](Collider* m) {
             m->transform()->SetPosition({10, 0, 0});
         }},
        {"teleport, then a query before the step",
         [](Collider* m) {
             m->transform()->SetPosition({0.5f, 0, 0});
             Physics::Raycast(Vector3(0, 50, 0), Vector3::Down(), 100.0f);
         },
         [](Collider* m) {
             m->transform()->SetPosition({10, 0, 0});
             Physics::Raycast(Vector3(0, 50, 0), Vector3::Down(), 100.0f);
         }},
        {"re-parent", [&](Collider* m) { m->transform()->SetParent(holder->transform(), false); },
         [](Collider* m) { m->transform()->SetParent(nullptr, false); }},
        {"parent moved",
         [&](Collider* m) {
             m->transform()->SetParent(holder->transform());
             holder->transform()->SetPosition({-19.5f, 0, 0});
         },
         [&](Collider* m) {
             holder->transform()->SetPosition({-9.5f, 0, 0});
             m->transform()->SetParent(nullptr);
         }},
        {"scaled",
         [](Collider* m) {
             m->transform()->SetLocalScale({24, 24, 24});
         },
         [](Collider* m) {
             m->transform()->SetLocalScale({1, 1, 1});
         }},
        {"shape grown", [&](Collider* m) { grow(m, 24.0f); }, [&](Collider* m) { grow(m, 1.0f / 24.0f); }},
        {"turned",
         [](Collider* m) {
             m->transform()->RotateAround({9.5f, 0, 0}, Vector3::Up(), 180.0f);
         },
         [](Collider* m) {
             m->transform()->RotateAround({9.5f, 0, 0}, Vector3::Up(), 180.0f);
         }},
    };
    for (const bool triggerMoves : {false, true}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(::testing::Message() << way.name << (triggerMoves ? ", the trigger moves" : ""));
            Collider* still = triggerMoves ? static_cast<Collider*>(Sphere("Still", {0, 0, 0}, 0.5f))
                                           : Box("Still", {0, 0, 0}, {2, 2, 2}, 0, true);
            Collider* mover = triggerMoves
                                  ? static_cast<Collider*>(Box("Mover", {10, 0, 0}, {2, 2, 2}, 0, true))
                                  : Sphere("Mover", {10, 0, 0}, 0.5f);
            if (std::string_view(way.name) == "turned") mover->transform()->SetPosition({19, 0, 0});
            ContactCounter* stillCount = Count(still);
            ContactCounter* moverCount = Count(mover);
            Steps(3);
            ASSERT_EQ(stillCount->enters, 0);
            way.in(mover);
            Steps(1);
            EXPECT_EQ(stillCount->enters, 1);
            EXPECT_EQ(moverCount->enters, 1);
            Steps(2);
            EXPECT_EQ(stillCount->stays, 2);
            way.out(mover);
            Steps(1);
            EXPECT_EQ(stillCount->exits, 1);
            EXPECT_EQ(moverCount->exits, 1);
            Steps(2);
            EXPECT_EQ(stillCount->stays, 2);
            EXPECT_EQ(stillCount->enters, 1);
            Destroy(still->gameObject());
            Destroy(mover->gameObject());
            Steps(1);
        }
    }
}

// Records where its object is each time a contact starts or ends.
class ContactPlaces : public Component {
  public:
    std::vector<float> enterX, exitX;
    int stays = 0;
    void OnTriggerEnter(Collider*) override { enterX.push_back(transform()->position().x); }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider*) override { exitX.push_back(transform()->position().x); }
};

TEST_F(ChangingContacts, AColliderCarriedByATweenIsFollowedOnEveryStep) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    SphereCollider* ball = Sphere("Ball", {10, 0, 0}, 0.5f);
    auto* places = ball->gameObject()->AddComponent<ContactPlaces>();
    Steps(2);
    TweenHandle t = Tween::MoveX(ball->transform(), -10.0f, 1.0f);
    rt.RunUntil([&] { return !t.IsActive(); });
    Steps(2);
    // The ball overlaps the zone while |x| <= 1.5: one contact, entered and left on the steps where the
    // ball was inside and outside.
    ASSERT_EQ(places->enterX.size(), 1u);
    ASSERT_EQ(places->exitX.size(), 1u);
    EXPECT_LE(std::fabs(places->enterX[0]), 1.5f);
    EXPECT_GT(std::fabs(places->exitX[0]), 1.5f);
    EXPECT_GT(places->stays, 0);
}

TEST_F(ChangingContacts, AColliderThatArrivesOverlappingGetsItsEnter) {
    enum class How { Added, Enabled, Activated, ParentActivated, ReEnabledInOneFrame };
    for (const bool arrivingIsTrigger : {false, true}) {
        for (How how :
             {How::Added, How::Enabled, How::Activated, How::ParentActivated, How::ReEnabledInOneFrame}) {
            SCOPED_TRACE(::testing::Message()
                         << "how " << static_cast<int>(how) << ", arriving trigger " << arrivingIsTrigger);
            BoxCollider* still = Box("Still", {0, 0, 0}, {2, 2, 2}, 0, !arrivingIsTrigger);
            ContactCounter* stillCount = Count(still);
            GameObject* parent = GameObject::Create("Parent");
            GameObject* arriving = GameObject::Create("Arriving");
            arriving->transform()->SetParent(parent->transform());
            arriving->transform()->SetPosition({0.5f, 0, 0});
            BoxCollider* box = nullptr;
            const auto add = [&] {
                box = arriving->AddComponent<BoxCollider>();
                box->size = {1, 1, 1};
                box->isTrigger = arrivingIsTrigger;
            };
            if (how != How::Added) add();
            if (how == How::Enabled) box->SetEnabled(false);
            if (how == How::Activated) arriving->SetActive(false);
            if (how == How::ParentActivated) parent->SetActive(false);
            Steps(3);
            const int entersBefore = stillCount->enters;
            EXPECT_EQ(entersBefore, how == How::ReEnabledInOneFrame ? 1 : 0);
            switch (how) {
                case How::Added:
                    add();
                    break;
                case How::Enabled:
                    box->SetEnabled(true);
                    break;
                case How::Activated:
                    arriving->SetActive(true);
                    break;
                case How::ParentActivated:
                    parent->SetActive(true);
                    break;
                case How::ReEnabledInOneFrame:
                    box->SetEnabled(false);
                    box->SetEnabled(true);
                    break;
            }
            Steps(1);
            EXPECT_EQ(stillCount->enters, entersBefore + 1);
            EXPECT_EQ(stillCount->exits, how == How::ReEnabledInOneFrame ? 1 : 0);
            const int stays = stillCount->stays;
            Steps(2);
            EXPECT_EQ(stillCount->stays, stays + 2);
            Destroy(still->gameObject());
            Destroy(parent);
            Steps(1);
        }
    }
}

TEST_F(ChangingContacts, ContactsGoOutInPairOrderWhicheverColliderChanged) {
    // In creation order: a zone A with a solid B inside it, a zone C far away, a solid D farther, and a zone
    // E over A and B.
    std::vector<std::string> log;
    Collider* colliders[] = {Box("A", {0, 0, 0}, {2, 2, 2}, 0, true), Box("B", {0, 0, 0}, {1, 1, 1}),
                             Box("C", {10, 0, 0}, {2, 2, 2}, 0, true), Box("D", {20, 0, 0}, {1, 1, 1}),
                             Box("E", {0, 0, 0}, {2, 2, 2}, 0, true)};
    for (Collider* c : colliders) c->gameObject()->AddComponent<ContactLog>()->log = &log;
    Collider* d = colliders[3];
    Collider* e = colliders[4];
    const auto step = [&] {
        log.clear();
        Steps(1);
        return log;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(step(), (Log{"enter A<B", "enter B<A", "enter A<E", "enter E<A", "enter B<E", "enter E<B"}));
    // D moves into C and E moves away: exits, then enters, then stays, each in pair order.
    d->transform()->SetPosition({10, 0, 0});
    e->transform()->SetPosition({0, 30, 0});
    EXPECT_EQ(step(), (Log{"exit A<E", "exit E<A", "exit B<E", "exit E<B", "enter C<D", "enter D<C",
                           "stay A<B", "stay B<A"}));
    // E comes back: the pairs that stayed and the ones that start keep pair order.
    e->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(step(), (Log{"enter A<E", "enter E<A", "enter B<E", "enter E<B", "stay A<B", "stay B<A",
                           "stay C<D", "stay D<C"}));
    EXPECT_EQ(step(), (Log{"stay A<B", "stay B<A", "stay A<E", "stay E<A", "stay B<E", "stay E<B", "stay C<D",
                           "stay D<C"}));
    // Gone while the log still exists: their exits are written to it, not after the test.
    for (Collider* c : colliders) Destroy(c->gameObject());
    Steps(1);
}

TEST_F(ChangingContacts, LayersLeaveContactsAlone) {
    // Trigger contacts take every layer, the ignore-raycast one too: a layer change neither ends a contact
    // nor keeps one from starting.
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    SphereCollider* inside = Sphere("Inside", {0, 0, 0}, 0.5f);
    SphereCollider* outside = Sphere("Outside", {10, 0, 0}, 0.5f);
    ContactCounter* zoneCount = Count(zone);
    Steps(2);
    ASSERT_EQ(zoneCount->enters, 1);
    inside->gameObject()->SetLayer(2);
    zone->gameObject()->SetLayer(5);
    outside->gameObject()->SetLayer(2);
    Steps(2);
    EXPECT_EQ(zoneCount->exits, 0);
    EXPECT_EQ(zoneCount->stays, 3);
    outside->transform()->SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(zoneCount->enters, 2);
    EXPECT_EQ(zoneCount->stays, 4);
}

// Handlers that change other colliders during the sends of a step.
class StayHandler : public Component {
  public:
    std::function<void()> onStay;
    void OnTriggerStay(Collider*) override {
        if (onStay) std::exchange(onStay, nullptr)();
    }
};

TEST_F(ChangingContacts, AStayHandlerMayEndOrMoveOtherPairsThatNeverMoved) {
    enum class Act { Disable, Deactivate, Destroy, Move };
    for (Act act : {Act::Disable, Act::Deactivate, Act::Destroy, Act::Move}) {
        SCOPED_TRACE(static_cast<int>(act));
        std::vector<std::string> log;
        BoxCollider* zone = Box("Zone", {0, 0, 0}, {4, 2, 4}, 0, true);
        BoxCollider* first = Box("First", {-1, 0, 0}, {1, 1, 1});
        BoxCollider* second = Box("Second", {1, 0, 0}, {1, 1, 1});
        for (Collider* c :
             {static_cast<Collider*>(zone), static_cast<Collider*>(first), static_cast<Collider*>(second)})
            c->gameObject()->AddComponent<ContactLog>()->log = &log;
        auto* handler = first->gameObject()->AddComponent<StayHandler>();
        const Handle<GameObject> secondObject(second->gameObject());
        Steps(2);
        handler->onStay = [&] {
            switch (act) {
                case Act::Disable:
                    second->SetEnabled(false);
                    break;
                case Act::Deactivate:
                    second->gameObject()->SetActive(false);
                    break;
                case Act::Destroy:
                    Destroy(second->gameObject());
                    break;
                case Act::Move:
                    second->transform()->SetPosition({0, 30, 0});
                    break;
            }
        };
        log.clear();
        Steps(1);
        using Log = std::vector<std::string>;
        switch (act) {
            case Act::Disable:  // the pair ends at once, with both colliders there, and gets no stay
                EXPECT_EQ(
                    log, (Log{"stay Zone<First", "stay First<Zone", "exit Zone<Second", "exit Second<Zone"}));
                break;
            case Act::Deactivate:  // the same, and the inactive side hears nothing
                EXPECT_EQ(log, (Log{"stay Zone<First", "stay First<Zone", "exit Zone<Second"}));
                break;
            case Act::Destroy:  // deferred: the pair stays this once and ends with the frame; the object
                                // on its way out hears nothing more
                EXPECT_EQ(
                    log, (Log{"stay Zone<First", "stay First<Zone", "stay Zone<Second", "exit Zone<Second"}));
                break;
            case Act::Move:  // seen by the next step
                EXPECT_EQ(
                    log, (Log{"stay Zone<First", "stay First<Zone", "stay Zone<Second", "stay Second<Zone"}));
                break;
        }
        log.clear();
        Steps(1);
        if (act == Act::Move)
            EXPECT_EQ(log,
                      (Log{"exit Zone<Second", "exit Second<Zone", "stay Zone<First", "stay First<Zone"}));
        else
            EXPECT_EQ(log, (Log{"stay Zone<First", "stay First<Zone"}));
        for (GameObject* go : {zone->gameObject(), first->gameObject(), secondObject.Get()})
            if (go) Destroy(go);
        Steps(1);
    }
}

}  // namespace
}  // namespace platform::testing
