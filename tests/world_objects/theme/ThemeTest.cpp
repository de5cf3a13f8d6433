// Day/night and seasonal-theme elements, the theme switch, the object activator and the rainbow sign,
// against the remote values holder and the timed world events (their flags set by the tests).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/time_event/TimeEventManager.h"
#include "tests/support/ActiveCounter.h"
#include "world_objects/common/EntityActivatorVXT.h"
#include "world_objects/theme/MaterialElement.h"
#include "world_objects/theme/ObjectElement.h"
#include "world_objects/theme/RainbowEmission.h"
#include "world_objects/theme/ThemeConfigEdit.h"

namespace {

using platform::GameObject;
using platform::Material;
using MaterialPtr = std::shared_ptr<Material>;

// The tests tell materials apart by name alone, so a bare material is enough.
MaterialPtr Named(const std::string& name) {
    return std::make_shared<Material>(name);
}

// Sets up a runtime with one object that carries both managers. The tests write the managers'
// flags directly and run frames by hand, so neither a server nor the real clock has a say.
class ThemeTest : public ::testing::Test {
  protected:
    // The runtime is a member with an initializer, so it already exists when this body creates the
    // first objects.
    ThemeTest() {
        platform::PlayerPrefs::Install(nullptr);
        // A fixed seed makes each run draw the same random numbers.
        platform::Random::Seed(1234);
        GameObject* managers = GameObject::Create("Managers");
        remote = managers->AddComponent<AppRemoteDatasVXT>();
        events = managers->AddComponent<TimeEventManager>();
    }
    // Runs while the runtime still exists, since members are destroyed after this body. No
    // preference store is handed on to the next test.
    ~ThemeTest() override { platform::PlayerPrefs::Install(nullptr); }

    // A renderer with the named materials in its slots.
    platform::MeshRenderer* Renderer(const std::vector<MaterialPtr>& slots) {
        auto* r = GameObject::Create("Lamp")->AddComponent<platform::MeshRenderer>();
        r->SetSharedMaterials(slots);
        return r;
    }
    // Writes the slots as one string so that a whole renderer is compared at once: materials A,
    // none and C give "A - C".
    static std::string Slots(const platform::Renderer* r) {
        std::string s;
        // Both conditionals need their parentheses, because + binds tighter than ?: and would
        // otherwise become part of the condition.
        for (const auto& m : r->sharedMaterials()) s += (s.empty() ? "" : " ") + (m ? m->name() : "-");
        return s;
    }
    // Changes the flag and then runs one frame, in which the elements can notice it. Any other
    // flag for that frame has to be set before this call.
    void SetDay(bool day) {
        events->isDay = day;
        rt.Step();
    }

    // Each step moves the time on by exactly 1/60 s, whatever the real speed of the test.
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    // Both pointers only refer to components owned by the Managers object and are of no use once
    // that object is destroyed.
    AppRemoteDatasVXT* remote = nullptr;
    TimeEventManager* events = nullptr;
};

// The material element listens to both the theme flag and the day flag, the object element only to
// the day flag. One set of objects goes through all the steps, so each row starts from the look
// the row before it left.
TEST_F(ThemeTest, DayAndNightMaterialsFollowTheClockOnlyWhileTheThemeFlagIsOnAndObjectsAlways) {
    const MaterialPtr day = Named("Day"), night = Named("Night"), frame = Named("Frame");
    platform::MeshRenderer* head = Renderer({frame, day});
    auto* lamp = head->gameObject()->AddComponent<MaterialElement>();
    lamp->isDay = true;
    // The lamp's material is in the second slot. Frame, in the first, has to survive every switch.
    lamp->slotIndex = 1;
    lamp->defaultMaterialSingle = day;
    lamp->eventMaterialSingle = night;
    GameObject* glow = GameObject::Create("Glow");
    // The switch sits on an object of its own, so hiding the glow doesn't deactivate the component
    // that has to show it again.
    auto* light = GameObject::Create("Glow Switch")->AddComponent<ObjectElement>();
    light->isDay = true;
    light->objActive = glow;
    struct Step {
        bool flag, isDay;
        const char* slots;
        bool glowing;
    };
    // The last row is the telling one: day returns with the flag off, so the lamp keeps the Night
    // it got in the row before, while the glow still goes out.
    const Step steps[] = {
        {false, true, "Frame Day", false},
        {false, false, "Frame Day", true},  // flag off: the materials stay
        {true, false, "Frame Night", true},
        {true, true, "Frame Day", false},  // flag on: they follow
        {true, false, "Frame Night", true},
        {false, true, "Frame Night", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.flag ? "flag on, " : "flag off, ") + (s.isDay ? "day" : "night"));
        remote->themeHalloween = s.flag;
        SetDay(s.isDay);
        EXPECT_EQ(Slots(head), s.slots);
        EXPECT_EQ(glow->activeSelf(), s.glowing) << "the glow shows exactly at night";
    }
}

