/*
 * Builds small mixers in memory and checks three things: how a query finds groups, how exposed
 * names read and write a group's volume in decibels, and what a group does once its mixer is gone.
 * The tests start from one helper's group tree, so the expected paths and their order follow from
 * the order in which it adds groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace platform {
namespace {

// Builds a new mixer on each call, with BgMusic and Sfx under Master. Two calls therefore share no
// groups, which the foreign-group check below relies on.
std::shared_ptr<AudioMixer> GameMixer() {
    auto mixer = AudioMixer::Create("Main");
    auto master = mixer->AddGroup("Master");
    mixer->AddGroup("BgMusic", master);
    mixer->AddGroup("Sfx", master);
    return mixer;
}

TEST(AudioMixerTest, FindsGroupsByWholePathSegments) {
    auto mixer = GameMixer();
    struct Case {
        std::string query;
        std::vector<std::string> paths;
    };
    // A query must equal whole segments, case included: "Sf" and "Music" are parts of real names
    // yet find nothing. A match on "Master" also brings its children, parent first.
    const Case cases[] = {
        {"Master", {"Master", "Master/BgMusic", "Master/Sfx"}},
        {"Sfx", {"Master/Sfx"}},
        {"Master/BgMusic", {"Master/BgMusic"}},
        {"Sf", {}},
        {"Music", {}},
        {"SFX", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const auto& g : mixer->FindMatchingGroups(c.query)) got.push_back(g->path());
        EXPECT_EQ(got, c.paths) << c.query;
        const auto first = mixer->FindFirstMatchingGroup(c.query);
        EXPECT_EQ(first ? first->path() : std::string("none"), c.paths.empty() ? "none" : c.paths.front())
            << c.query;
    }
}

TEST(AudioMixerTest, ExposedParametersSetAndReadDecibels) {
    auto mixer = GameMixer();
    auto sfx = mixer->FindMatchingGroups("Sfx").at(0);
    ASSERT_TRUE(mixer->ExposeVolume("SfxVolume", sfx));
    EXPECT_FALSE(mixer->ExposeVolume("SfxVolume", sfx)) << "names are unique";
    EXPECT_FALSE(mixer->ExposeVolume("Other", GameMixer()->Groups()[0])) << "a group of another mixer";

    // Starts at a value other than the expected 0 dB, so the read must really write to it.
    float db = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -6.0f));
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", db));
    EXPECT_EQ(db, -6.0f);
    // Decibels become a linear factor by 10^(dB/20): 10^(-6/20) is about 0.501.
    EXPECT_NEAR(sfx->Gain(), 0.501f, 0.001f);

    EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", -6.0f));
    EXPECT_FALSE(mixer->GetFloat("NoSuchVolume", db));
    EXPECT_EQ(db, -6.0f) << "a failed read leaves the value alone";
}

TEST(AudioMixerTest, GroupOutlivesItsMixer) {
    std::shared_ptr<AudioMixerGroup> sfx;
    {
        auto mixer = GameMixer();
        sfx = mixer->FindMatchingGroups("Sfx").at(0);
    }
    // The only mixer pointer ended with the block, so the group must report no mixer and fall back
    // to unit gain.
    EXPECT_EQ(sfx->audioMixer(), nullptr);
    EXPECT_FLOAT_EQ(sfx->Gain(), 1.0f);
}

}  // namespace
}  // namespace platform
