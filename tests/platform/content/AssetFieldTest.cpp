/*
 * Loads poster records whose fields name sprites, materials and clips by path, and checks both
 * outcomes. Good references must resolve to shared objects, so pointers are compared, not just
 * contents. A bad reference must fail the whole record with an error naming the record's file, the
 * field and the cause. Records and clips are looked up under two separate static roots, which have
 * to be pointed at the same folder before loading.
 */
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform::testing {
namespace {

class AssetFieldTest : public ContentTest {
  protected:
    // The base class moves and restores the root for records; clips have a root of their own. It
    // is static, so it must be put back or later tests would look for clips in the wrong folder.
    AssetFieldTest() { AudioClips::SetContentRoot(FixtureRoot()); }
    ~AssetFieldTest() override { AudioClips::SetContentRoot(ZOV_CONTENT_DIR); }
};

TEST_F(AssetFieldTest, AssetsNamedByPathAreSharedAndKeepWhatTheirFilesSay) {
    // The part after '#' picks one record out of a file that holds several.
    auto front = Resources::Load<TestPoster>("Datas/Poster#Front");
    auto back = Resources::Load<TestPoster>("Datas/Poster#Back");
    ASSERT_TRUE(front && back);

    // Both forms of a sprite reference, in one record and across records, meet the same sprite.
    ASSERT_TRUE(front->picture);
    EXPECT_EQ(front->picture->name(), "Gold coin");
    EXPECT_EQ(front->picture->nativeSize(), Vector2(64, 48));
    // A null entry keeps its slot: the gallery has three elements and the last is an empty
    // pointer, so indices match the file.
    ASSERT_EQ(front->gallery.size(), 3u);
    EXPECT_EQ(front->gallery[0], front->picture);
    EXPECT_EQ(back->picture, front->picture);
    EXPECT_EQ(front->gallery[2], nullptr);
    EXPECT_EQ(Resources::LoadSprite("Sprites/Coin"), front->picture);

    const SpriteAsset* coin = Resources::SpriteAssetOf(*front->picture);
    ASSERT_NE(coin, nullptr);
    // A sprite has either a swatch colour or a texture. This one is a plain swatch, so its texture
    // path is empty; the flag below is the textured kind.
    EXPECT_TRUE(coin->texture.empty());
    EXPECT_EQ(coin->swatch, Color(1.0f, 215.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(coin->pivot, Vector2(0.5f, 0.5f));
    const auto& flag = front->gallery[1];
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->name(), "Flag") << "the file name when the sprite has none";
    const SpriteAsset* flagAsset = Resources::SpriteAssetOf(*flag);
    ASSERT_NE(flagAsset, nullptr);
    EXPECT_EQ(flagAsset->texture, "Textures/flag.png");
    EXPECT_EQ(flagAsset->pivot, Vector2(0.5f, 0.0f));
    // Only sprites read from content have a description to look up; one made in code yields null,
    // not an error.
    EXPECT_EQ(Resources::SpriteAssetOf(*Sprite::Create("made in code", {1, 1})), nullptr);

    // Materials are the shared material records, whichever way they are named.
    ASSERT_TRUE(front->paint);
    EXPECT_EQ(front->paint, back->paint);
    // The same pointer through a field or a direct load: a change to the material would be seen by
    // both posters.
    EXPECT_EQ(front->paint, Resources::Load<Material>("Materials/Paint"));
    EXPECT_EQ(front->paint->color(), Color(0.2f, 0.4f, 0.8f, 1.0f));

    ASSERT_TRUE(front->sound);
    // The field goes through the same cache as AudioClips::Load, so the clip is not decoded into a
    // second object.
    EXPECT_EQ(front->sound, AudioClips::Load("audio/ping"));
    EXPECT_EQ(front->sound->samples(), 8);
    EXPECT_EQ(back->sound, nullptr);

    // Clearing the cache makes new sprites; holders keep theirs.
    const auto kept = front->picture;
    // The cache is only one owner among several. `kept` and the posters hold the old sprite, while
    // the next load builds a different object for the same path.
    Resources::ClearCache();
    EXPECT_NE(Resources::LoadSprite("Sprites/Coin"), kept);
    EXPECT_EQ(kept->nativeSize(), Vector2(64, 48));
}

TEST_F(AssetFieldTest, BadOrMissingAssetFailsTheRecordNamingFileAndField) {
    // Content is written to a temporary folder so that broken files can be made per case without
    // touching the fixtures.
    TempDirectory dir;
    for (const char* folder : {"Datas", "Sprites", "Materials", "audio", "Textures"})
        std::filesystem::create_directories(dir / folder);
    WriteBytes(dir / "secret.json", R"({"size": [1, 1], "color": "#FFFFFFFF"})");
    WriteBytes(dir / "Datas/Weapon.json", R"({"type": "TestWeapon"})");
    WriteBytes(dir / "Materials/Paint.json", R"({"type": "Material"})");
    WriteBytes(dir / "audio/noise.wav", "not a wav file");
    // An empty file is enough: the one case naming it must fail for giving both a texture and a
    // colour, whatever the image holds.
    WriteBytes(dir / "Textures/a.png", "");
    WriteBytes(dir / "secret.wav", "");  // a clip right outside the root
    Resources::SetContentRoot(dir.Path());
    AudioClips::SetContentRoot(dir.Path());

    // One broken poster and the pieces of text its error must contain. The pieces are searched for
    // separately, so the wording around them is free to change.
    struct Case {
        const char* what;
        const char* sprite;  // content of Sprites/Bad.json, or null for none
        const char* fields;  // fields of the TestPoster in Datas/Bad.json
        std::vector<const char*> mentions;
    };
    // Mentions pair the field's place in the record with the cause. List entries carry their
    // index: in [null, "Sprites/Bad"] the null counts, so the error must say fields.gallery[1].
    // Paths that climb with ".." must report "refused path", not a missing file.
    const std::vector<Case> cases = {
        {"missing sprite",
         nullptr,
         R"({"picture": "Sprites/Missing"})",
         {"fields.picture", "Sprites/Missing.json"}},
        {"sprite without a size",
         R"({"color": "#FF0000FF"})",
         R"({"gallery": [null, "Sprites/Bad"]})",
         {"fields.gallery[1]", "Sprites/Bad.json", "size"}},
        {"sprite of no size",
         R"({"size": [0, 10], "color": "#FF0000FF"})",
         R"({"picture": "Sprites/Bad"})",
         {"fields.picture", "field 'size'"}},
        {"sprite without a picture",
         R"({"size": [4, 4]})",
         R"({"picture": "Sprites/Bad"})",
         {"fields.picture", "texture"}},
        {"sprite with a texture and a swatch",
         R"({"size": [4, 4], "texture": "Textures/a.png", "color": [1, 0, 0]})",
         R"({"picture": "Sprites/Bad"})",
         {"fields.picture", "not both"}},
        {"missing texture",
         R"({"size": [4, 4], "texture": "Textures/none.png"})",
         R"({"picture": "Sprites/Bad"})",
         {"fields.picture", "field 'texture'", "Textures/none.png"}},
        {"texture outside the root",
         R"({"size": [4, 4], "texture": "../secret.json"})",
         R"({"picture": "Sprites/Bad"})",
         {"fields.picture", "refused path"}},
        {"sprite outside the root",
         nullptr,
         R"({"picture": {"sprite": "../secret"}})",
         {"fields.picture", "refused path"}},
        {"sprite of the wrong form", nullptr, R"({"picture": 3})", {"fields.picture", "sprite"}},
        {"record read as a sprite",
         nullptr,
         R"({"picture": "Datas/Weapon"})",
         {"fields.picture", "not a sprite"}},
        {"missing material",
         nullptr,
         R"({"paint": {"material": "Materials/None"}})",
         {"fields.paint", "Materials/None.json"}},
        {"record that is no material",
         nullptr,
         R"({"paint": {"material": "Datas/Weapon"}})",
         {"fields.paint", "not a material"}},
        {"material outside the root",
         nullptr,
         R"({"paint": {"material": "../secret"}})",
         {"fields.paint", "refused path"}},
        {"missing clip", nullptr, R"({"sound": {"clip": "audio/none"}})", {"fields.sound", "audio/none.wav"}},
        {"clip outside the root",
         nullptr,
         R"({"sound": {"clip": "../secret"}})",
         {"fields.sound", "refused path"}},
        {"clip that is no WAV",
         nullptr,
         R"({"sound": {"clip": "audio/noise"}})",
         {"fields.sound", "audio/noise"}},
        {"clip of the wrong form", nullptr, R"({"sound": "audio/noise"})", {"fields.sound", "clip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote, so a case with a null sprite really runs without
        // Sprites/Bad.json.
        std::filesystem::remove(dir / "Sprites/Bad.json");
        if (c.sprite) WriteBytes(dir / "Sprites/Bad.json", c.sprite);
        // Wraps the fields in a record; for the wrong-form sprite this gives {"type":
        // "TestPoster", "fields": {"picture": 3}}.
        WriteBytes(dir / "Datas/Bad.json",
                   std::string(R"({"type": "TestPoster", "fields": )") + c.fields + "}");
        // Cases reuse the paths Datas/Bad and Sprites/Bad with new content; a sprite or record
        // cached from an earlier case would otherwise hide the new file.
        Resources::ClearCache();
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TestPoster>("Datas/Bad"));
        // An ASSERT, because the next line calls back() on the log, which is undefined when it is
        // empty. More than one error is allowed, as a nested load may report first.
        ASSERT_GE(log.Count(LogLevel::Error), 1u);
        // The error the record load reports is the last line.
        const std::string& line = log.Lines().back().text;
        EXPECT_NE(line.find("Datas/Bad.json"), std::string::npos) << line;
        for (const char* mention : c.mentions) EXPECT_NE(line.find(mention), std::string::npos) << line;
    }

    // A sprite read straight from its path refuses the same paths and logs once.
    for (const char* path : {"../secret", "Sprites/Missing", "Sprites/Bad#x"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(Resources::LoadSprite(path));
        // Exactly one error, unlike the record loads above: here no outer record adds its own
        // report.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

}  // namespace
}  // namespace platform::testing
