#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"
#include "platform/system/Display.h"

namespace platform {

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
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
    SDL_GL_SetSwapInterval(1);
    // Without a controller subsystem the game still runs on keyboard, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("No game controller support: ") + SDL_GetError());
    // A sleep switch made before the video device existed had nothing to act on; apply it now.
    Display::SetSleepTimeout(Display::sleepTimeout());
    auto w = std::unique_ptr<GameWindow>(new GameWindow());
    w->window_ = win;
    w->glContext_ = ctx;
    w->width_ = width;
    w->height_ = height;
    return w;
}

GameWindow::~GameWindow() {
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int GameWindow::DisplayRefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(window_));
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void GameWindow::PollInput() {
    // Input events go to the input layer unless something else (a script) feeds it; it is polled once they
    // are in, so this frame's events are this frame's input.
    InputSystem* input = &InputSystem::Get();
    if (!input->source()) input->SetSource(std::make_unique<SdlInputSource>());
    auto* sdl = dynamic_cast<SdlInputSource*>(input->source());
    if (sdl) sdl->SetWindowSize(width_, height_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (sdl) sdl->HandleEvent(&e);
        if (e.type == SDL_QUIT) quit_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            width_ = e.window.data1;
            height_ = e.window.data2;
        }
    }
    if (sdl) input->Poll();
}

void GameWindow::Draw() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.36f, 0.62f, 0.86f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace platform
