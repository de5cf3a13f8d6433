/*
 * Loads records by path through `Resources` and checks which object comes back, or which error is
 * logged. Some tests read the fixture folder that the `ContentTest` constructor makes the content
 * root; others write files to a `TempDirectory` and point the root there, and the fixture's
 * destructor sets the ordinary root again. State carries from one load to the next through the
 * cache, so whether a test calls `ClearCache` between two loads is part of what it proves. Failure
 * checks open a `LogCapture` before the work that should fail, then expect an empty result along
 * with the logged text.
 */
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform::testing {
namespace {

TEST_F(ContentTest, RecordLoadsOnceAndEveryReferenceSharesIt) {
    auto weapon = Resources::Load<TestWeapon>("Datas/Weapon");
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->damage, 7);
    EXPECT_EQ(weapon->label, "Sword");
    EXPECT_EQ(weapon->tags, (std::vector<std::string>{"sharp", "long"}));
    EXPECT_EQ(weapon->name(), "Weapon");
    EXPECT_NE(weapon->GetInstanceID(), 0);

    // Comparing shared pointers compares addresses, so equal contents would not be enough here.
    // The spelling with the extension and the one without must lead to one cached object.
    EXPECT_EQ(Resources::Load<TestWeapon>("Datas/Weapon"), weapon);
    EXPECT_EQ(Resources::Load<TestWeapon>("Datas/Weapon.json"), weapon);

    // One record of a file holding several, and references from records to records.
    auto spear = Resources::Load<TestWeapon>("Datas/Items#Spear");
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->name(), "Spear");
    // The reference inside the file resolves to the very object loaded directly above, so nested
    // references and direct loads must meet in the same cache.
    EXPECT_EQ(spear->spare, weapon);
    auto armoury = Resources::Load<TestArmour>("Datas/Armoury");
    ASSERT_TRUE(armoury);
    ASSERT_EQ(armoury->rack.size(), 3u);
    EXPECT_EQ(armoury->rack[0], weapon);
    EXPECT_EQ(armoury->rack[1], spear);
    // A null entry keeps its place in the list as an empty pointer. Dropping it would give a size
    // of 2 and shift whatever followed.
    EXPECT_EQ(armoury->rack[2], nullptr);

    // Clearing the cache makes a new object; holders keep the old one.
    Resources::ClearCache();
    auto reloaded = Resources::Load<TestWeapon>("Datas/Weapon");
    ASSERT_TRUE(reloaded);
    // `weapon` still holds the old object, so its address cannot be reused for the new one, and
    // different pointers do mean different objects.
    EXPECT_NE(reloaded, weapon);
    EXPECT_EQ(weapon->damage, 7);
}

TEST_F(ContentTest, WeakBackReferencesMeetTheSameRecordWithoutKeepingItAlive) {
    // Loaded from the book's side first: the shelf it names is the one that holds it.
    auto atlas = Resources::Load<TestBook>("Datas/Library#Atlas");
    ASSERT_TRUE(atlas);
    auto shelf = atlas->shelf.lock();
    ASSERT_TRUE(shelf);
    EXPECT_EQ(Resources::Load<TestShelf>("Datas/Library#Shelf"), shelf);
    ASSERT_EQ(shelf->books.size(), 2u);
    EXPECT_EQ(shelf->books[0], atlas);
    EXPECT_TRUE(shelf->books[1]->shelf.expired()) << "null stays none";

    // The back reference is no owner: once nothing else holds the shelf, it goes (a cycle would leak).
    std::weak_ptr<TestShelf> weak = shelf;
    // Two owners have to let go: this local pointer, then the cache on the next line. With either
    // one still holding the shelf, both `expired()` checks below would fail. The book itself lives
    // on through `atlas`, so its weak reference can still be read.
    shelf.reset();
    Resources::ClearCache();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(atlas->shelf.expired());
}