// Each case dresses a fresh renderer holding A, B and C as event and then as default. The calls go
// straight to the element, without a frame or the remote flag.
TEST_F(ThemeTest, ThemeMaterialsReplaceOnlyTheSlotsTheirArraysCover) {
    const MaterialPtr a = Named("A"), b = Named("B"), third = Named("C");
    const MaterialPtr ea = Named("EventA"), eb = Named("EventB"), da = Named("DefaultA"),
                      db = Named("DefaultB");
    struct Case {
        const char* what;
        TypeSwitchMaterials mode;
        int slot;
        // Whether the single event and default materials are given at all. When false, the field
        // is left unset.
        bool singleEvent, singleDefault;
        std::vector<MaterialPtr> events, defaults;
        const char* asEvent;
        const char* asDefault;
    };
    // In slot order, the event material wins, then the default, then what the slot already holds.
    // In the first case slot 0 takes EventA, slot 1 has only DefaultB, and slot 2 is beyond both
    // arrays and keeps C. A null entry counts as missing, so the second case falls back to
    // DefaultA in slot 0.
    const Case cases[] = {
        {"every slot, arrays shorter than the renderer",
         TypeSwitchMaterials::AllSlots,
         0,
         false,
         false,
         {ea},
         {da, db},
         "EventA DefaultB C",
         "DefaultA DefaultB C"},
        {"every slot, an event gap",
         TypeSwitchMaterials::AllSlots,
         0,
         false,
         false,
         {nullptr, eb},
         {da, db, nullptr},
         "DefaultA EventB C",
         "DefaultA DefaultB C"},
        {"one slot", TypeSwitchMaterials::SingleSlot, 2, true, true, {}, {}, "A B EventA", "A B DefaultA"},
        {"one slot outside the renderer",
         TypeSwitchMaterials::SingleSlot,
         3,
         true,
         true,
         {},
         {},
         "A B C",
         "A B C"},
        {"one slot, a negative index",
         TypeSwitchMaterials::SingleSlot,
         -1,
         true,
         true,
         {},
         {},
         "A B C",
         "A B C"},
        {"one slot without its event material",
         TypeSwitchMaterials::SingleSlot,
         0,
         false,
         true,
         {},
         {},
         "A B C",
         "A B C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MeshRenderer* r = Renderer({a, b, third});
        auto* e = r->gameObject()->AddComponent<MaterialElement>();
        // Checked before any frame: the renderer is found while the component is being added.
        EXPECT_EQ(e->rend.Get(), r) << "its own renderer when none is given";
        e->switchMode = c.mode;
        e->slotIndex = c.slot;
        if (c.singleEvent) e->eventMaterialSingle = ea;
        if (c.singleDefault) e->defaultMaterialSingle = da;
        e->eventMaterials = c.events;
        e->defaultMaterials = c.defaults;
        e->ApplyTheme(true);
        EXPECT_EQ(Slots(r), c.asEvent);
        // In the last case the default is given but the event material isn't, and the slot still
        // keeps A: one-slot mode changes nothing unless it has its event material.
        e->ApplyTheme(false);
        EXPECT_EQ(Slots(r), c.asDefault);
        // isDay isn't set on this element, so the call has to leave the slots alone.
        e->SwitchDay(false);  // a theme element has no night look
        EXPECT_EQ(Slots(r), c.asDefault);
    }
}

TEST_F(ThemeTest, TheThemeSwitchShowsOneRootAndDressesItsElementsFromTheRemoteFlag) {
    // Each pass builds its own roots, renderer and theme, because the flag is taken up when the
    // theme starts in its first frame.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "flag on" : "flag off");
        remote->themeHalloween = flag;
        GameObject* lanterns = GameObject::Create("Lanterns");
        GameObject* flowers = GameObject::Create("Flower Boxes");
        platform::MeshRenderer* r = Renderer({Named("Wood")});
        auto* element = r->gameObject()->AddComponent<MaterialElement>();
        element->defaultMaterialSingle = Named("Wood");
        element->eventMaterialSingle = Named("Pumpkin");
        auto* theme = GameObject::Create("Theme")->AddComponent<ThemeConfigEdit>();
        theme->themeHalloween = lanterns;
        theme->themeDefault = flowers;
        theme->materialElement.emplace_back(element);
        rt.Step();
        EXPECT_EQ(theme->isActive, flag);
        EXPECT_EQ(lanterns->activeSelf(), flag);
        EXPECT_EQ(flowers->activeSelf(), !flag);
        EXPECT_EQ(Slots(r), flag ? "Pumpkin" : "Wood");
        // Flips the look at once, without a frame and against the remote flag, which keeps its
        // value.
        theme->ToggleTheme();
        EXPECT_EQ(lanterns->activeSelf(), !flag);
        EXPECT_EQ(Slots(r), flag ? "Wood" : "Pumpkin");
    }
}

