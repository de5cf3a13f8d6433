#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/support/Matchers.h"

namespace platform {
namespace {

using test_support::Near;

TEST(Matrix4x4, TrsScalesThenRotatesThenMovesAndStoresColumnMajor) {
    Matrix4x4 m = Matrix4x4::TRS({10, 20, 30}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
    // (1, 0, 0) scaled to (2, 0, 0), turned to (0, 0, -2), then moved.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 0, 0}), {10, 20, 28}));
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), {10, 20, 28}));
    EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_FLOAT_EQ(m.data[12], 10.0f);
    EXPECT_FLOAT_EQ(m(1, 3), 20.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(10, 20, 30, 1));
    EXPECT_FLOAT_EQ(m.Transpose()(3, 2), 30.0f);

    Matrix4x4 composed = Matrix4x4::Translate({10, 20, 30}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                         Matrix4x4::Scale({2, 1, 1});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.data[i], m.data[i], 1e-5f) << i;
}

TEST(Matrix4x4, InverseUndoesTrs) {
    struct Case {
        Vector3 position, euler, scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},      {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
        {{-5, 0, 2}, {0, 90, 0}, {2, 3, 0.5f}}, {{100, -50, 7}, {300, 45, 170}, {0.01f, 10, 1}},
        {{0, 1, 0}, {90, 0, 0}, {-1, 1, 1}},
    };
    for (const Case& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = m.Inverse();
        Matrix4x4 product = m * inv;
        Matrix4x4 identity = Matrix4x4::Identity();
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.data[i], identity.data[i], 1e-4f) << i;
        Vector3 p{3, -4, 5};
        EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
    }
    // A singular matrix has no inverse: the zero matrix, not garbage.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1}).Inverse();
    for (float value : flat.data) EXPECT_EQ(value, 0.0f);
}

TEST(Matrix4x4, PerspectiveProjectsWhatLiesInFrontOfTheCamera) {
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 2.0f, 0.1f, 100.0f);
    // Near and far planes map to OpenGL's -1 and +1.
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, 0.1f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, 100.0f}).z, 1.0f, 1e-4f);
    // At 90 degrees the frustum edge at distance 10 is 10 up and 20 across (aspect 2).
    EXPECT_TRUE(
        Near(projection.MultiplyPoint({10, 10, 10}), {0.5f, 1.0f, projection.MultiplyPoint({0, 0, 10}).z}));
    Vector4 behind = projection * Vector4{0, 0, -5, 1};
    EXPECT_LT(behind.w, 0.0f);

    // Camera at (0, 0, -10) with the identity rotation: the world origin is dead centre, in depth range.
    Matrix4x4 view = Matrix4x4::TRS({0, 0, -10}, Quaternion::Identity(), Vector3::One()).Inverse();
    Vector4 clip = projection * view * Vector4{0, 0, 0, 1};
    EXPECT_GT(clip.w, 0.0f);
    Vector3 ndc = clip.XYZ() / clip.w;
    EXPECT_NEAR(ndc.x, 0.0f, 1e-6f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-6f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);

    // A camera turned to face +X sees a point ahead and slightly to +Z on its left.
    Matrix4x4 turned = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(0, 90, 0), Vector3::One()).Inverse();
    Vector3 seen = (projection * turned).MultiplyPoint({5, 0, 1});
    EXPECT_LT(seen.x, 0.0f);
    EXPECT_NEAR(seen.y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace platform
