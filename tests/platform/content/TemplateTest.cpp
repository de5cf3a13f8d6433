/*
 * Builds scene objects from template files and from live objects, and checks what the copies hold.
 * `Instantiate` creates the tree, fills the fields, turns references within the source into
 * references within the copy, and runs `Awake` on active objects before it returns; `Start` waits
 * for `rt.Step()`. `TestPointer` writes these steps to the fixture's journal under its label, so
 * the tests can check order and count. Errors surface at two moments: most while `LoadTemplate`
 * reads the file, some not until `Instantiate` builds from it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform::testing {
namespace {

TEST_F(ContentTest, InstantiatedTemplateCopiesFieldsAndRemapsInternalReferences) {
    auto pair = Resources::LoadTemplate("Prefabs/Pair");
    ASSERT_TRUE(pair);
    // The template itself is shared from the cache; what differs from call to call is the tree
    // `Instantiate` makes of it.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Pair"), pair);
    auto weapon = Resources::Load<TestWeapon>("Datas/Weapon");

    GameObject* first = Instantiate(pair);
    GameObject* second = Instantiate(pair);
    ASSERT_TRUE(first && second);
    // Two copies are needed to tell remapping from sharing: a reference left pointing at the first
    // copy would look right there and fail in the second.
    for (GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first" : "second");
        TestPointer* left = PointerOn(copy, "Left");
        TestPointer* right = PointerOn(copy, "Right");
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->label, "left");
        EXPECT_EQ(left->sibling.Get(), right);
        EXPECT_EQ(right->sibling.Get(), left);
        EXPECT_EQ(left->other.Get(), right->gameObject());
        EXPECT_EQ(left->anchor.Get(), right->transform());
        ASSERT_EQ(left->points.size(), 2u);
        EXPECT_EQ(left->points[0].Get(), left->transform());
        EXPECT_EQ(left->points[1].Get(), right->transform());
        // A reference nested inside a struct field has to be redirected just like the direct ones
        // and those in a list.
        EXPECT_EQ(left->range.marker.Get(), right->transform());
        // Records are not part of the tree, so both copies share the one cached weapon instead of
        // getting their own.
        EXPECT_EQ(left->weapon, weapon);
        EXPECT_EQ(right->weapon, weapon);
        EXPECT_EQ(right->gameObject()->tag(), "Player");
        EXPECT_EQ(right->gameObject()->layer(), 5);
        EXPECT_FLOAT_EQ(right->transform()->localPosition().x, 1.0f);
        EXPECT_FLOAT_EQ(left->speed, 1.5f);  // not in the file: the C++ default stays
        // Fields were in place before the creation steps ran, and those ran inside Instantiate.
        EXPECT_TRUE(left->siblingSetAtAwake);
        EXPECT_TRUE(right->siblingSetAtAwake);
    }
    EXPECT_NE(PointerOn(first, "Left"), PointerOn(second, "Left"));
    // One entry per copy, already present before any frame has run. The matching `Start` entries
    // go from 0 to 2 across the step below.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "left.Awake"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "left.Start"), 0);
    rt.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "left.Start"), 2);
}

TEST_F(ContentTest, EveryFieldTypeReadsFromContent) {
    GameObject* go = Instantiate(Resources::LoadTemplate("Prefabs/Everything"));
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "Everything");
    EXPECT_EQ(go->tag(), "Finish");
    EXPECT_EQ(go->layer(), 3);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 3.0f);
    // The angle passes through a quaternion and back, so it is compared with a tolerance and not
    // exactly.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
    auto* p = go->GetComponent<TestPointer>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TypeName(), "TestPointer");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -12);
    EXPECT_DOUBLE_EQ(p->precise, 0.125);
    EXPECT_EQ(p->label, "all");
    EXPECT_FLOAT_EQ(p->size.y, 2.0f);
    EXPECT_FLOAT_EQ(p->offset.x, 4.0f);
    EXPECT_FLOAT_EQ(p->offset.y, 0.0f);
    EXPECT_FLOAT_EQ(p->offset.z, 6.0f);
    EXPECT_FLOAT_EQ(p->extra.w, 4.0f);
    EXPECT_NEAR(p->turn.YawDegrees(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    // Alpha is expected as a byte scaled to the range 0 to 1: 128 of 255 is about 0.502, not
    // exactly one half.
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(p->mode, TestMode::Run);
    EXPECT_FLOAT_EQ(p->range.low, 0.5f);
    EXPECT_FLOAT_EQ(p->range.high, 1.5f);
    // The numbers are out of order on purpose of the check: a reader that sorted them or lost
    // their order would be caught.
    EXPECT_EQ(p->steps, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(p->ranges.size(), 2u);
    EXPECT_FLOAT_EQ(p->ranges[0].low, 1.0f);
    EXPECT_FLOAT_EQ(p->ranges[1].high, 2.0f);
    EXPECT_EQ(p->weapon, Resources::Load<TestWeapon>("Datas/Items#Spear"));
    // A template held in a field is the cached one, the same pointer a direct load returns.
    EXPECT_EQ(p->spawn, Resources::LoadTemplate("Prefabs/Pair"));
    // The template a component holds instantiates like any other.
    EXPECT_TRUE(PointerOn(Instantiate(p->spawn, go->transform()), "Left"));
}

TEST_F(ContentTest, InstantiateWithParentAndWorldPose) {
    auto pair = Resources::LoadTemplate("Prefabs/Pair");
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    // With a parent but no pose, the template's own position is taken as local to the parent: 0
    // under a holder at 10 gives 10 in the world.
    GameObject* local = Instantiate(pair, holder->transform());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_FLOAT_EQ(local->transform()->position().x, 10.0f);
    // A pose passed in is meant in world space. Under the holder at x = 10 the copy must still end
    // up at x = 0; taken as local, the same pose would give 10.
    GameObject* placed = Instantiate(pair, holder->transform(), {0, 5, 0}, Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(placed->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(placed->transform()->position().y, 5.0f);
    EXPECT_NEAR(placed->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ContentTest, InactiveTemplateWaitsForActivationThenCreatesSynchronously) {
    GameObject* go = Instantiate(Resources::LoadTemplate("Prefabs/Parked"));
    ASSERT_TRUE(go);
    EXPECT_FALSE(go->activeSelf());
    // A whole frame passes while the object is inactive, and neither `Awake` nor `Start` may show
    // up in the journal.
    rt.Step();
    EXPECT_TRUE(journal.empty());
    // Activation runs `Awake` within this call. `Start` is absent from the expected journal
    // because no frame has followed yet.
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"parked.Awake"}));

    // A copy of an inactive live template under an active parent follows the same rule.
    GameObject* parked = Instantiate(Resources::LoadTemplate("Prefabs/Parked"));
    GameObject* clone = Instantiate(parked);
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone->activeSelf());
    // Drops the entry left by the first object, so that the comparison below sees the clone alone.
    journal.clear();
    clone->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"parked.Awake"}));
}

TEST_F(ContentTest, TemplateThatCannotBeBuiltLeavesNothingBehind) {
    auto wrong = Resources::LoadTemplate("Prefabs/WrongKind");
    ASSERT_TRUE(wrong);  // the reference names an existing id; only building finds it has no TestPointer
    // Counted after the template is loaded, so the difference measured later comes from the failed
    // build alone.
    const size_t before = rt.Objects().size();
    LogCapture log;
    EXPECT_EQ(Instantiate(wrong), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/WrongKind.json"));
    EXPECT_TRUE(log.Contains("children[1].components[0].fields.sibling"));
    // The count is compared after a frame, which gives objects abandoned by the build the chance
    // to be removed.
    rt.Step();
    EXPECT_EQ(rt.Objects().size(), before);
    // The bad reference sits in the second child, when the first may already have been made.
    // `Awake` therefore has to wait until the fields of the whole tree are filled; run object by
    // object, it would have left an entry here.
    EXPECT_TRUE(journal.empty());  // no creation step ran for the abandoned copies

    log.Clear();
    EXPECT_EQ(Instantiate(std::shared_ptr<Prefab>()), nullptr);
    // The typed null selects the overload that clones a live object, while the empty shared
    // pointer above selects the one for templates. Each logs its own error, which makes the two
    // counted below.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(ContentTest, TemplateFileErrorsNameTheFileAndTheField) {
    TempDirectory dir;
    std::filesystem::create_directories(dir / "Prefabs");
    Resources::SetContentRoot(dir.Path());
    struct Case {
        const char* text;
        const char* field;
    };
    // These faults are found while the file is read, before anything is built. A reference to id 9
    // fails here because no object in the file has that id, and a repeated id is reported at its
    // second use, `children[0].id`. The closing quote in the expected text pins where the path
    // ends: a bad number inside a position is reported as `transform.position`, with no index.
    const std::vector<Case> cases = {
        {R"({"components": [{"type": "NoSuchComponent"}]})", "field 'components[0].type'"},
        {R"({"children": [{"components": [{"type": "TestPointer", "fields": {"sibling": {"ref": 9}}}]}]})",
         "field 'children[0].components[0].fields.sibling'"},
        {R"({"components": [{"type": "TestPointer", "fields": {"weapon": {"record": "Datas/None"}}}]})",
         "field 'components[0].fields.weapon'"},
        {R"({"components": [{"type": "TestPointer", "fields": {"tint": "#GG0000"}}]})",
         "field 'components[0].fields.tint'"},
        {R"({"components": [{"type": "TestPointer", "fields": {"turn": [0, 90]}}]})",
         "field 'components[0].fields.turn'"},
        {R"({"transform": {"position": [0, "a", 0]}})", "field 'transform.position'"},
        {R"({"layer": 40})", "field 'layer'"},
        {R"({"id": 1, "children": [{"id": 1}]})", "field 'children[0].id'"},
        {R"({"children": {"name": "x"}})", "field 'children'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteBytes(dir / "Prefabs/Bad.json", c.text);
        Resources::ClearCache();
        LogCapture log;
        EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Bad"));
        // Stops the test when the count is wrong, since the failure message below reads the first
        // captured line.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("Prefabs/Bad.json"));
        EXPECT_TRUE(log.Contains(c.field)) << log.Lines().front().text;
    }
}

TEST_F(ContentTest, CloningALiveObjectCopiesFieldsAndKeepsOutsideReferences) {
    auto weapon = Resources::Load<TestWeapon>("Datas/Weapon");
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Live");
    root->SetTag("Respawn");
    root->SetLayer(7);
    GameObject* child = GameObject::Create("Kid");
    child->transform()->SetParent(root->transform());
    child->transform()->SetLocalPosition({0, 3, 0});
    auto* a = root->AddComponent<TestPointer>();
    auto* b = child->AddComponent<TestPointer>();
    a->label = "a";
    a->count = 4;
    a->steps = {1, 2};
    // `b` and the child's transform lie inside the tree about to be cloned, `outside` does not.
    // The checks on the copy rest on this split: inner references must move to the copy, outer
    // ones must stay.
    a->sibling = b;
    a->other = outside;
    a->anchor = child->transform();
    a->range.marker = child->transform();
    // One list mixes both kinds, so remapping has to decide for each element and not for the list
    // as a whole.
    a->ranges = {TestRange{1, 2, outside->transform()}, TestRange{3, 4, child->transform()}};
    a->weapon = weapon;
    // Differs from the default of 0, so the copy shows whether the value was carried over.
    a->unregistered = 99;
    b->label = "b";
    b->sibling = a;
    b->SetEnabled(false);
    // Removes whatever the setup wrote. The exact comparison further down then sees the clone's
    // entries alone, the root's before the child's.
    journal.clear();

    GameObject* copy = Instantiate(root);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->name(), "Live");
    EXPECT_EQ(copy->tag(), "Respawn");
    EXPECT_EQ(copy->layer(), 7);
    auto* ca = copy->GetComponent<TestPointer>();
    auto* cb = PointerOn(copy, "Kid");
    ASSERT_TRUE(ca && cb);
    EXPECT_FLOAT_EQ(cb->transform()->localPosition().y, 3.0f);
    EXPECT_EQ(ca->label, "a");
    EXPECT_EQ(ca->count, 4);
    EXPECT_EQ(ca->steps, (std::vector<int>{1, 2}));
    // The two components refer to each other, so both copies must exist before either reference
    // can be filled.
    EXPECT_EQ(ca->sibling.Get(), cb);
    EXPECT_EQ(cb->sibling.Get(), ca);
    EXPECT_EQ(ca->other.Get(), outside);
    EXPECT_EQ(ca->anchor.Get(), cb->transform());
    EXPECT_EQ(ca->range.marker.Get(), cb->transform());
    ASSERT_EQ(ca->ranges.size(), 2u);
    EXPECT_EQ(ca->ranges[0].marker.Get(), outside->transform());
    EXPECT_EQ(ca->ranges[1].marker.Get(), cb->transform());
    EXPECT_EQ(ca->weapon, weapon);
    // Copying goes through the registered fields. This one is not among them, so the copy keeps
    // its default instead of 99. A new field has to be registered before clones will carry it.
    EXPECT_EQ(ca->unregistered, 0);
    EXPECT_FALSE(cb->enabled());
    // The source is untouched.
    EXPECT_EQ(a->sibling.Get(), b);
    EXPECT_TRUE(ca->siblingSetAtAwake);
    // Creation ran inside Instantiate for both copies, the disabled one included.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake"}));

    // An object with a component that has no field description cannot be copied faithfully: refused.
    child->AddComponent<TestUnregistered>();
    // Taken after the unregistered component was added, and compared once both refusals below and
    // a frame have passed.
    const size_t before = rt.Objects().size();
    LogCapture log;
    // The offending component is on the child, yet the whole clone is refused: a partial copy
    // would silently lose it.
    EXPECT_EQ(Instantiate(root), nullptr);
    EXPECT_TRUE(log.Contains("unregistered"));
    // `copy` was made before the unregistered component was added, so that cannot be the reason
    // here. What is refused is a parent that belongs to the object being copied.
    EXPECT_EQ(Instantiate(copy, copy->transform()), nullptr);  // into itself
    rt.Step();
    EXPECT_EQ(rt.Objects().size(), before);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

TEST_F(ContentTest, PlacedTemplatesKeepTheirOwnIdsAndTakeTheRootValuesOfThePlacingFile) {
    GameObject* row = Instantiate(Resources::LoadTemplate("Prefabs/Row"));
    ASSERT_TRUE(row);
    Transform* first = row->transform()->Find("First");
    Transform* second = row->transform()->Find("Second");
    ASSERT_TRUE(first && second);
    // Each placed copy is a whole Pair whose references stay inside that copy.
    for (Transform* placed : {first, second}) {
        // Both placed copies use the same names and the same ids inside, so the lookup starts from
        // the placed root and not from the row.
        TestPointer* left = PointerOn(placed->gameObject(), "Left");
        TestPointer* right = PointerOn(placed->gameObject(), "Right");
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->sibling.Get(), right);
        EXPECT_EQ(right->sibling.Get(), left);
    }
    EXPECT_NE(PointerOn(first->gameObject(), "Left"), PointerOn(second->gameObject(), "Left"));
    // Root values: the named parts of the pose only, the active flag, extra children.
    EXPECT_FLOAT_EQ(first->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(first->localScale().x, 1.0f);
    // First keeps a scale of 1 while Second has 2, so the root values belong to one placement and
    // do not change the template shared by both.
    EXPECT_FLOAT_EQ(second->localScale().x, 2.0f);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(second->Find("Extra"));
    // The placing file's ids: the placed root, and its own extra child.
    TestPointer* watcher = PointerOn(row, "Watcher");
    ASSERT_TRUE(watcher);
    // The id given to a placement in the outer file stands for the root of the placed copy, which
    // is how the row's own objects can refer to it.
    EXPECT_EQ(watcher->other.Get(), second->gameObject());
    EXPECT_EQ(watcher->anchor.Get(), second->Find("Extra"));
    // The inactive copy waits for its activation before its creation steps.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "left.Awake"), 1);
    // `Left` sits below the inactive root and has waited along with it. Activating the root brings
    // the count from 1, the entry from First, to 2.
    second->gameObject()->SetActive(true);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "left.Awake"), 2);
}

TEST_F(ContentTest, PlacingFileGivesRootFieldsThatWinAndReferToItsOwnIds) {
    GameObject* row = Instantiate(Resources::LoadTemplate("Prefabs/PostRow"));
    ASSERT_TRUE(row);
    GameObject* plain = row->transform()->Find("Plain")->gameObject();
    GameObject* told = row->transform()->Find("Told")->gameObject();
    GameObject* mark = row->transform()->Find("Mark")->gameObject();
    auto* a = plain->GetComponent<TestPointer>();
    auto* b = told->GetComponent<TestPointer>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->label, "post");
    EXPECT_EQ(b->label, "told") << "the placing file's value wins";
    EXPECT_EQ(b->count, 3) << "what it leaves out stays the template's";
    // Ids are resolved by the file that wrote them. On this one component, `anchor` comes from the
    // template and is looked up among the template's ids, while `other` on the next line comes
    // from the placing file and is looked up among that file's.
    EXPECT_EQ(b->anchor.Get(), told->transform()->Find("Flag")) << "the template's own ids stay its own";
    EXPECT_EQ(b->other.Get(), mark);
    ASSERT_EQ(b->points.size(), 2u);
    EXPECT_EQ(b->points[0].Get(), mark->transform());
    EXPECT_EQ(b->points[1].Get(), told->transform()) << "the placed id names the placed root";
    // What the file gives the root of Told must not reach its neighbour, whose reference stays
    // empty.
    EXPECT_EQ(a->other.Get(), nullptr);
}

TEST_F(ContentTest, BadPlacedTemplatesNameTheFileAndTheField) {
    struct Case {
        const char* path;
        const char* field;
        const char* says;
    };
    // The path serves twice, as the argument of the load and as text the log must contain.
    for (const Case& c : {Case{"Prefabs/SelfPlacing", "children[0].template", "places itself"},
                          Case{"Prefabs/PlacedWithComponents", "children[0].components", "no components"},
                          Case{"Prefabs/PlacedWithWrongFields", "children[0].fields.TestUnknownKind",
                               "unknown component type"},
                          Case{"Prefabs/PlacedWithMissingComponent", "children[0].fields.TestPointer",
                               "root has no TestPointer"}}) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        // The load itself has to fail, without any `Instantiate`. A template that places itself
        // would otherwise expand without end, and the last two cases can be judged only against
        // the registered types and the root of the placed template.
        EXPECT_FALSE(Resources::LoadTemplate(c.path));
        EXPECT_TRUE(log.Contains(c.path));
        EXPECT_TRUE(log.Contains(c.field));
        EXPECT_TRUE(log.Contains(c.says));
    }
}

}  // namespace
}  // namespace platform::testing
