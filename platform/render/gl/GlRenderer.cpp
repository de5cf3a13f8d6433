#include "platform/render/gl/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SceneDrawList.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FigureView.h"

namespace platform {

namespace {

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
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, emission)));
    glBindVertexArray(0);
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
            list.lines.push_back({p, Vector3::Zero(), shape.color, Vector3::Zero()});
    }
    debugShapes_.clear();

    glClearColor(list.sky.r, list.sky.g, list.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    DrawList(list, cam->projectionMatrix() * cam->worldToCameraMatrix());
}

void GlRenderer::DrawList(const SceneDrawList& list, const Matrix4x4& viewProj) {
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

GlRenderer::FigureTarget* GlRenderer::TargetFor(const FigureView& view, int width, int height) {
    const int frame = Runtime::TryCurrent() ? Time::frameCount() : 0;
    FigureTarget* target = nullptr;
    for (FigureTarget& t : figureTargets_)
        if (t.view == view.GetInstanceID()) target = &t;
    if (!target) {
        // A target no view drew into lately is taken over; otherwise a new one.
        for (FigureTarget& t : figureTargets_)
            if (t.lastFrame < frame - 1) target = &t;
        if (!target) target = &figureTargets_.emplace_back();
        target->view = view.GetInstanceID();
    }
    target->lastFrame = frame;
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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

unsigned GlRenderer::DrawFigure(const FigureView& view, int width, int height) {
    if (width <= 0 || height <= 0 || !Runtime::TryCurrent()) return 0;
    // A figure larger than the window gains nothing.
    width = std::min(width, 4096);
    height = std::min(height, 4096);
    // Whatever the frame is drawn into (the window's framebuffer or an off-screen one) is bound again after.
    GLint drawnInto = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    glGetIntegerv(GL_VIEWPORT, viewport);
    FigureTarget* target = TargetFor(view, width, height);
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
        return 0;
    }
    SceneDrawList::BuildFigure(view, figureList_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glViewport(0, 0, width, height);
    // Clear around the figure, so the rectangle shows what the UI drew under it.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The count is the world's.
    const size_t worldVertices = verticesUploaded_;
    DrawList(figureList_, view.Projection(aspect) * view.FigureToView());
    verticesUploaded_ = worldVertices;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return target->texture;
}

}  // namespace platform
