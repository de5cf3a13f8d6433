/*
 * Draws the main camera's scene and the UI's figures with OpenGL. Draw builds a SceneDrawList and
 * hands it to DrawList, which uploads its objects and vertices and then draws opaque batches,
 * transparent draws and lines, in that order. DrawFigure sends a figure's own list down the same
 * path into an off-screen texture. Both share one object buffer and one vertex buffer, so a list
 * has to be uploaded and drawn before the next one replaces it. Mesh geometry stays on the GPU in
 * a cache keyed by instance id, sent again when the mesh changes and released after a long idle
 * spell. The GL context must be current throughout, the destructor included.
 */
#include "platform/render/gl/GlRenderer.h"

// Has to stand before the GL header: it makes the header declare the newer entry points (shaders,
// buffers, framebuffers) as plain functions.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scratch.h"
#include "platform/core/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/SceneDrawList.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FigureView.h"

namespace platform {

namespace {

// The per-object buffer, eight float vectors per object: the model matrix's top three rows, the normal
// matrix's top three rows, the colour, the emission. A mesh draw reads them as attributes that step once
// per instance.
constexpr int kVectorsPerObject = 8;
// Locations 0 and 1 hold the mesh's own position and normal, so the object's eight vectors take 2
// to 9. These are the numbers written in the mesh shader's layout lines; change both together.
constexpr GLuint kFirstObjectAttribute = 2;
// 8 vectors of 4 floats of 4 bytes: 128 bytes per object, so object 3 starts at byte 384.
constexpr GLsizei kObjectStride = kVectorsPerObject * 4 * sizeof(float);
// A mesh not drawn for this many frames gives its GPU copy back.
constexpr int kMeshIdleFrames = 600;

// Each dot product with a model row gives one world coordinate, the row's fourth number being the
// translation. A normal that comes out with almost no length is passed on as zero instead of being
// divided by it, and the fragment shader then treats the surface as unlit.
const char* kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
// The object's: rows of its model and normal matrices, its colour and emission.
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aNormal0;
layout(location = 6) in vec4 aNormal1;
layout(location = 7) in vec4 aNormal2;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec4 aEmission;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aModel0, p), dot(aModel1, p), dot(aModel2, p));
    vec3 n = vec3(dot(aNormal0.xyz, aNormal), dot(aNormal1.xyz, aNormal), dot(aNormal2.xyz, aNormal));
    float len = length(n);
    vNormal = len > 1e-20 ? n / len : vec3(0.0);
    vColor = aColor;
    vEmission = aEmission.xyz;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// For vertices that are already in world space: no object matrix is applied, and the normal goes
// through untouched so that a zero one still means unlit.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEmission;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vNormal = aNormal;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Linked into both programs, so both vertex shaders must write the same three outputs. The unlit
// test compares a squared length, so it cuts at length 0.5: halfway between two unit normals 90
// degrees apart the blend has squared length 0.5 and is still lit. The light direction points away
// from the light and is not normalised here, so it must arrive with unit length.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    // Unlit geometry (sprites, lines, effects) carries a zero normal.
    if (dot(vNormal, vNormal) < 0.25) {
        fragColor = vec4(vColor.rgb + vEmission, vColor.a);
        return;
    }
    float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
    // Emission glows on its own, after the light.
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse) + vEmission, vColor.a);
}
)";

