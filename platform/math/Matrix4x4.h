#pragma once
// 4x4 float matrix, column-major (data[col * 4 + row], ready for OpenGL), acting on column vectors:
// a * b applies b first. Points are (x, y, z, 1), directions (x, y, z, 0).
//
// View and projection conventions: view space keeps the world's handedness and looks down +Z, so a view
// matrix is simply Inverse(TRS(cameraPosition, cameraRotation, One)) with no axis flip. Perspective maps
// that to OpenGL clip space (x, y, z in [-w, w], near plane to z = -1, far plane to z = +1, w = view z).

#include <cassert>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

struct Matrix4x4 {
    // Zero by default; use Identity() for the neutral transform.
    float data[16] = {};

    float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return data[col * 4 + row];
    }
    float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return data[col * 4 + row];
    }

    static Matrix4x4 Identity();
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Object-to-world matrix of something at `from` looking at `to` (see Quaternion::LookRotation).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::Up());
    // Vertical field of view in degrees, width / height aspect, positive near and far distances along +Z.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);

    Vector4 GetColumn(int col) const;
    void SetColumn(int col, Vector4 column);
    Vector4 GetRow(int row) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);

    // Full projective transform of a point, divided by the resulting w (when w is not 0).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform of a point: the bottom row is ignored (faster; exact for TRS matrices).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Transform of a direction: no translation.
    Vector3 MultiplyVector(Vector3 direction) const;

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
};

}  // namespace platform
