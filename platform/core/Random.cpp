/*
 * Every draw comes from one function-local Mersenne Twister, so results depend only on the last
 * seed, 12345 until Seed is called, and on the order of calls. The sphere and circle methods
 * redraw until a point fits, so they use a varying number of draws.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <random>

namespace platform {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(12345u);
    return gen;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    Generator().seed(seed);
}

uint32_t Random::NextUInt() {
    return static_cast<uint32_t>(Generator()());
}

int Random::Range(int low, int high) {
    if (low >= high) return low;
    // Multiply-shift keeps the draw deterministic across standard libraries (std distributions are not).
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // The high half of draw times span is an offset below span: in Range(2, 5), a draw of 2^31
    // gives 3 * 2^31 >> 32 = 1, so 3 is returned.
    const uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(r));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

float Random::Range(float low, float high) {
    const float t = Value();
    return low + (high - low) * t;
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        const float m = p.Magnitude();
        if (m > 1e-4f) return p / m;
    }
}

}  // namespace platform