TEST_F(ContentTest, WrongTypeOrMissingLoadGivesNoneAndNamesTheFile) {
    struct Case {
        const char* what;
        // The cases load different types, so the call is hidden behind a function returning bool.
        // `!!` is needed because a shared pointer converts to bool only explicitly.
        std::function<bool()> load;  // true when something came back
        const char* file;
    };
    const std::vector<Case> cases = {
        {"record of another type", [] { return !!Resources::Load<TestArmour>("Datas/Weapon"); },
         "Datas/Weapon.json"},
        {"missing file", [] { return !!Resources::Load<TestWeapon>("Datas/Nothing"); }, "Datas/Nothing.json"},
        {"template read as a record", [] { return !!Resources::Load<TestWeapon>("Prefabs/Pair"); },
         "Prefabs/Pair.json"},
        {"record read as a template", [] { return !!Resources::Load<Prefab>("Datas/Weapon"); },
         "Datas/Weapon.json"},
        {"id of a file holding one record",
         [] { return !!Resources::Load<TestWeapon>("Datas/Weapon#Sword"); }, "Datas/Weapon.json"},
        {"several records, no id", [] { return !!Resources::Load<TestWeapon>("Datas/Items"); },
         "Datas/Items.json"},
        {"unknown id", [] { return !!Resources::Load<TestWeapon>("Datas/Items#Axe"); }, "Datas/Items.json"},
        {"id naming another type", [] { return !!Resources::Load<TestWeapon>("Datas/Items#Shield"); },
         "Datas/Items.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(c.load());
        // The capture is made anew for each case, so the count starts from zero. Exactly one error
        // means that a failure is neither silent nor reported again on its way up.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.file));
    }
}

TEST_F(ContentTest, MalformedRecordNamesTheFileAndTheField) {
    TempDirectory dir;
    std::filesystem::create_directories(dir / "Datas");
    WriteBytes(dir / "Datas/Weapon.json", R"({"type": "TestWeapon", "fields": {"damage": 3}})");
    Resources::SetContentRoot(dir.Path());
    struct Case {
        const char* text;
        const char* field;  // text the error must hold besides the file name
    };
    // Paths count list entries from zero: in `["a", 3]` the number is the culprit, hence
    // `tags[1]`. `Datas/Weapon` exists, so the bare string in `spare` is turned down for its form,
    // not for a missing target. 99999999999 is valid JSON but lies beyond the 2147483647 that a
    // 32-bit `damage` can hold.
    const std::vector<Case> cases = {
        {R"({"type": "TestWeapon", "fields": {"damage": 3,)", "not valid JSON"},
        {R"({"type": "TestWeapon", "fields": {"damage": "lots"}})", "field 'fields.damage'"},
        {R"({"type": "TestWeapon", "fields": {"damage": 2.5}})", "field 'fields.damage'"},
        {R"({"type": "TestWeapon", "fields": {"damage": 99999999999}})", "field 'fields.damage'"},
        {R"({"type": "TestWeapon", "fields": {"tags": ["a", 3]}})", "field 'fields.tags[1]'"},
        {R"({"type": "TestWeapon", "fields": {"spare": "Datas/Weapon"}})", "field 'fields.spare'"},
        {R"({"type": "TestWeapon", "fields": {"spare": {"record": "Datas/Missing"}}})",
         "field 'fields.spare'"},
        {R"({"type": "TestWeapon", "fields": {"spare": {"record": "Datas/Broken"}}})", "Datas/Broken.json"},
        {R"({"type": "TestArmour", "fields": {"rack": [{"record": "Datas/Broken"}]}})",
         "field 'fields.rack[0]'"},
        {R"({"type": "TestMissingType", "fields": {}})", "field 'type'"},
        {R"({"fields": {"damage": 1}})", "field 'type'"},
        {R"({"records": [{"id": "A", "type": "TestWeapon", "fields": {"label": 1}}]})",
         "field 'records[0].fields.label'"},
    };
    // Readable JSON whose `label` has the wrong type. Records that refer to it fail through it,
    // and the log must then name both files while still holding a single error.
    WriteBytes(dir / "Datas/Broken.json", R"({"type": "TestWeapon", "fields": {"label": false}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteBytes(dir / "Datas/Bad.json", c.text);
        Resources::ClearCache();
        LogCapture log;
        // A file with a `records` list needs an id in the path. The plural matters: the references
        // in the other cases contain `record`, which this search does not match.
        const bool several = std::string(c.text).find("records") != std::string::npos;
        // Asking for the base type lets one call serve texts that declare a weapon, an armour or
        // an unknown type, so the requested type is not what fails.
        EXPECT_FALSE(Resources::Load<ScriptableObject>(several ? "Datas/Bad#A" : "Datas/Bad"));
        // This has to stop the test on failure, because the message further down reads the first
        // captured line, which must exist.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("Datas/Bad.json"));
        EXPECT_TRUE(log.Contains(c.field)) << log.Lines().front().text;
    }
    // A failed load leaves nothing half-read in the cache: the good record still loads, and a fixed file
    // loads at the next try.
    EXPECT_TRUE(Resources::Load<TestWeapon>("Datas/Weapon"));
    WriteBytes(dir / "Datas/Bad.json",
               R"({"type": "TestWeapon", "fields": {"spare": {"record": "Datas/Broken"}}})");
    {
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TestWeapon>("Datas/Bad"));
    }
    // Only the referred file is repaired, and the cache is not cleared. The load below succeeds
    // only if neither the failure of Broken nor that of Bad was remembered.
    WriteBytes(dir / "Datas/Broken.json", R"({"type": "TestWeapon"})");
    EXPECT_TRUE(Resources::Load<TestWeapon>("Datas/Bad"));
}