// Gives 0 on failure, a name GL never uses for a shader, after logging up to 1023 characters of
// the driver's message.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Shader compile failed: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Both stages are compiled before either result is checked, so one run logs the errors of both.
GLuint Link(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is merely marked for deletion here; GL frees it together with the
    // program, so the program is the one name left to look after.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("Shader link failed: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Uniform calls write to the program in use, so the program these locations came from must be
// bound first.
void SetLight(int dir, int color, int ambient, const SceneDrawList& list) {
    glUniform3f(dir, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
    glUniform3f(color, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(ambient, list.ambient.r, list.ambient.g, list.ambient.b);
}

// Refills a buffer that is written every frame (and again for each figure) with its first `filled` bytes,
// growing its storage only when `bytes` do not fit, so a steady frame asks the driver for no new storage.
// Draws already made keep what they were given: GL waits for them or copies.
void Refill(GLenum target, size_t& capacity, size_t bytes, size_t filled, const void* data) {
    // The buffer must already be bound to `target`. Growth takes half as much again: 1000 bytes
    // into an empty buffer reserve 1500, and a later 1400 fit without new storage. Growing
    // discards the old contents, so the caller has to write everything it will draw.
    if (bytes > capacity) {
        capacity = bytes + bytes / 2;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(filled), data);
}

}  // namespace

// Null when either program fails to build; the second is not tried once the first has failed, and
// no half-made renderer gets out.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
    const GLuint meshProgram = Link(kMeshVertexShader, kFragmentShader);
    const GLuint vertexProgram = meshProgram ? Link(kVertexShader, kFragmentShader) : 0;
    if (!vertexProgram) {
        if (meshProgram) glDeleteProgram(meshProgram);
        return nullptr;
    }
    auto r = std::unique_ptr<GlRenderer>(new GlRenderer());
    r->meshProgram_ = meshProgram;
    r->uMeshViewProj_ = glGetUniformLocation(meshProgram, "uViewProj");
    r->uMeshLightDir_ = glGetUniformLocation(meshProgram, "uLightDir");
    r->uMeshLightColor_ = glGetUniformLocation(meshProgram, "uLightColor");
    r->uMeshAmbient_ = glGetUniformLocation(meshProgram, "uAmbient");
    r->vertexProgram_ = vertexProgram;
    r->uViewProj_ = glGetUniformLocation(vertexProgram, "uViewProj");
    r->uLightDir_ = glGetUniformLocation(vertexProgram, "uLightDir");
    r->uLightColor_ = glGetUniformLocation(vertexProgram, "uLightColor");
    r->uAmbient_ = glGetUniformLocation(vertexProgram, "uAmbient");

    glGenBuffers(1, &r->objectBuffer_);
    glGenVertexArrays(1, &r->vao_);
    glGenBuffers(1, &r->vbo_);
    // The vertex array remembers the layout and the buffer's name. Refill may replace the storage
    // behind that name later without these pointers having to be set again.
    glBindVertexArray(r->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, r->vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, emission)));
    glBindVertexArray(0);
    // The listener keeps a raw pointer to the renderer. Handing the unique_ptr on does not move
    // the object, and the destructor removes the listener before the renderer is gone.
    GlRenderer* self = r.get();
    r->debugListener_ =
        DebugDraw::AddListener([self](const DebugDraw::Shape& s) { self->debugShapes_.push_back(s); });
    return r;
}

GlRenderer::~GlRenderer() {
    DebugDraw::RemoveListener(debugListener_);
    for (FigureTarget& t : figureTargets_) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.texture) glDeleteTextures(1, &t.texture);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    for (auto& [id, gpu] : meshes_) Release(gpu);
    if (objectBuffer_) glDeleteBuffers(1, &objectBuffer_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexProgram_) glDeleteProgram(vertexProgram_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
}

// Resetting the entry puts its names back to zero, which MeshOnGpu reads as not yet sent, and a
// second call finds nothing to delete.
void GlRenderer::Release(GpuMesh& gpu) {
    if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    gpu = GpuMesh{};
}

