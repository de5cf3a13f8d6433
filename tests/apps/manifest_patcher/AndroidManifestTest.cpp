/*
 * Runs the manifest editor on throwaway files and checks what it writes, what it leaves alone and
 * what it refuses. Patch loads the test's file, applies an edit, saves and parses the saved file
 * again, so tests using it judge what reached the disk. Others compare the in-memory text or the
 * raw bytes. Where the fixture lacks the needed shape, WriteManifest puts a hand-made manifest in
 * its place before loading. The fixture is opened by a relative path, so the tests must run from
 * the folder that holds `tests`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "apps/manifest_patcher/AndroidManifest.h"

namespace manifest {
namespace {

namespace fs = std::filesystem;
constexpr char kNs[] = "http://schemas.android.com/apk/res/android";
// These paths match on the activity's name, so they find nothing once an edit has renamed that
// activity.
constexpr char kLauncher[] = "/manifest/application/activity[@android:name='com.zov.game.PlayerActivity']";
constexpr char kSettings[] = "/manifest/application/activity[@android:name='com.zov.game.SettingsActivity']";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test edits its own copy of the fixture manifest.
class AndroidManifestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder carries the test's name, so two tests of this fixture do not write to the
        // same file.
        dir = fs::temp_directory_path() /
              ("manifest_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short can leave the folder behind, and copy_file without options
        // fails when its target exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "AndroidManifest.xml";
        fs::copy_file("tests/apps/manifest_patcher/fixtures/AndroidManifest.xml", file);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path WriteManifest(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the caller opens the returned path.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
    // Edits, saves and reads the file back, as the build does.
    AndroidXmlDocument Patch(const std::function<void(AndroidManifest&)>& edit) {
        // A second document is parsed from disk, because checking `m` itself would miss anything
        // lost or changed by Save.
        AndroidManifest m(file);
        edit(m);
        m.Save();
        return AndroidXmlDocument(file);
    }

    fs::path dir;
    fs::path file;
};

TEST_F(AndroidManifestTest, EachEditWritesItsAttributeOnItsTarget) {
    struct Case {
        const char* name;
        std::function<void(AndroidManifest&)> edit;
        const char* target;
        const char* attribute;
        const char* value;
    };
    // The activity name case finds its target by its intent filter, since the edit changes the
    // very name kLauncher looks for.
    const Case cases[] = {
        {"theme", [](auto& m) { m.SetApplicationTheme("@style/GameTheme"); }, "/manifest/application",
         "theme", "@style/GameTheme"},
        {"activity name", [](auto& m) { m.SetStartingActivityName("com.zov.game.MainActivity"); },
         "/manifest/application/activity[intent-filter]", "name", "com.zov.game.MainActivity"},
        {"hardware acceleration", [](auto& m) { m.SetHardwareAcceleration(); }, kLauncher,
         "hardwareAccelerated", "true"},
        {"network security", [](auto& m) { m.SetNetworkSecurityConfig(); }, "/manifest/application",
         "networkSecurityConfig", "@xml/network_security_config"},
        {"exported", [](auto& m) { m.SetAndroidExported(); }, kLauncher, "exported", "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again by hand to put a fresh fixture copy in place for each case; without it the
        // edits of earlier cases would still be in the file.
        SetUp();
        auto doc = Patch(c.edit);
        auto target = doc.SelectSingleElement(c.target);
        // A failed ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(target);
        EXPECT_EQ(target.GetAttribute(kNs, c.attribute), c.value);
        // Reading the value alone would not show a second attribute of the same name, hence the
        // count.
        EXPECT_EQ(target.CountAttributes(kNs, c.attribute), 1);
    }
}

TEST_F(AndroidManifestTest, ReplacingAnAttributeLeavesOneWithTheNewValue) {
    auto doc = Patch([](auto& m) {
        m.SetHardwareAcceleration();
        m.SetHardwareAcceleration();
    });
    auto launcher = doc.SelectSingleElement(kLauncher);
    EXPECT_EQ(launcher.CountAttributes(kNs, "hardwareAccelerated"), 1);
    EXPECT_EQ(launcher.GetAttribute(kNs, "hardwareAccelerated"), "true");
    // The written attribute carries the existing "android" prefix, not a new declaration.
    EXPECT_EQ(ReadAll(file).find("xmlns:android=", ReadAll(file).find("<application")), std::string::npos);
}

// Unlike the attribute edits, this one is not idempotent: two calls give two equal elements, so a
// caller who wants one must call once.
TEST_F(AndroidManifestTest, EveryPermissionCallAppendsAnotherElement) {
    auto doc = Patch([](auto& m) {
        m.SetGoogleAdsIdPermission();
        m.SetGoogleAdsIdPermission();
    });
    auto permissions = doc.SelectElements("/manifest/uses-permission");
    ASSERT_EQ(permissions.size(), 2u);
    for (const auto& p : permissions)
        EXPECT_EQ(p.GetAttribute(kNs, "name"), "com.google.android.gms.permission.AD_ID");
}

TEST_F(AndroidManifestTest, ExportedGoesToTheLauncherNotTheFirstActivity) {
    auto doc = Patch([](auto& m) { m.SetAndroidExported(); });
    EXPECT_FALSE(doc.SelectSingleElement(kSettings).HasAttribute(kNs, "exported"));
    EXPECT_EQ(doc.SelectSingleElement(kLauncher).GetAttribute(kNs, "exported"), "true");

    // Without a launcher the first activity is the only candidate.
    WriteManifest(R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android">
  <application><activity android:name="A"/><activity android:name="B"/></application></manifest>)");
    auto noLauncher = Patch([](auto& m) { m.SetAndroidExported(); });
    EXPECT_EQ(noLauncher.SelectSingleElement("//activity[@android:name='A']").GetAttribute(kNs, "exported"),
              "true");
    EXPECT_FALSE(
        noLauncher.SelectSingleElement("//activity[@android:name='B']").HasAttribute(kNs, "exported"));
}

TEST_F(AndroidManifestTest, LauncherNeedsMainAndLauncherInOneIntentFilter) {
    // Split holds both the action and the category, but in separate filters, so a search over the
    // activity as a whole would wrongly accept it.
    WriteManifest(R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"><application>
  <activity android:name="Split">
    <intent-filter><action android:name="android.intent.action.MAIN"/></intent-filter>
    <intent-filter><category android:name="android.intent.category.LAUNCHER"/></intent-filter>
  </activity></application></manifest>)");
    AndroidManifest m(file);
    EXPECT_FALSE(m.GetActivityWithLaunchIntent());
}

TEST_F(AndroidManifestTest, AMissingTargetChangesNothing) {
    // The permission edit is not in this list because it needs only the root manifest element,
    // which the bare document has.
    const std::function<void(AndroidManifest&)> edits[] = {
        [](auto& m) { m.SetApplicationTheme("@style/T"); },
        [](auto& m) { m.SetStartingActivityName("X"); },
        [](auto& m) { m.SetHardwareAcceleration(); },
        [](auto& m) { m.SetNetworkSecurityConfig(); },
        [](auto& m) { m.SetAndroidExported(); },
    };
    const std::string bare = R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"/>)";
    for (size_t i = 0; i < std::size(edits); ++i) {
        SCOPED_TRACE(i);
        WriteManifest(bare);
        AndroidManifest untouched(file);
        // The expected text comes from a second, unedited load and not from `bare`, so differences
        // made by writing the document out do not count as changes.
        const std::string before = untouched.ToText();
        AndroidManifest m(file);
        // Confirms the precondition of the case: there is no application element for the edit to
        // land on.
        EXPECT_FALSE(m.ApplicationElement);
        edits[i](m);
        EXPECT_EQ(m.ToText(), before);
    }
    // A manifest element of another name is no manifest: the permission goes nowhere.
    WriteManifest("<other/>");
    AndroidManifest other(file);
    const std::string before = other.ToText();
    other.SetGoogleAdsIdPermission();
    EXPECT_EQ(other.ToText(), before);
}

TEST_F(AndroidManifestTest, SavedFileIsUtf8WithoutBomOneElementPerLineIndented) {
    Patch([](auto& m) { m.SetGoogleAdsIdPermission(); });
    const std::string text = ReadAll(file);
    ASSERT_GE(text.size(), 3u);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    // rfind with position 0 can match only at the very start, so this is a starts-with test that
    // does not scan the rest of the text.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    std::istringstream lines(text);
    std::string line;
    int elementLines = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const auto first = line.find('<');
        ASSERT_NE(first, std::string::npos) << line;
        // One tag per line (the fixture's elements hold no text).
        EXPECT_EQ(std::count(line.begin(), line.end(), '<'), 1) << line;
        // Both searches must stop at the same column, so only spaces may stand before the tag; a
        // tab or stray text fails.
        EXPECT_EQ(line.find_first_not_of(' '), first) << line;
        ++elementLines;
    }
    // Two spaces per level: application is one level below the root and gets two, activity is two
    // levels below and gets four.
    EXPECT_NE(text.find("\n  <application"), std::string::npos);
    EXPECT_NE(text.find("\n    <activity"), std::string::npos);
    EXPECT_NE(text.find("\n  <uses-permission"), std::string::npos);
    // Keeps the loop from passing on a nearly empty file. The count takes in the XML declaration
    // and closing tags as well as opening ones.
    EXPECT_GE(elementLines, 10);
}

TEST_F(AndroidManifestTest, EntitiesAreNotExpandedAndNothingOutsideIsRead) {
    // The file really exists and can be read, so an expanded entity would bring its text into the
    // output and fail the check below.
    const fs::path secret = dir / "secret.txt";
    std::ofstream(secret) << "TOP-SECRET";
    WriteManifest(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE manifest [\n<!ENTITY ext SYSTEM \"file://" + secret.string() +
        "\">\n<!ENTITY net SYSTEM \"http://127.0.0.1:9/x\">\n]>\n" +
        R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"><application><note>&ext;&net;</note></application></manifest>)");
    AndroidManifest m(file);
    m.SetApplicationTheme("@style/T");
    m.Save();
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find("TOP-SECRET"), std::string::npos);
    // The references must also survive the save as written; dropping them would hide the secret
    // too, but would alter the manifest.
    EXPECT_NE(text.find("<note>&ext;&net;</note>"), std::string::npos);
}

// Edits made under an "android" prefix bound elsewhere would be written without the Android namespace: the
// file is refused with an error naming the prefix and both addresses, on the root or on a nested element.
TEST_F(AndroidManifestTest, AndroidPrefixBoundToAnotherAddressIsRefused) {
    // The list holds two manifests, not three: the last two literals are adjacent and join into
    // one. The first binds the prefix wrongly on the root, the second only on the nested activity.
    for (const char* text :
         {R"(<manifest xmlns:android="http://example.com/not-android"><application/></manifest>)",
          R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"><application>)"
          R"(<activity xmlns:android="urn:other"/></application></manifest>)"}) {
        SCOPED_TRACE(text);
        WriteManifest(text);
        try {
            AndroidManifest m(file);
            // Reached only when the constructor did not throw. An exception of another type passes
            // the catch below and fails the test as well.
            ADD_FAILURE() << "the manifest was accepted";
        } catch (const platform::XmlError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find("\"android\""), std::string::npos) << message;
            EXPECT_NE(message.find(kNs), std::string::npos) << message;
        }
        // Compares the raw bytes, so even a rewrite with the same meaning would be noticed.
        EXPECT_EQ(ReadAll(file), text) << "nothing written";
    }
    // The Android namespace under another prefix, with "android" unbound, is fine: edits use that prefix.
    WriteManifest(
        R"(<manifest xmlns:a="http://schemas.android.com/apk/res/android"><application/></manifest>)");
    AndroidXmlDocument patched = Patch([](AndroidManifest& m) { m.SetNetworkSecurityConfig(); });
    // The lookup goes by namespace and local name, so it works whichever prefix the file uses.
    EXPECT_EQ(patched.SelectSingleElement("/manifest/application").GetAttribute(kNs, "networkSecurityConfig"),
              AndroidManifest::kNetworkSecurityConfig);
}

TEST_F(AndroidManifestTest, UnreadableOrBrokenFilesFail) {
    EXPECT_THROW(AndroidManifest(dir / "absent.xml"), platform::XmlError);
    WriteManifest("<manifest><application></manifest>");
    // Braces are needed here: as a statement, AndroidManifest(file) would declare a new variable
    // called file instead of loading the path.
    EXPECT_THROW(AndroidManifest{file}, platform::XmlError);
    // Loaded outside EXPECT_THROW, so the error expected next can come only from saving into a
    // folder that does not exist, not from reading.
    AndroidManifest ok("tests/apps/manifest_patcher/fixtures/AndroidManifest.xml");
    EXPECT_THROW(ok.SaveAs(dir / "no" / "such" / "dir" / "out.xml"), platform::XmlError);
}

}  // namespace
}  // namespace manifest