// A load reads each file once however many of its records it pulls in; the next load reads the file as it
// is then, also after a load that failed.
TEST_F(ContentTest, RecordsOfOneFileShareOneReadAndALaterLoadSeesTheFileAsItIsThen) {
    TempDirectory dir;
    std::filesystem::create_directories(dir / "Datas");
    Resources::SetContentRoot(dir.Path());
    // A leads to B and B to C within one file, so loading A pulls in all three and
    // `a->spare->spare` is C with damage 3.
    const std::string chain =
        R"({"id": "A", "type": "TestWeapon", "fields": {"damage": 1, "spare": {"record": "Datas/Pack#B"}}},
           {"id": "B", "type": "TestWeapon", "fields": {"damage": 2, "spare": {"record": "Datas/Pack#C"}}},
           {"id": "C", "type": "TestWeapon", "fields": {"damage": 3}})";
    WriteBytes(dir / "Datas/Pack.json", R"({"records": [)" + chain + "]}");
    const auto a = Resources::Load<TestWeapon>("Datas/Pack#A");
    ASSERT_TRUE(a && a->spare && a->spare->spare);
    EXPECT_EQ(a->spare->spare->damage, 3);
    {
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TestWeapon>("Datas/Pack#D"));
    }
    // D is appended without clearing the cache. Had the failed load of D left the old text behind,
    // the next one would miss it again.
    WriteBytes(
        dir / "Datas/Pack.json",
        R"({"records": [)" + chain + R"(, {"id": "D", "type": "TestWeapon", "fields": {"damage": 4}}]})");
    const auto d = Resources::Load<TestWeapon>("Datas/Pack#D");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->damage, 4);
    EXPECT_EQ(Resources::Load<TestWeapon>("Datas/Pack#A"), a) << "loaded records stay cached";
}

TEST_F(ContentTest, PathsThatLeaveTheContentRootAreRefused) {
    // A readable record right outside the root: none of these may reach it.
    TempDirectory dir;
    // The root is the inner `content` folder, so `../secret` would lead to the readable
    // `secret.json` beside it.
    std::filesystem::create_directories(dir / "content/Datas");
    const std::string record = R"({"type": "TestWeapon", "fields": {"damage": 1}})";
    WriteBytes(dir / "secret.json", record);
    WriteBytes(dir / "content/Datas/Weapon.json", record);
    Resources::SetContentRoot(dir / "content");
    const std::string absolute = (dir / "secret").string();
    // Some of these would leave the root, while others, such as `./Datas/Weapon` and
    // `Datas//Weapon`, merely misspell a record that exists and are refused all the same. The last
    // one needs its explicit length: 12 characters, a zero byte and an `x` make 14. Without it the
    // string would end at the zero byte and become the valid `Datas/Weapon`.
    for (const std::string& path :
         {std::string("../secret"), std::string("Datas/../../secret"), absolute, std::string(""),
          std::string("Datas\\..\\..\\secret"), std::string("./Datas/Weapon"), std::string("Datas//Weapon"),
          std::string("Datas/Weapon#"), std::string("Datas/Weapon\0x", 14)}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TestWeapon>(path));
        EXPECT_FALSE(Resources::LoadTemplate(path));
        EXPECT_TRUE(log.Contains("refused path"));
    }
    // The plain spelling still loads, which shows that the refusals came from the paths and not
    // from a badly set root.
    EXPECT_TRUE(Resources::Load<TestWeapon>("Datas/Weapon"));
}

TEST_F(ContentTest, AsyncLoadCompletesOnALaterFrame) {
    auto request = Resources::LoadAsync<TestWeapon>("Datas/Weapon");
    auto missing = Resources::LoadAsync<TestWeapon>("Datas/Nothing");
    auto wrongType = Resources::LoadAsync<TestArmour>("Datas/Weapon");
    int completions = 0;
    auto token = request->completed.Subscribe([&] { ++completions; });
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(request->asset);
    // Opened after the three requests but before the step, so the two errors counted at the end
    // must be logged while the frame runs, one for the missing file and one for the wrong type.
    LogCapture log;
    rt.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->failed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->asset, Resources::Load<TestWeapon>("Datas/Weapon"));
    // The two requests have different asset types, so they are checked through their common base.
    // A failed request still counts as done; code that waits on `isDone()` has to look at
    // `failed()` as well.
    for (const auto* failed :
         {static_cast<AsyncOperation*>(missing.get()), static_cast<AsyncOperation*>(wrongType.get())}) {
        EXPECT_TRUE(failed->isDone());
        EXPECT_TRUE(failed->failed());
    }
    EXPECT_FALSE(missing->asset);
    EXPECT_FALSE(wrongType->asset);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace platform::testing
