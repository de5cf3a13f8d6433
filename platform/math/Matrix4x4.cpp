/*
 * Builds 4x4 transforms and applies them to points and directions. Placement matrices funnel
 * through TRS, which starts from Rotate and then adds scale and translation, so they share the
 * bottom row (0, 0, 0, 1); Perspective fills a zero matrix instead and makes w depend on depth.
 * That difference decides which multiply fits: MultiplyPoint divides by w, while MultiplyPoint3x4
 * and MultiplyVector read just the top three rows. Results are returned as new matrices, and
 * SetColumn is the one function here that changes its object. Inverse reports failure through a
 * zero matrix, so callers that may pass a singular matrix have to test for it.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace platform {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 m;
    // A new matrix is all zero, so the diagonal is all that needs writing.
    for (int i = 0; i < 4; ++i) m(i, i) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    // Scaling the columns, not the rows, gives rotation * scale: each local axis is stretched
    // before it is turned. Scaling rows would stretch along the parent's axes and shear a rotated
    // object.
    for (int row = 0; row < 3; ++row) {
        m(row, 0) *= scale.x;
        m(row, 1) *= scale.y;
        m(row, 2) *= scale.z;
    }
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::Identity(), Vector3::One());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // Rotating a vector by a quaternion keeps its length only for a unit quaternion, so without
    // this the axes would carry a hidden scale. A nearly zero quaternion becomes the identity
    // here.
    Quaternion q = rotation.Normalized();
    // Columns are the rotated axes.
    Vector3 right = q * Vector3::Right();
    Vector3 up = q * Vector3::Up();
    Vector3 forward = q * Vector3::Forward();
    Matrix4x4 m = Identity();
    m.SetColumn(0, {right, 0.0f});
    m.SetColumn(1, {up, 0.0f});
    m.SetColumn(2, {forward, 0.0f});
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::Zero(), Quaternion::Identity(), scale);
}

// When from equals to, LookRotation gets a zero forward and returns the identity, leaving a pure
// translation.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

// Needs zNear different from zFar and a non-zero aspect, as both are divided by. With near 1 and
// far 3 the z row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    m(2, 2) = (zFar + zNear) / (zFar - zNear);
    m(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // w = +z: what lies in front of the camera (positive view z) has positive w and survives clipping.
    m(3, 2) = 1.0f;
    return m;
}

Vector4 Matrix4x4::GetColumn(int col) const {
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

void Matrix4x4::SetColumn(int col, Vector4 column) {
    for (int row = 0; row < 4; ++row) (*this)(row, col) = column[row];
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

// The sum goes into a separate matrix, so m = m * m reads unmodified inputs.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) r[row] = Vector4::Dot(m.GetRow(row), v);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector4 r = *this * Vector4{point, 1.0f};
    // A point on the camera plane has no projection; leave it undivided rather than make infinities.
    if (r.w == 0.0f) return r.XYZ();
    // TRS matrices give w = 1, so this changes nothing for them; under Perspective it shrinks
    // distant points.
    return r.XYZ() / r.w;
}

// Adds column 3 to the rotated and scaled point, with no division, so it does not suit a
// Perspective matrix.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + Vector3{(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

// The inv entries are the transposed cofactors in the same column-major layout as data, so
// dividing them by the determinant gives the inverse.
Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion in double: scaled TRS matrices with tiny or huge scales stay accurate.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = data[i];
    double inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of inv times column 0 of the matrix gives the determinant, reusing cofactors already
    // computed. A uniform scale of 1e-16 makes it about 1e-48, which a float would flush to zero.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // Only an exact zero, infinity or NaN is rejected; a nearly singular matrix still gets an
    // inverse, with very large elements.
    if (det == 0.0 || !std::isfinite(det)) return r;
    for (int i = 0; i < 16; ++i) r.data[i] = static_cast<float>(inv[i] / det);
    return r;
}

// For a pure rotation this equals Inverse at far less cost; scale or translation breaks that.
Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
    return r;
}

}  // namespace platform