// GL names are made on the first call; later calls refill the same buffers, so a changing mesh
// does not collect new ones.
void GlRenderer::Send(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    // What MeshOnGpu compares against to decide whether this copy is still current.
    gpu.revision = mesh.revision();
    gpu.vertexCount = mesh.vertices.size();
    gpu.indexCount = mesh.triangles.size();
    // Rounds down to whole triangles: 8 indices give 6 corners, and the two left over are not
    // drawn.
    const size_t corners = mesh.triangles.size() / 3 * 3;
    // Positions and normals, interleaved. A mesh with normals is drawn by its index list; one without gets
    // each triangle's own face normal, so its corners are not shared.
    ScratchVector<float> data;
    gpu.indexed = mesh.normals.size() == mesh.vertices.size();
    gpu.drawCount = static_cast<int>(corners);
    auto put = [&](Vector3 p, Vector3 n) { data->insert(data->end(), {p.x, p.y, p.z, n.x, n.y, n.z}); };
    if (gpu.indexed) {
        for (size_t i = 0; i < mesh.vertices.size(); ++i) put(mesh.vertices[i], mesh.normals[i]);
        staticVerticesUploaded_ += mesh.vertices.size();
    } else {
        for (size_t i = 0; i < corners; i += 3) {
            const Vector3 a = mesh.vertices[static_cast<size_t>(mesh.triangles[i])];
            const Vector3 b = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 1])];
            const Vector3 c = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 2])];
            // The order of the corners decides which way the normal points; swapping b and c would
            // turn it round and light the face from the other side.
            const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
            put(a, n);
            put(b, n);
            put(c, n);
        }
        staticVerticesUploaded_ += corners;
    }
    // The vertex array is bound before the buffers because it records which buffer each attribute
    // reads and which index buffer belongs to it.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->size() * sizeof(float)), data->data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    // A divisor of 1 steps these attributes once per instance instead of once per vertex. Their
    // pointers are left unset here since they depend on the object drawn: BindObjects must run
    // before a draw from this vertex array.
    for (GLuint k = 0; k < kVectorsPerObject; ++k) {
        glEnableVertexAttribArray(kFirstObjectAttribute + k);
        glVertexAttribDivisor(kFirstObjectAttribute + k, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    // Indices are checked to lie in range before a mesh is drawn (Mesh::IsValid): as ints they are the
    // same bits as the unsigned ones the GPU reads.
    static_assert(sizeof(int) == sizeof(GLuint));
    // A mesh without normals is drawn straight from its unshared corners, so its index buffer is
    // emptied.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, gpu.indexed ? static_cast<GLsizeiptr>(corners * sizeof(GLuint)) : 0,
                 gpu.indexed ? mesh.triangles.data() : nullptr, GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// The first object is chosen by moving the attribute pointers, as GL 3.3 instanced draws have no
// parameter for a first instance. The object buffer must be bound at that moment because each
// pointer captures the bound buffer.
void GlRenderer::BindObjects(const GpuMesh& gpu, uint32_t firstObject) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, objectBuffer_);
    // Object 2 starts at byte 256; its vector 3, the first normal row, is then read from 256 + 48
    // = 304.
    const size_t at = static_cast<size_t>(firstObject) * kObjectStride;
    for (GLuint k = 0; k < kVectorsPerObject; ++k)
        glVertexAttribPointer(kFirstObjectAttribute + k, 4, GL_FLOAT, GL_FALSE, kObjectStride,
                              reinterpret_cast<void*>(at + k * 4 * sizeof(float)));
}

// Gives the mesh's current GPU copy, sending it first if needed, or null when it has no whole
// triangle to draw.
const GlRenderer::GpuMesh* GlRenderer::MeshOnGpu(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.GetInstanceID()];
    // A fresh entry has no vertex array and so is sent at once. Gaining or losing normals changes
    // the vertex layout, so that is compared as well.
    if (!gpu.vao || gpu.revision != mesh.revision() || gpu.vertexCount != mesh.vertices.size() ||
        gpu.indexCount != mesh.triangles.size() ||
        gpu.indexed != (mesh.normals.size() == mesh.vertices.size()))
        Send(mesh, gpu);
    // Marked even when there is nothing to draw, so the idle sweep in Draw counts from the last
    // request.
    gpu.lastFrame = frame_;
    return gpu.drawCount > 0 ? &gpu : nullptr;
}

// Objects keep their list order, so a batch's firstObject and a draw's object index straight into
// this buffer.
void GlRenderer::UploadObjects(const std::vector<DrawObject>& objects) {
    if (objects.empty()) return;
    objectData_.resize(objects.size() * kVectorsPerObject * 4);
    // Each object must write exactly 32 floats: 12 for the model rows, 12 for the normal rows, 4
    // for colour and 4 for emission, the last a filler.
    float* out = objectData_.data();
    for (const DrawObject& o : objects) {
        for (const Matrix4x4* m : {&o.model, &o.normal})
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col) *out++ = (*m)(row, col);
        *out++ = o.color.r;
        *out++ = o.color.g;
        *out++ = o.color.b;
        *out++ = o.color.a;
        *out++ = o.emission.x;
        *out++ = o.emission.y;
        *out++ = o.emission.z;
        *out++ = 0.0f;
    }
    glBindBuffer(GL_ARRAY_BUFFER, objectBuffer_);
    const size_t bytes = objectData_.size() * sizeof(float);
    Refill(GL_ARRAY_BUFFER, objectCapacity_, bytes, bytes, objectData_.data());
}

