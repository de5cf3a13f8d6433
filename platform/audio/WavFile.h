#pragma once
// RIFF/WAVE reading and writing for 16-bit PCM, the one sample format our clips use. Decoding treats the
// bytes as untrusted: every chunk size is checked against the buffer, and anything but 16-bit PCM with
// 1 or 2 channels at 8000..192000 Hz is refused with a reason.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WavData {
    int channels = 1;
    int frequency = 44100;         // frames per second
    std::vector<int16_t> samples;  // interleaved, channels per frame
};

class WavFile {
  public:
    static std::vector<uint8_t> Encode(const WavData& data);
    // None when the bytes are not a WAV file we can play; `error` (when given) says why.
    static std::optional<WavData> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace platform
