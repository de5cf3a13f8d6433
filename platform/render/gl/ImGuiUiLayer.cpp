/*
 * Turns the UI model's draw commands into one ImGui frame and renders it with ImGui's OpenGL 3
 * back-end. Create() sets up the ImGui context, a font and the back-end, in that order, and the
 * destructor takes the last down before the first. Draw() sets the display size and time step,
 * opens a frame, rebuilds the command list and records each command into the background draw list.
 * GL draws of the UI itself happen only at the end, when the recorded list is rendered. Figures
 * are the exception: they are drawn into textures while the list is being recorded.
 */
#include "platform/render/gl/ImGuiUiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// Rendered large and scaled down, so big labels stay sharp.
constexpr float kFontBakeSize = 32.0f;
// Tried in order and the first that loads wins, so the bold face is used only when the regular one
// cannot be.
const char* const kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// Clamps each channel to [0, 1] before packing it into 8 bits: a red of 1.5 becomes 255.
ImU32 ToImColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)));
}

}  // namespace

std::unique_ptr<ImGuiUiLayer> ImGuiUiLayer::Create() {
    IMGUI_CHECKVERSION();
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGui::SetCurrentContext(ctx);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved
    io.LogFilename = nullptr;
    ImFont* font = nullptr;
    for (const char* file : kFontFiles) {
        // With an error code, exists() reports a failed lookup as false instead of throwing, and
        // the next file is tried.
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            font = io.Fonts->AddFontFromFileTTF(file, kFontBakeSize);
            if (font) break;
        }
    }
    // With neither file usable, text falls back to ImGui's built-in font, so font_ is set either
    // way.
    if (!font) {
        ImFontConfig config;
        config.SizePixels = 13.0f;
        font = io.Fonts->AddFontDefault(&config);
    }
    // No layer owns the context yet, so a failed start must destroy it here. A layer is made only
    // after the back-end has started, which is what lets the destructor shut it down.
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("The UI layer could not start ImGui's OpenGL back-end");
        ImGui::DestroyContext(ctx);
        return nullptr;
    }
    auto layer = std::unique_ptr<ImGuiUiLayer>(new ImGuiUiLayer());
    layer->context_ = ctx;
    layer->font_ = font;
    return layer;
}

ImGuiUiLayer::~ImGuiUiLayer() {
    if (!context_) return;
    // The back-end keeps its state in the current context, so this one must be made current and
    // must outlive the shutdown call. The fonts go with the context.
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
}

void ImGuiUiLayer::Draw() {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGuiIO& io = ImGui::GetIO();
    // At least 1, because the framebuffer scale below divides by both. A framebuffer 1600 pixels
    // wide over a screen of 800 units gives a scale of 2.
    const float sw = static_cast<float>(Screen::width() > 0 ? Screen::width() : 1);
    const float sh = static_cast<float>(Screen::height() > 0 ? Screen::height() : 1);
    io.DisplaySize = ImVec2(sw, sh);
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(width_) / sw, static_cast<float>(height_) / sh);
    const float dt = Runtime::TryCurrent() ? Time::unscaledDeltaTime() : 0.0f;
    // ImGui expects a time step above zero, so a frame without a runtime or with no elapsed time
    // counts as a sixtieth of a second.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    auto* font = static_cast<ImFont*>(font_);
    // The UI model is y-up from the bottom-left; ImGui is y-down from the top-left.
    auto toIm = [sh](Vector2 p) { return ImVec2(p.x, sh - p.y); };
    if (Runtime::TryCurrent())
        UiDrawList::Build(commands_);
    else
        commands_.clear();
    for (const UiDrawCommand& cmd : commands_) {
        switch (cmd.kind) {
            case UiDrawCommand::Kind::Triangles: {
                // Whole triangles only: 8 points give n = 6 and the last two are dropped.
                const int n = static_cast<int>(cmd.points.size() / 3 * 3);
                if (n == 0) break;
                const ImU32 col = ToImColor(cmd.color);
                const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
                // PrimVtx writes one vertex and one index a call into the reserved space, so both
                // counts must equal the number of loop steps. The white texel's coordinates leave
                // the plain colour unchanged.
                dl->PrimReserve(n, n);
                for (int i = 0; i < n; ++i) dl->PrimVtx(toIm(cmd.points[static_cast<size_t>(i)]), uv, col);
                break;
            }
            case UiDrawCommand::Kind::Text: {
                if (cmd.points.size() < 4) break;
                // Points 0 and 2 serve as the bottom-left and top-right corners. After the flip
                // the top has the smaller y, hence bl.y - tr.y for the height: on a screen 600
                // high, y from 100 to 140 becomes 500 to 460, a height of 40.
                const ImVec2 bl = toIm(cmd.points[0]), tr = toIm(cmd.points[2]);
                const float w = tr.x - bl.x, h = bl.y - tr.y;
                const float size = cmd.fontSize > 1.0f ? cmd.fontSize : 1.0f;
                const char* begin = cmd.text.c_str();
                const char* end = begin + cmd.text.size();
                // A wrap width of 0 means no wrapping to ImGui. Measuring and drawing must use the
                // same value, or the centring would be off.
                const float wrap = w > 0.0f ? w : 0.0f;
                const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
                // Centred in the node's rectangle.
                const ImVec2 pos(bl.x + (w - extent.x) * 0.5f, tr.y + (h - extent.y) * 0.5f);
                dl->AddText(font, size, pos, ToImColor(cmd.color), begin, end, wrap);
                break;
            }
            case UiDrawCommand::Kind::PushClip: {
                const Rect& r = cmd.clip;
                // The flip swaps the edges, so yMax gives the top. Passing true intersects the
                // rectangle with the clip already in force, so a nested clip can only narrow it;
                // each push needs its matching pop.
                dl->PushClipRect(ImVec2(r.xMin(), sh - r.yMax()), ImVec2(r.xMax(), sh - r.yMin()), true);
                break;
            }
            case UiDrawCommand::Kind::PopClip:
                dl->PopClipRect();
                break;
            case UiDrawCommand::Kind::Figure: {
                if (!figureDrawer_ || !cmd.figure || cmd.points.size() < 4) break;
                // The rectangle's screen bounds (a figure is drawn upright), then its size in framebuffer
                // pixels, so the figure is as sharp as the window.
                float x0 = cmd.points[0].x, x1 = x0, y0 = cmd.points[0].y, y1 = y0;
                for (const Vector2& p : cmd.points) {
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
                const int pw = static_cast<int>(std::lround((x1 - x0) * io.DisplayFramebufferScale.x));
                const int ph = static_cast<int>(std::lround((y1 - y0) * io.DisplayFramebufferScale.y));
                // ImGui records only the texture's name here and samples it when the frame is
                // rendered, so the texture has to stay valid until then. A rectangle 100 units
                // wide at a scale of 2 asks for 200 pixels.
                const unsigned texture = figureDrawer_(*cmd.figure, pw, ph);
                if (!texture) break;
                // GL textures run bottom-up.
                dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)),
                             toIm({x0, y1}), toIm({x1, y0}), ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f),
                             ToImColor(cmd.color));
                break;
            }
        }
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform
