/*
 * Opens a hidden window with its own GL context and renders the world and the UI into a
 * framebuffer whose pixels can be read back. Open builds everything in order (video, window,
 * context, framebuffer, renderers) and hands out a target only when each step worked. Draw and
 * PixelAt both bind that framebuffer first, so PixelAt reads what the last Draw left. The GL calls
 * go to the context current on the calling thread; Open leaves its own current there, and no later
 * method makes it current again.
 */
#include "platform/window/OffscreenTarget.h"

// Must come before SDL_opengl.h, which declares the framebuffer functions used below only when
// this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ImGuiUiLayer.h"
#include "platform/system/QuietStderr.h"

namespace platform {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Open(int width, int height, std::string* why) {
    // Every failure leaves through here; on success *why is not touched.
    auto fail = [&](const std::string& what) -> std::unique_ptr<OffscreenTarget> {
        if (why) *why = what;
        return nullptr;
    };
    // Over SDL_VIDEODRIVER too: the test and CI environments name the dummy driver, which has no GL.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    bool video = false;
    {
        const QuietStderr quiet;
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    // The override is needed only for the init above; left in place, it would also force the
    // driver on a later video init.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!video) return fail(std::string("no video: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* win =
        SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext ctx = win ? SDL_GL_CreateContext(win) : nullptr;
    if (!ctx) {
        // Copied before the cleanup, because the SDL calls below can replace the message.
        const std::string error = SDL_GetError();
        if (win) SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no OpenGL 3.3 context off-screen: " + error);
    }
    auto t = std::unique_ptr<OffscreenTarget>(new OffscreenTarget());
    t->window_ = win;
    t->glContext_ = ctx;
    t->width_ = width;
    t->height_ = height;
    // A hidden window's own framebuffer need not keep its pixels, so the drawing goes to
    // renderbuffers of the requested size.
    glGenFramebuffers(1, &t->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer_);
    glGenRenderbuffers(1, &t->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->colour_);
    glGenRenderbuffers(1, &t->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth_);
    // From here on a failed return destroys t, and its destructor frees the GL objects, the
    // context, the window and the video subsystem.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return fail("incomplete framebuffer");
    t->world_ = GlRenderer::Create();
    t->ui_ = ImGuiUiLayer::Create();
    if (!t->world_ || !t->ui_) return fail("the renderers could not start");
    // Holds the world renderer by plain pointer, so ui_ must go before world_, as the destructor
    // does.
    t->ui_->SetFigureDrawer([world = t->world_.get()](const FigureView& view, int pw, int ph) {
        return world->DrawFigure(view, pw, ph);
    });
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    // Their GL objects go while the context is still there.
    ui_.reset();
    world_.reset();
    if (glContext_) {
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    }
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // Pairs with the SDL_InitSubSystem in Open; SDL counts these calls, so other users of the
    // video subsystem keep it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenTarget::Draw() {
    // Bound anew on each call, since other code may have left a different framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    world_->SetFramebufferSize(width_, height_);
    world_->Draw();
    ui_->SetFramebufferSize(width_, height_);
    ui_->Draw();
    glFinish();
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 1);
    unsigned char rgba[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Maps a byte to 0..1 in steps of 1/255: 51 gives 0.2 and 255 gives 1.
    return Color(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f);
}

size_t OffscreenTarget::StaticVerticesUploaded() const {
    return world_ ? world_->StaticVerticesUploaded() : 0;
}

size_t OffscreenTarget::DynamicVerticesUploaded() const {
    return world_ ? world_->DynamicVerticesUploaded() : 0;
}

}  // namespace platform
