#include "platform/render/gl/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/SceneDrawList.h"
#include "platform/ui/Camera.h"

namespace platform {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = aNormal;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    // Unlit geometry (sprites, lines, effects) carries a zero normal.
    if (dot(vNormal, vNormal) < 0.25) {
        fragColor = vColor;
        return;
    }
    float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
}
)";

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

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("Shader link failed: ") + log);
        glDeleteProgram(program);
        return nullptr;
    }
    auto r = std::unique_ptr<GlRenderer>(new GlRenderer());
    r->program_ = program;
    r->uViewProj_ = glGetUniformLocation(program, "uViewProj");
    r->uLightDir_ = glGetUniformLocation(program, "uLightDir");
    r->uLightColor_ = glGetUniformLocation(program, "uLightColor");
    r->uAmbient_ = glGetUniformLocation(program, "uAmbient");
    glGenVertexArrays(1, &r->vao_);
    glGenBuffers(1, &r->vbo_);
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
    glBindVertexArray(0);
    GlRenderer* self = r.get();
    r->debugListener_ =
        DebugDraw::AddListener([self](const DebugDraw::Shape& s) { self->debugShapes_.push_back(s); });
    return r;
}

GlRenderer::~GlRenderer() {
    DebugDraw::RemoveListener(debugListener_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

void GlRenderer::Upload(const std::vector<DrawVertex>& vertices) {
    verticesUploaded_ += vertices.size();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

void GlRenderer::Draw() {
    verticesUploaded_ = 0;
    glViewport(0, 0, width_, height_);
    Camera* cam = Runtime::TryCurrent() ? Camera::main() : nullptr;
    if (!cam) {
        debugShapes_.clear();
        const Color sky = SceneDrawList{}.sky;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    SceneDrawList& list = list_;
    SceneDrawList::Build(*cam, list);
    for (const auto& shape : debugShapes_) {
        for (const Vector3& p : DebugDraw::Outline(shape))
            list.lines.push_back({p, Vector3::Zero(), shape.color});
    }
    debugShapes_.clear();

    glClearColor(list.sky.r, list.sky.g, list.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Matrix4x4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    glUseProgram(program_);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj.data);
    glUniform3f(uLightDir_, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
    glUniform3f(uLightColor_, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(uAmbient_, list.ambient.r, list.ambient.g, list.ambient.b);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Windings differ between content meshes; both faces are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (!list.opaque.empty()) {
        Upload(list.opaque);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.opaque.size()));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (!list.transparent.empty()) {
        Upload(list.transparent);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.transparent.size()));
    }
    if (!list.lines.empty()) {
        Upload(list.lines);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(list.lines.size()));
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace platform
