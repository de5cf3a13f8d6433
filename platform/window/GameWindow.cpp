/*
 * Opens the desktop window with its GL context and drives input and drawing for it. Open builds
 * everything in order (video, window, context, renderers) and gives back null if one of the first
 * three fails, while a missing renderer only reduces what is drawn. After that, PollInput drains
 * the SDL queue into the input layer, Screen and the event system, and Draw renders world, UI and
 * an optional screenshot before presenting. Both rely on the size and handles kept in the object,
 * and the destructor takes things down in reverse.
 */
#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ImGuiUiLayer.h"
#include "platform/system/Display.h"
#include "platform/system/QuietStderr.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/window/UiPointerBridge.h"

namespace platform {

GameWindow::GameWindow() = default;

bool GameWindow::ShowMessage(MessageKind kind, const std::string& title, const std::string& text) {
    // Any kind other than Error is shown as a warning.
    const Uint32 flags = kind == MessageKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    return SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr) == 0;
}

bool GameWindow::IsOffscreenVideoDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height) {
    // Without a display server SDL would fall back to a driver that draws into memory: a window nobody
    // sees, waiting for a player who cannot close it.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        Log::Info("No display (DISPLAY and WAYLAND_DISPLAY are not set): running headless");
        return nullptr;
    }
    {
        // Display servers that are not running explain themselves on standard error while SDL tries them.
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            // Copied at once, because SDL keeps the message in a buffer that later SDL calls may
            // overwrite.
            const std::string why = SDL_GetError();
            Log::Warning("No display (" + why + "): running headless");
            return nullptr;
        }
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsOffscreenVideoDriver(driver ? driver : "")) {
        Log::Warning(std::string("The video driver '") + driver + "' shows no window: running headless");
        // No GameWindow exists yet whose destructor could clean up, so each early return from here
        // on releases by hand what has been set up so far, newest first.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* win =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        Log::Warning(std::string("Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        Log::Warning(std::string("Could not create an OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Asks for a buffer swap per vertical refresh. It acts on the current context, which
    // SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    // Without a controller subsystem the game still runs on keyboard, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("No game controller support: ") + SDL_GetError());
    // A sleep switch made before the video device existed had nothing to act on; apply it now.
    Display::SetSleepTimeout(Display::sleepTimeout());
    // The constructor is private, so std::make_unique cannot call it. Once the handles are stored,
    // the destructor is responsible for them.
    auto w = std::unique_ptr<GameWindow>(new GameWindow());
    w->window_ = win;
    w->glContext_ = ctx;
    w->width_ = width;
    w->height_ = height;
    Screen::SetSize(width, height);
    Screen::SetSafeArea({0.0f, 0.0f, float(width), float(height)});
    // Needs the GL context made above. A null result is kept: Draw checks for it and clears to a
    // plain colour instead.
    w->world_ = GlRenderer::Create();
    if (!w->world_) Log::Warning("The world renderer could not start; only the sky is drawn");
    auto ui = ImGuiUiLayer::Create();
    if (!ui) Log::Warning("The UI layer could not start; the UI is not drawn");
    // Figures of the UI are drawn by the world renderer, into the textures the UI layer shows.
    if (ui && w->world_)
        ui->SetFigureDrawer(
            [world = static_cast<GlRenderer*>(w->world_.get())](const FigureView& view, int pw, int ph) {
                // The captured pointer does not own the renderer. It stays valid because the
                // destructor drops the UI layer before the world renderer.
                return world->DrawFigure(view, pw, ph);
            });
    w->ui_ = std::move(ui);
    return w;
}

GameWindow::~GameWindow() {
    // Their GL objects go while the context is still there.
    ui_.reset();
    world_.reset();
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int GameWindow::DisplayRefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(window_));
    // SDL reports a rate of 0 when it does not know it, and a negative display index when the
    // lookup fails; the first display and 60 stand in for them.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void GameWindow::PollInput() {
    // Input events go to the input layer unless something else (a script) feeds it; it is polled once they
    // are in, so this frame's events are this frame's input.
    InputSystem* input = &InputSystem::Get();
    if (!input->source()) input->SetSource(std::make_unique<SdlInputSource>());
    // Null when another kind of source is installed. The event loop below still runs then, so that
    // closing and resizing the window keep working, but touches are neither polled nor forwarded.
    auto* sdl = dynamic_cast<SdlInputSource*>(input->source());
    if (sdl) sdl->SetWindowSize(width_, height_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (sdl) sdl->HandleEvent(&e);
        if (e.type == SDL_QUIT) quit_ = true;
        // SDL sends this for resizes by the player and by the program alike, with the new width in
        // data1 and the height in data2.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            width_ = e.window.data1;
            height_ = e.window.data2;
            Screen::SetSize(width_, height_);
            Screen::SetSafeArea({0.0f, 0.0f, float(width_), float(height_)});
        }
        // Scrolling needs the event system of a running Runtime; without one the wheel event is
        // dropped.
        if (e.type == SDL_MOUSEWHEEL && Runtime::TryCurrent()) {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // SDL counts y down from the top and Screen counts it up from the bottom: in a window
            // 720 high, a mouse y of 100 becomes 620.
            const Vector2 at =
                UiPointerBridge::WindowToScreen({static_cast<float>(mx), static_cast<float>(height_ - my)},
                                                width_, height_, Screen::width(), Screen::height());
            EventSystem::Get().Scroll(at, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        }
    }
    if (!sdl) return;
    input->Poll();
    if (Runtime::TryCurrent())
        UiPointerBridge::Forward(input->touches(), EventSystem::Get(), width_, height_);
}

void GameWindow::Draw() {
    int w = 0, h = 0;
    // On a high-DPI display this can be larger than width_ x height_, for example 2560 x 1440
    // pixels for a window of 1280 x 720. Drawing and screenshots use these pixels; input uses the
    // window's own units.
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    glViewport(0, 0, w, h);
    if (auto* world = static_cast<GlRenderer*>(world_.get())) {
        world->SetFramebufferSize(w, h);
        world->Draw();
    } else {
        glClearColor(0.36f, 0.62f, 0.86f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (auto* ui = static_cast<ImGuiUiLayer*>(ui_.get())) {
        ui->SetFramebufferSize(w, h);
        ui->Draw();
    }
    // Must come before the swap, after which the contents of the back buffer are undefined.
    if (!screenshot_.empty()) SaveScreenshot(w, h);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    ++framesDrawn_;
}

void GameWindow::SaveScreenshot(int width, int height) {
    const std::filesystem::path file = std::move(screenshot_);
    // A moved-from path may hold anything, and Draw takes a non-empty one as a request; clearing
    // it makes one request give one picture.
    screenshot_.clear();
    // Assumed failed until the file is written, so each early exit leaves the right state.
    screenshotState_ = ScreenshotState::Failed;
    if (width <= 0 || height <= 0) {
        Log::Error("Could not write the screenshot " + file.string() + ": the window has no pixels");
        return;
    }
    // Three bytes a pixel, multiplied as size_t so that a large window does not overflow int: 1920
    // x 1080 takes 6,220,800 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // By default GL pads each row to a multiple of 4 bytes. A row 1001 pixels wide would take 3004
    // bytes instead of 3003, and the read would run past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; PNG rows top-down.
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.string().c_str(), width, height, 3, pixels.data(), width * 3)) {
        screenshotState_ = ScreenshotState::Saved;
        Log::Info("Screenshot saved to " + file.string());
    } else {
        Log::Error("Could not write the screenshot " + file.string() + ": " + std::strerror(errno));
    }
}

}  // namespace platform
