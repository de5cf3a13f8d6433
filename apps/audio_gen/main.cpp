// Writes the game's own short sounds (tones, chirps, a noise burst, a music loop) as 16-bit WAV files into
// the content folder, where they load by name ("audio/click" is content/audio/click.wav). Deterministic:
// running it again gives the same bytes, so the committed files can be checked against it.
//
//   zov_audio_gen [output folder]     default: <content>/audio

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Renders `seconds` of a mono signal f(t) in [-1, 1].
platform::WavData Render(int frequency, double seconds, const std::function<double(double)>& f) {
    platform::WavData wav;
    wav.channels = 1;
    wav.frequency = frequency;
    const int frames = static_cast<int>(std::lround(seconds * frequency));
    wav.samples.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double v = std::clamp(f(static_cast<double>(i) / frequency), -1.0, 1.0);
        wav.samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return wav;
}

// Short linear ramps at both ends so a sound never starts or stops with a click of its own.
double Edges(double t, double length, double ramp = 0.004) {
    return std::min({1.0, t / ramp, (length - t) / ramp});
}

double Triangle(double phase) {
    return 2.0 * std::fabs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0;
}

// The next sample of white noise in [-1, 1) from a fixed-seed generator, so a burst is the same every run.
double WhiteNoise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}

platform::WavData Click() {
    const double len = 0.04;
    return Render(22050, len, [=](double t) {
        return 0.8 * std::sin(kTau * 2000.0 * t) * std::exp(-t * 120.0) * Edges(t, len, 0.001);
    });
}

platform::WavData Coin() {
    const double len = 0.25;
    return Render(22050, len, [=](double t) {
        const double pitch = t < 0.07 ? 987.77 : 1318.51;  // B5 then E6
        const double tone = std::sin(kTau * pitch * t) + 0.3 * std::sin(kTau * 2.0 * pitch * t);
        return 0.5 * tone * std::exp(-(t < 0.07 ? t : t - 0.07) * 9.0) * Edges(t, len);
    });
}

platform::WavData Jump() {
    const double len = 0.18;
    // Rising chirp 300 -> 900 Hz: the phase is the integral of the swept frequency.
    return Render(22050, len, [=](double t) {
        const double phase = 300.0 * t + 0.5 * (600.0 / len) * t * t;
        return 0.6 * Triangle(phase) * (1.0 - t / len) * Edges(t, len);
    });
}

platform::WavData Hit() {
    const double len = 0.2;
    uint32_t state = 0x2545F491u;  // fixed seed: the same burst every run
    double low = 0.0;
    return Render(22050, len, [=](double t) mutable {
        const double white = WhiteNoise(state);
        low += 0.25 * (white - low);  // one-pole low-pass: a dull thud rather than hiss
        return 1.6 * low * std::exp(-t * 18.0) * Edges(t, len, 0.002);
    });
}

platform::WavData Buy() {
    // A register bell: G5 then C6, each with a quick decay and a bright second harmonic.
    const double len = 0.3;
    return Render(22050, len, [=](double t) {
        const bool second = t >= 0.08;
        const double pitch = second ? 1046.50 : 783.99;
        const double local = second ? t - 0.08 : t;
        const double tone = Triangle(pitch * t) + 0.35 * std::sin(kTau * 2.0 * pitch * t);
        return 0.45 * tone * std::exp(-local * 12.0) * Edges(t, len);
    });
}

platform::WavData Spin() {
    // A short wooden tick, lower and duller than the button click.
    const double len = 0.05;
    return Render(22050, len, [=](double t) {
        return 0.7 * Triangle(1200.0 * t) * std::exp(-t * 90.0) * Edges(t, len, 0.001);
    });
}

platform::WavData Reveal() {
    // C-E-G-C rising in quick sixteenths, the last note held: the lucky box's result.
    const double len = 0.6, note = 0.07;
    const double notes[] = {523.25, 659.25, 783.99, 1046.50};
    return Render(22050, len, [&](double t) {
        const int i = std::min(3, static_cast<int>(t / note));
        const double local = t - i * note;
        const double decay = i == 3 ? 4.0 : 14.0;
        const double tone = std::sin(kTau * notes[i] * t) + 0.3 * std::sin(kTau * 2.0 * notes[i] * t);
        return 0.5 * tone * std::min(1.0, local / 0.005) * std::exp(-local * decay) * Edges(t, len);
    });
}

platform::WavData Voice() {
    // A short "hey": a buzz at a voice's pitch, sliding up then down, through two vowel formants.
    const double len = 0.28;
    return Render(22050, len, [=](double t) {
        const double pitch = 170.0 + 60.0 * std::sin(std::numbers::pi * t / len);
        const double phase = pitch * t;
        const double buzz = 2.0 * (phase - std::floor(phase)) - 1.0;
        const double vowel = 0.6 * std::sin(kTau * 660.0 * t) + 0.4 * std::sin(kTau * 1750.0 * t);
        const double envelope = std::sin(std::numbers::pi * t / len);
        return 0.55 * (0.35 * buzz + 0.65 * vowel * (0.5 + 0.5 * buzz)) * envelope * Edges(t, len);
    });
}

