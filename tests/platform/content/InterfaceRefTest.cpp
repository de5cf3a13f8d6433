// A reference to an interface filled from content: an object reference takes the component that implements
// it, a component reference that component; a reference to something that implements none fails the build
// of the template with an error naming the file and the field, where a plain handle read it as none.

#include "platform/content/InterfaceRef.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform::testing {
namespace {

class ITestDoor {
  public:
    virtual ~ITestDoor() = default;
    virtual std::string Open() = 0;
};

class TestDoor : public RegisteredComponent<TestDoor>, public ITestDoor {
  public:
    std::string label;
    std::string Open() override { return label + " opens"; }
};

class TestDoorUser : public RegisteredComponent<TestDoorUser> {
  public:
    InterfaceRef<ITestDoor> door;
    std::vector<InterfaceRef<ITestDoor>> doors;
};

ZOV_REGISTER_COMPONENT(TestDoor, "TestDoor").Field("label", &TestDoor::label);
ZOV_REGISTER_COMPONENT(TestDoorUser, "TestDoorUser")
    .Field("door", &TestDoorUser::door)
    .Field("doors", &TestDoorUser::doors);

// A user at the root; child 2 is an object with a door after another component, child 4 a plain object
// whose component 5 is no door. `fields` are the user's.
std::string Template(const std::string& fields) {
    return R"({"name": "Hall", "components": [{"type": "TestDoorUser", "fields": )" + fields + R"(}],
      "children": [
        {"name": "Front", "id": 2, "components": [{"type": "TestPointer", "fields": {"label": "front"}},
                                                  {"type": "TestDoor", "id": 3, "fields": {"label": "front"}}]},
        {"name": "Wall", "id": 4, "components": [{"type": "TestPointer", "id": 5, "fields": {"label": "wall"}}]}
      ]})";
}

class InterfaceRefTest : public ContentTest {
  protected:
    InterfaceRefTest() {
        std::filesystem::create_directories(dir / "Prefabs");
        Resources::SetContentRoot(dir.Path());
    }
    TestDoorUser* Build(const std::string& fields) {
        WriteBytes(dir / "Prefabs/Hall.json", Template(fields));
        Resources::ClearCache();
        GameObject* hall = Instantiate(Resources::LoadTemplate("Prefabs/Hall"));
        return hall ? hall->GetComponent<TestDoorUser>() : nullptr;
    }

    TempDirectory dir;
};

TEST_F(InterfaceRefTest, AnObjectOrComponentReferenceFindsTheImplementingComponent) {
    TestDoorUser* user = Build(R"({"door": {"ref": 2}, "doors": [{"ref": 3}, null]})");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->door.Get(), nullptr) << "the object's door, past its other component";
    EXPECT_EQ(user->door->Open(), "front opens");
    EXPECT_EQ(user->door.GetComponent()->gameObject()->name(), "Front");
    ASSERT_EQ(user->doors.size(), 2u);
    EXPECT_EQ(user->doors[0], user->door) << "the component itself";
    EXPECT_FALSE(user->doors[1]) << "null reads as none";

    // A copy of the hall refers to its own door; the door destroyed, the reference reads as none.
    GameObject* copy = Instantiate(user->gameObject());
    ASSERT_NE(copy, nullptr);
    TestDoorUser* copied = copy->GetComponent<TestDoorUser>();
    ASSERT_TRUE(copied->door);
    EXPECT_NE(copied->door, user->door);
    EXPECT_EQ(copied->door.GetComponent()->transform()->parent(), copy->transform());
    Destroy(user->door.GetComponent()->gameObject());
    rt.Step();
    EXPECT_EQ(user->door.Get(), nullptr);
    EXPECT_TRUE(copied->door);
}

TEST_F(InterfaceRefTest, AReferenceToWhatIsNoDoorFailsNamingTheFileTheFieldAndTheObject) {
    struct Case {
        const char* fields;
        const char* field;
        const char* says;
    };
    const Case cases[] = {
        {R"({"door": {"ref": 4}})", "field 'components[0].fields.door'",
         "object 'Wall' has no component implementing ITestDoor"},
        {R"({"doors": [{"ref": 3}, {"ref": 5}]})", "field 'components[0].fields.doors[1]'",
         "component TestPointer of object 'Wall' does not implement ITestDoor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture log;
        EXPECT_EQ(Build(c.fields), nullptr) << "nothing is built";
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& line = log.Lines().front().text;
        EXPECT_NE(line.find("Prefabs/Hall.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.field), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}

TEST_F(InterfaceRefTest, FindInterfaceLooksAtTheObjectItselfThenAtItsSceneObject) {
    GameObject* front = GameObject::Create("Front");
    auto* pointer = front->AddComponent<TestPointer>();
    auto* door = front->AddComponent<TestDoor>();
    GameObject* wall = GameObject::Create("Wall");
    for (const Object* from :
         {static_cast<const Object*>(front), static_cast<const Object*>(front->transform()),
          static_cast<const Object*>(pointer), static_cast<const Object*>(door)})
        EXPECT_EQ(FindInterface<ITestDoor>(from), static_cast<ITestDoor*>(door));
    EXPECT_EQ(FindInterface<ITestDoor>(wall), nullptr);
    EXPECT_EQ(FindInterface<ITestDoor>(nullptr), nullptr);
    EXPECT_FALSE(InterfaceRef<ITestDoor>::Of(wall));
    EXPECT_EQ(InterfaceRef<ITestDoor>::Of(pointer).GetComponent(), door);
}

}  // namespace
}  // namespace platform::testing
