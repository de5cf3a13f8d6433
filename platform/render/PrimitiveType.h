#pragma once
// The built-in shapes a mesh renderer can show, with their usual sizes: a unit cube, a sphere of diameter
// 1, a capsule and a cylinder 2 high with radius 0.5 (along Y), a 10 x 10 plane in XZ facing up, and a
// 1 x 1 quad in XY facing -Z. Mesh means the renderer's own triangle mesh.

namespace platform {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Mesh };

}  // namespace platform