platform::WavData MusicLoop() {
    // Two seconds, C-E-G-E in eighths at 120 bpm over a soft bass; each note fades in and out, so the file
    // loops without a seam.
    const double len = 2.0, note = 0.25;
    const double melody[] = {523.25, 659.25, 783.99, 659.25, 523.25, 659.25, 783.99, 1046.50};
    return Render(11025, len, [&](double t) {
        const int i = std::min(7, static_cast<int>(t / note));
        const double local = t - i * note;
        const double env = std::min(1.0, local / 0.01) * std::exp(-local * 6.0) * Edges(local, note, 0.01);
        const double bass =
            0.25 * Triangle((t < 1.0 ? 130.81 : 98.0) * t) * Edges(std::fmod(t, 1.0), 1.0, 0.01);
        return 0.35 * Triangle(melody[i] * t) * env + bass;
    });
}

platform::WavData Whistle() {
    // A guard's two short blasts of a pea whistle: a high tone warbled fast, twice.
    const double len = 0.5, blast = 0.18, gap = 0.3;
    return Render(22050, len, [=](double t) {
        const bool second = t >= gap;
        const double local = second ? t - gap : t;
        if (local > blast) return 0.0;
        const double pitch = 2600.0 + 180.0 * std::sin(kTau * 28.0 * t);
        const double phase = pitch * t;
        return 0.4 * Triangle(phase) * Edges(local, blast, 0.01);
    });
}

platform::WavData Shove() {
    // A quick whoosh into a soft thump: filtered noise rising, then a low sine falling away.
    const double len = 0.3;
    uint32_t state = 0x9E3779B9u;
    double low = 0.0;
    return Render(22050, len, [=](double t) mutable {
        const double white = WhiteNoise(state);
        low += 0.12 * (white - low);
        const double whoosh = t < 0.12 ? 2.2 * low * (t / 0.12) : 0.0;
        const double thump =
            t >= 0.1 ? std::sin(kTau * (110.0 - 120.0 * (t - 0.1)) * (t - 0.1)) * std::exp(-(t - 0.1) * 22.0)
                     : 0.0;
        return (whoosh + 0.8 * thump) * Edges(t, len);
    });
}

platform::WavData Fall() {
    // A falling "whoa": a buzzing tone sliding down an octave and fading.
    const double len = 0.6;
    return Render(22050, len, [=](double t) {
        // The phase of a pitch falling exponentially from 440 Hz, halving over the sound's length.
        const double k = std::log(2.0) / len;
        const double phase = 440.0 * (1.0 - std::exp(-k * t)) / k;
        const double buzz = 2.0 * (phase - std::floor(phase)) - 1.0;
        return 0.35 * (0.6 * Triangle(phase) + 0.4 * buzz) * (1.0 - t / len) * Edges(t, len);
    });
}

platform::WavData Shot() {
    // A toy gun's pop: a short noise crack over a fast downward chirp.
    const double len = 0.12;
    uint32_t state = 0x1B873593u;
    return Render(22050, len, [=](double t) mutable {
        const double white = WhiteNoise(state);
        const double phase = 1500.0 * t - 0.5 * (1200.0 / len) * t * t;
        return (0.5 * white * std::exp(-t * 60.0) + 0.5 * Triangle(phase) * std::exp(-t * 25.0)) *
               Edges(t, len, 0.001);
    });
}

bool Write(const std::filesystem::path& file, const platform::WavData& wav) {
    const std::vector<uint8_t> bytes = platform::WavFile::Encode(wav);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "zov_audio_gen: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s (%zu bytes)\n", file.string().c_str(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(ZOV_CONTENT_DIR) / "audio";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    ok &= Write(dir / "whistle.wav", Whistle());
    ok &= Write(dir / "shove.wav", Shove());
    ok &= Write(dir / "fall.wav", Fall());
    ok &= Write(dir / "shot.wav", Shot());
    ok &= Write(dir / "click.wav", Click());
    ok &= Write(dir / "coin.wav", Coin());
    ok &= Write(dir / "jump.wav", Jump());
    ok &= Write(dir / "hit.wav", Hit());
    ok &= Write(dir / "music_loop.wav", MusicLoop());
    ok &= Write(dir / "buy.wav", Buy());
    ok &= Write(dir / "spin.wav", Spin());
    ok &= Write(dir / "reveal.wav", Reveal());
    ok &= Write(dir / "voice.wav", Voice());
    return ok ? 0 : 1;
}