TEST_F(ThemeTest, ElementsWithoutTheirManagersStayAsTheyAre) {
    // The frame after this lets the managers go before any element is created and looks for them.
    // From here on remote and events must not be used, and so neither must SetDay.
    platform::Destroy(GameObject::Find("Managers"));
    rt.Step();
    platform::MeshRenderer* r = Renderer({Named("Day")});
    auto* lamp = r->gameObject()->AddComponent<MaterialElement>();
    lamp->isDay = true;
    lamp->defaultMaterialSingle = Named("Day");
    lamp->eventMaterialSingle = Named("Night");
    GameObject* glow = GameObject::Create("Glow");
    auto* light = GameObject::Create("Glow Switch")->AddComponent<ObjectElement>();
    light->isDay = true;
    light->objActive = glow;
    GameObject* lanterns = GameObject::Create("Lanterns");
    GameObject* flowers = GameObject::Create("Flower Boxes");
    auto* theme = GameObject::Create("Theme")->AddComponent<ThemeConfigEdit>();
    theme->themeHalloween = lanterns;
    theme->themeDefault = flowers;
    // Several frames, so that the updates as well as the start have to cope without managers.
    rt.Run(3);
    EXPECT_EQ(Slots(r), "Day");
    EXPECT_TRUE(glow->activeSelf()) << "nothing to follow: left alone";
    EXPECT_FALSE(lanterns->activeSelf()) << "no remote values: the default look";
    EXPECT_TRUE(flowers->activeSelf());
}

TEST_F(ThemeTest, TheActivatorChangesItsObjectOnlyWhenItDiffers) {
    GameObject* hint = GameObject::Create("Hint");
    // Added while the object is active, so the counter already stands at 1 from its own enabling,
    // and Activate(true) on the active object must not add to it.
    auto* counter = hint->AddComponent<test_support::ActiveCounter>();
    auto* activator = hint->AddComponent<EntityActivatorVXT>();
    activator->Activate(true);
    EXPECT_EQ(counter->enables, 1) << "only the first activation";
    activator->Activate(false);
    activator->Activate(false);
    activator->Activate(true);
    // Of the two calls with false only the first finds the object active, so there is one disable.
    // The last call then brings the second enable.
    EXPECT_EQ(counter->disables, 1);
    EXPECT_EQ(counter->enables, 2);
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(ThemeTest, TheRainbowRunsThroughEveryHueOnceASecondAndStopsWhilePaused) {
    auto shared = Named("Sign");
    shared->EnableKeyword("_EMISSION");
    platform::MeshRenderer* r = Renderer({shared});
    auto* rainbow = r->gameObject()->AddComponent<RainbowEmission>();
    const int id = platform::Shader::PropertyToID("_EmissionColor");
    // Reads the colour from this renderer's property block, where the sign writes it, so other
    // users of the same material keep their own look.
    auto shown = [&] { return r->propertyBlock().GetColor(id); };
    rt.Step();
    // The fraction of the second is the hue: 0 is red, a third is green and two thirds is blue,
    // with every channel multiplied by 1.5.
    EXPECT_EQ(rainbow->ColorAt(0.0f), platform::Color(1.5f, 0, 0, 1.5f)) << "red, alpha too times 1.5";
    EXPECT_EQ(rainbow->ColorAt(1.0f / 3.0f), platform::Color(0, 1.5f, 0, 1.5f));
    EXPECT_EQ(rainbow->ColorAt(2.0f / 3.0f), platform::Color(0, 0, 1.5f, 1.5f));
    EXPECT_EQ(rainbow->ColorAt(0.25f), rainbow->ColorAt(1.25f)) << "once a second";
    EXPECT_EQ(shown(), rainbow->ColorAt(platform::Time::time()));
    EXPECT_FALSE(shared->HasProperty("_EmissionColor")) << "the shared material is left alone";

    rt.Run(10);
    const platform::Color before = shown();
    platform::Time::SetTimeScale(0.0f);
    // Thirty frames would be half a second, half the colour circle, if time were running.
    rt.Run(30);
    EXPECT_EQ(shown(), before) << "paused: the hue stands still";
    platform::Time::SetTimeScale(1.0f);
    // Ten frames move the hue on by about a sixth of the circle, far from a full turn that would
    // bring the same colour back.
    rt.Run(10);
    EXPECT_NE(shown(), before);
}

}  // namespace
