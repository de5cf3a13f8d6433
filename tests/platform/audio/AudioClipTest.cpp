/*
 * Checks the WAV encoder and decoder on bytes in memory, then the clip loader on the sound files
 * that come with the program. The decoder tests start from one valid encoding and damage chosen
 * header bytes. On bad input, decoding returns nothing and gives a reason, while the loader
 * returns null and writes to the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Six interleaved samples make three stereo frames. They include both ends of the 16-bit range,
// where a sign or clipping error would show.
WavData Stereo() {
    WavData d;
    d.channels = 2;
    d.frequency = 22050;
    d.samples = {0, 1, -1, 32767, -32768, 12345};
    return d;
}

TEST(WavFileTest, RoundTrips) {
    const auto bytes = WavFile::Encode(Stereo());
    // A 44-byte header plus six samples of two bytes each.
    EXPECT_EQ(bytes.size(), 44u + 12u);
    auto back = WavFile::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->frequency, 22050);
    EXPECT_EQ(back->samples, Stereo().samples);
}

TEST(WavFileTest, RefusesWhatItCannotPlaySafely) {
    const std::vector<uint8_t> good = WavFile::Encode(Stereo());
    // Overwrites bytes in a copy of the valid file. The patch must fit inside it, as nothing is
    // resized.
    auto with = [&](size_t at, std::vector<uint8_t> patch) {
        auto b = good;
        std::copy(patch.begin(), patch.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Offsets follow the standard WAV header, with numbers stored low byte first: format tag at
    // 20, channels at 22, rate at 24, bits per sample at 34, data size at 40.
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", with(0, {'J', 'U', 'N', 'K'})},
        {"8-bit", with(34, {8, 0})},
        {"compressed", with(20, {2, 0})},
        {"six channels", with(22, {6, 0})},
        {"absurd rate", with(24, {1, 0, 0, 0})},
        {"data size past the end", with(40, {0xff, 0xff, 0xff, 0x7f})},
        {"fmt size past the end", with(16, {0xff, 0xff, 0xff, 0xff})},
        {"cut off", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(WavFile::Decode(c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(WavFileTest, DropsATornLastFrame) {
    auto bytes = WavFile::Encode(Stereo());
    bytes[40] = 10;  // 10 bytes of data: two whole stereo frames and half of one
    auto back = WavFile::Decode(bytes);
    ASSERT_TRUE(back);
    // A stereo frame takes 4 bytes, so 10 bytes hold two whole frames, which is four samples.
    EXPECT_EQ(back->samples.size(), 4u);
}

TEST(AudioClipsTest, ShippedClipsLoadOnceByName) {
    struct Case {
        const char* name;
        float minLength, maxLength;
    };
    const Case cases[] = {
        {"audio/click", 0.01f, 0.1f}, {"audio/coin", 0.1f, 0.5f},        {"audio/jump", 0.1f, 0.5f},
        {"audio/hit", 0.1f, 0.5f},    {"audio/music_loop", 1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        auto clip = AudioClips::Load(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_GT(clip->length(), c.minLength) << c.name;
        EXPECT_LT(clip->length(), c.maxLength) << c.name;
        EXPECT_NE(clip->GetInstanceID(), 0);
        // Compares pointers: the second load must return the same object, not an equal copy.
        EXPECT_EQ(AudioClips::Load(c.name), clip) << "one shared clip per name";
        const auto& s = clip->data().samples;
        EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](int16_t v) { return v > 1000; })) << "not silent";
    }
}

TEST(AudioClipsTest, RefusedAndMissingNamesGiveNoneWithTheReason) {
    LogCapture log;
    // The first three leave the resource folder through ".." or an absolute path; the last is well
    // formed but has no file.
    for (const char* name : {"../CMakeLists", "/etc/passwd", "audio/../../x", "", "audio/no_such_sound"}) {
        EXPECT_EQ(AudioClips::Load(name), nullptr) << name;
    }
    // One message per refused name, neither silent nor repeated.
    EXPECT_EQ(log.Lines().size(), 5u);
}

}  // namespace
}  // namespace platform
