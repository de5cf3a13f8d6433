/*
 * Converts between 16-bit samples and the bytes of a WAV file, building each number byte by byte
 * in little-endian order so the host's own byte order does not matter. Encode writes a 44-byte
 * header followed by the samples. Decode walks the chunks, skips the kinds it does not know and
 * returns at the first data chunk, which must come after a format chunk.
 */
#include "platform/audio/WavFile.h"

#include <cstring>

namespace platform {

namespace {

// Lowest byte first: 44100 (0xAC44) is written as 44 AC 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    // One byte at a time: GCC 12 misreads a four-byte range insert here as an overflow at -O3.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Lets a refusal be a single return statement; a null `error` just drops the reason.
std::optional<WavData> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> WavFile::Encode(const WavData& data) {
    const uint32_t dataBytes = static_cast<uint32_t>(data.samples.size() * sizeof(int16_t));
    const uint16_t blockAlign = static_cast<uint16_t>(data.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<uint16_t>(data.channels));
    PutU32(out, static_cast<uint32_t>(data.frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    PutU32(out, static_cast<uint32_t>(data.frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    // Samples are two bytes each, so this size is even and no padding byte has to follow.
    PutU32(out, dataBytes);
    for (int16_t s : data.samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

std::optional<WavData> WavFile::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    // The length test comes first so that the comparisons cannot read past a short buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");
    WavData out;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = GetU32(chunk + 4);
        const size_t bodyStart = pos + 8;
        // Compared by subtraction so that a huge size cannot wrap a sum. The loop condition
        // guarantees that bodyStart is within the buffer.
        if (size > bytes.size() - bodyStart) return Fail(error, "a chunk runs past the end of the file");
        const uint8_t* body = bytes.data() + bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 of the body.
            if (size < 16) return Fail(error, "format chunk too short");
            const uint16_t format = GetU16(body);
            out.channels = GetU16(body + 2);
            // Kept unsigned until the range check, so a value too big for int is refused before
            // the cast.
            const uint32_t frequency = GetU32(body + 4);
            const uint16_t bits = GetU16(body + 14);
            if (format != 1 || bits != 16) return Fail(error, "only 16-bit PCM is supported");
            if (out.channels < 1 || out.channels > 2) return Fail(error, "only mono or stereo is supported");
            if (frequency < 8000 || frequency > 192000) return Fail(error, "sample rate out of range");
            out.frequency = static_cast<int>(frequency);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "data chunk before the format chunk");
            // With stereo a frame is 4 bytes, so a 10-byte chunk yields 8 usable bytes, or 4
            // samples.
            const size_t frameBytes = static_cast<size_t>(out.channels) * 2;
            const size_t usable = size - size % frameBytes;  // a torn last frame is dropped
            out.samples.resize(usable / 2);
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<int16_t>(GetU16(body + 2 * i));
            return out;
        }
        // A body of 5 bytes advances by 6. If the padding byte is absent at the end of the file,
        // the loop simply ends.
        pos = bodyStart + size + (size & 1u);  // chunks are padded to an even size
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace platform