void GlRenderer::UploadVertices(const SceneDrawList& list) {
    const size_t count = list.vertices.size() + list.lines.size();
    dynamicVerticesUploaded_ += count;
    if (count == 0) return;
    // One buffer: this frame's triangles, then the segments.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t triangles = list.vertices.size() * sizeof(DrawVertex);
    // Asks for room for both parts but writes the triangles alone; the line points follow. With
    // 300 triangle vertices and 20 line points there is room for 320, and the lines start at
    // vertex 300, where DrawList begins its line draw.
    Refill(GL_ARRAY_BUFFER, vboCapacity_, count * sizeof(DrawVertex), triangles, list.vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(triangles),
                    static_cast<GLsizeiptr>(list.lines.size() * sizeof(DrawVertex)), list.lines.data());
}

void GlRenderer::Draw() {
    // Figures drawn after this add to the same counts until the next Draw.
    staticVerticesUploaded_ = 0;
    dynamicVerticesUploaded_ = 0;
    ++frame_;
    glViewport(0, 0, width_, height_);
    // The runtime is checked first, so the camera is not asked for when there is none to hold it.
    Camera* cam = Runtime::TryCurrent() ? Camera::main() : nullptr;
    if (!cam) {
        // Shapes keep arriving from the listener without a camera; dropping them keeps the list
        // from growing and old shapes from appearing later.
        debugShapes_.clear();
        const Color sky = SceneDrawList{}.sky;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    SceneDrawList& list = list_;
    // Built before the debug outlines are appended, so they land at the end of its lines. Their
    // zero normal makes them unlit.
    SceneDrawList::Build(*cam, list);
    for (const auto& shape : debugShapes_) {
        for (const Vector3& p : DebugDraw::Outline(shape))
            list.lines.push_back({p, Vector3::Zero(), shape.color, Vector3::Zero()});
    }
    debugShapes_.clear();

    glClearColor(list.sky.r, list.sky.g, list.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawList(list, cam->projectionMatrix() * cam->worldToCameraMatrix());

    // Meshes no longer drawn give their GPU copies back now and then.
    if (frame_ % 60 == 0) {
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            // Swept every 60 frames, so a mesh is released between 601 and 660 frames after its
            // last use.
            if (frame_ - it->second.lastFrame > kMeshIdleFrames) {
                Release(it->second);
                it = meshes_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void GlRenderer::DrawList(const SceneDrawList& list, const Matrix4x4& viewProj) {
    UploadObjects(list.objects);
    UploadVertices(list);
    glUseProgram(vertexProgram_);
    // The matrix is passed without transposing, so its data must be stored column by column.
    // Uniforms belong to a program, which is why both programs are given the same matrix and
    // light.
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj.data);
    SetLight(uLightDir_, uLightColor_, uAmbient_, list);
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(uMeshViewProj_, 1, GL_FALSE, viewProj.data);
    SetLight(uMeshLightDir_, uMeshLightColor_, uMeshAmbient_, list);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Front faces wind clockwise on screen (SceneDrawList.h); a mirrored object's the other way.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Relies on the mesh program still being in use from the uniform setup above.
    for (const MeshBatch& batch : list.opaque) {
        const GpuMesh* gpu = MeshOnGpu(*batch.mesh);
        if (!gpu) continue;
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        BindObjects(*gpu, batch.firstObject);
        const auto instances = static_cast<GLsizei>(batch.objectCount);
        if (gpu->indexed)
            glDrawElementsInstanced(GL_TRIANGLES, gpu->drawCount, GL_UNSIGNED_INT, nullptr, instances);
        else
            glDrawArraysInstanced(GL_TRIANGLES, 0, gpu->drawCount, instances);
    }
    // Transparent geometry is drawn from both sides, so a sprite or ribbon seen from behind does
    // not vanish.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but no longer written: opaque surfaces hide what lies behind them,
    // while transparent draws blend over one another in list order.
    glDepthMask(GL_FALSE);
    const auto& draws = list.transparent;
    for (size_t i = 0; i < draws.size();) {
        // A transparent mesh is drawn by itself to keep its place in the order. In a draw without
        // instancing the per-instance attributes stay at the object BindObjects pointed them to.
        if (const Mesh* mesh = draws[i].mesh) {
            if (const GpuMesh* gpu = MeshOnGpu(*mesh)) {
                glUseProgram(meshProgram_);
                BindObjects(*gpu, draws[i].object);
                if (gpu->indexed)
                    glDrawElements(GL_TRIANGLES, gpu->drawCount, GL_UNSIGNED_INT, nullptr);
                else
                    glDrawArrays(GL_TRIANGLES, 0, gpu->drawCount);
            }
            ++i;
            continue;
        }
        // Stretches of vertices that follow each other in the buffer go in one call.
        const uint32_t first = draws[i].firstVertex;
        // Draws of 6 vertices starting at 0, 6 and 18 become two calls, 0 to 12 and 18 to 24. The
        // inner loop steps past the current draw before it looks ahead, so the outer loop has no
        // step of its own.
        uint32_t end = first + draws[i].vertexCount;
        for (++i; i < draws.size() && !draws[i].mesh && draws[i].firstVertex == end; ++i)
            end += draws[i].vertexCount;
        glUseProgram(vertexProgram_);
        glBindVertexArray(vao_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
    }
    if (!list.lines.empty()) {
        glUseProgram(vertexProgram_);
        glBindVertexArray(vao_);
        glDrawArrays(GL_LINES, static_cast<GLint>(list.vertices.size()),
                     static_cast<GLsizei>(list.lines.size()));
    }
    // glClear obeys the depth mask, so leaving it off would keep the next clear from resetting the
    // depth buffer.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Finds or makes the texture and framebuffer a view draws into, null when GL rejects them. Making
// or resizing one leaves its framebuffer bound, so the caller must bind the one it wants.
GlRenderer::FigureTarget* GlRenderer::TargetFor(const FigureView& view, int width, int height) {
    const int frame = Runtime::TryCurrent() ? Time::frameCount() : 0;
    FigureTarget* target = nullptr;
    for (FigureTarget& t : figureTargets_)
        if (t.view == view.GetInstanceID()) target = &t;
    if (!target) {
        // A target no view drew into lately is taken over; otherwise a new one.
        for (FigureTarget& t : figureTargets_)
            if (t.lastFrame < frame - 1) target = &t;
        // In frame 10 a target last used in frame 8 can be taken over, but one used in frame 9 is
        // kept, since its view may still draw this frame.
        if (!target) target = &figureTargets_.emplace_back();
        target->view = view.GetInstanceID();
    }
    target->lastFrame = frame;
    // The outcome is remembered with the size, so a size that failed is not rebuilt and logged
    // again on each request.
    if (target->fbo && target->width == width && target->height == height)
        return target->complete ? target : nullptr;
    if (!target->fbo) {
        glGenFramebuffers(1, &target->fbo);
        glGenTextures(1, &target->texture);
        glGenRenderbuffers(1, &target->depth);
    }
    target->width = width;
    target->height = height;
    glBindTexture(GL_TEXTURE_2D, target->texture);
    // No pixels are passed: this just sets aside storage, which the figure is then drawn into.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; without this the texture, having none, would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth);
    target->complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!target->complete) {
        Log::Error("A figure's drawing target could not be made; the figure is not drawn");
        return nullptr;
    }
    return target;
}

// Returns the texture holding the figure, or 0 when there is nothing to show. The renderer keeps
// ownership and draws into the same texture again when the view is next drawn at this size.
unsigned GlRenderer::DrawFigure(const FigureView& view, int width, int height) {
    if (width <= 0 || height <= 0 || !Runtime::TryCurrent()) return 0;
    // A figure larger than the window gains nothing.
    width = std::min(width, 4096);
    height = std::min(height, 4096);
    // Whatever the frame is drawn into (the window's framebuffer or an off-screen one) is bound again after.
    GLint drawnInto = 0;
    GLint viewport[4] = {};
    // Read before TargetFor, which may bind a framebuffer of its own.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    glGetIntegerv(GL_VIEWPORT, viewport);
    FigureTarget* target = TargetFor(view, width, height);
    if (!target) {
        // The viewport has not been touched yet, so the framebuffer is all there is to put back.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
        return 0;
    }
    SceneDrawList::BuildFigure(view, figureList_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glViewport(0, 0, width, height);
    // Clear around the figure, so the rectangle shows what the UI drew under it.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Dividing as floats keeps the fraction: 300 by 200 gives 1.5, where whole numbers would give
    // 1.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    DrawList(figureList_, view.Projection(aspect) * view.FigureToView());
    // Framebuffer and viewport are restored, but blending, depth testing and the clear colour stay
    // as this drawing left them; code that follows sets what it needs.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return target->texture;
}

}  // namespace platform
