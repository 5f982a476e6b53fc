/*
 * Runs the application from SDL's start to its shutdown, repeating one frame until a quit, the
 * frame limit or a failed trace write. In a frame the time is set or waited for, window events and
 * then script events reach the host, host->frame() runs, and drawing follows if a window or a
 * screenshot needs it. Screen keeps the surface the host draws into and passes its changes to the
 * window. The exit code is 2 when the trace cannot be written, 1 when SDL, the window or a
 * screenshot fails, and 0 otherwise.
 */
#include "runtime/app/loop.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "runtime/base/clock.h"
#include "runtime/base/device.h"
#include "runtime/base/random.h"
#include "runtime/base/trace.h"
#include "runtime/render/png.h"

namespace rt {
namespace {

// The facts follow the platform option and not the machine, so a desktop run can present itself as
// a phone. Windows and Desktop leave touchSupported alone; runLoop sets it later if a windowed run
// finds a touch device.
void fillDeviceFacts(const Options& o) {
    DeviceInfo& d = device();
    d.platform = o.platform;
    d.language = o.lang.value_or(systemLanguage());
    switch (o.platform) {
        case Platform::Android:
            d.os = "Android 13";
            d.manufacturer = "Android Linux";
            d.touchSupported = true;
            break;
        case Platform::IOS:
            d.os = "iPhone OS 17";
            d.manufacturer = "Apple iOS";
            d.touchSupported = true;
            break;
        case Platform::Windows:
            d.os = "Windows 10";
            d.manufacturer = "Microsoft Windows";
            break;
        case Platform::Desktop:
            d.os = "Linux";
            d.manufacturer = "Linux";
            break;
    }
}

// Owns the stage-sized surface and, with a window, the texture it is shown through.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;
    // The window shows something other than the texture (exposed, resized, a
    // new texture): the next present shows the whole texture again.
    bool stale = true;
    bool textureStale = true;  // the texture misses pixels of the surface

    void resize(int w, int h) {
        if (surface && w == width && h == height) return;  // the surface keeps the frame drawn
        width = w;
        height = h;
        if (surface) cairo_surface_destroy(surface);
        // The surface has at least one pixel a side, while width and height keep the requested
        // numbers: 0 by 0 gives a surface of 1 by 1.
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
        makeTexture();
    }

    void makeTexture() {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
        if (renderer)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, std::max(width, 1),
                                        std::max(height, 1));
        // A new texture holds none of the surface's pixels, so the next present must upload them
        // all, whatever the frame's damage says.
        textureStale = stale = true;
    }

    // Uploads what the frame changed and shows it; nothing when nothing
    // changed and the window still shows the last frame.
    void present(const Damage& changed) {
        if (!renderer || !texture) return;
        if (changed.empty() && !stale && !textureStale) return;
        // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
        cairo_surface_flush(surface);
        const unsigned char* pixels = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        if (textureStale) {
            SDL_UpdateTexture(texture, nullptr, pixels, stride);
        } else {
            for (const PixelRect& r : changed.rects()) {
                const SDL_Rect area{r.x, r.y, r.width, r.height};
                // The source starts at the rectangle's first pixel, with four bytes to a pixel,
                // and the stride stays that of the whole surface. With x = 10, y = 2 and a stride
                // of 7680 the offset is 15360 + 40 = 15400 bytes.
                SDL_UpdateTexture(texture, &area, pixels + std::ptrdiff_t{r.y} * stride + std::ptrdiff_t{r.x} * 4, stride);
            }
        }
        // The whole texture is copied even after a partial upload, because SDL does not promise
        // that the back buffer survives a present.
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        stale = textureStale = false;
    }

    ~Screen() {
        if (surface) cairo_surface_destroy(surface);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

void releaseFreeMemory() {
#ifdef __GLIBC__
    // The C library keeps freed memory for later use; this asks it to give back what it can.
    // Without glibc the function does nothing.
    malloc_trim(0);
#endif
}

// The resident memory of the process in kB (0 where /proc is not there).
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The second number of statm is the resident size in pages. With pages of 4096 bytes, 500
    // pages give 500 * 4 = 2000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Ratio of drawable pixels to window points (high-DPI windows).
void pointScale(SDL_Window* w, double& sx, double& sy) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_Renderer* r = SDL_GetRenderer(w);
    if (r) SDL_GetRendererOutputSize(r, &dw, &dh);
    // A window 1280 points wide with 2560 pixels of output gives 2. A window of no width gives 1
    // instead of a division by zero.
    sx = ww > 0 ? double(dw) / ww : 1;
    sy = wh > 0 ? double(dh) / wh : 1;
}

}  // namespace

int runLoop(LoopSetup setup) {
    const Options& o = setup.options;
    const bool headless = o.headless;
    if (headless) {
        // The last argument 0 keeps a driver that the environment already names. SDL reads these
        // variables when it starts a subsystem, so they are set before SDL_Init.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // the display layer mirrors the first finger itself
    if (SDL_Init(headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        trace(std::string("[runtime] SDL cannot start: ") + SDL_GetError());
        return 1;
    }
    fillDeviceFacts(o);
    if (o.seed) random::seed(*o.seed);
    // A fast run without a given time of day takes kFastWallClock, so its wall clock does not
    // depend on when it is started. The seed and this time are set before the host is made, which
    // may already use them.
    if (o.wallClock || o.fast) {
        const auto [hour, minute] = o.wallClock.value_or(kFastWallClock);
        clock::fixWallClock(hour, minute);
    }

    std::optional<clock::VirtualClock> virtualClock;
    if (o.fast) virtualClock.emplace(0);

    Screen screen;
    int w = o.width.value_or(headless ? 1920 : 1280);
    int h = o.height.value_or(headless ? 1080 : 720);
    if (!headless) {
        screen.window = SDL_CreateWindow("Hospital", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!screen.window) {
            trace(std::string("[runtime] no window: ") + SDL_GetError());
            SDL_Quit();
            return 1;
        }
        screen.renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_ACCELERATED);
        if (!screen.renderer) screen.renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_SOFTWARE);
        // On a high-DPI display the output can have more pixels than the window has points: 1280
        // by 720 may become 2560 by 1440. From here on w and h are pixels, and the surface and the
        // host get this size.
        if (screen.renderer) SDL_GetRendererOutputSize(screen.renderer, &w, &h);
        if (SDL_GetNumTouchDevices() > 0) device().touchSupported = true;
    }
    // The value 72 stands unless the option gives another or, in a windowed run, SDL reports a
    // positive diagonal density for the first display.
    device().dpi = 72;
    if (o.dpi) {
        device().dpi = *o.dpi;
    } else if (!headless) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) device().dpi = ddpi;
    }
    screen.resize(w, h);

    std::unique_ptr<FrameHost> host = setup.makeHost(w, h);

    // The last frame that an event or a screenshot needs keeps a headless run from ending too
    // early. At 60 fps the default is 600 frames; an event at frame 900 raises it to 900.
    int lastScripted = 0;
    for (const auto& e : setup.script) lastScripted = std::max(lastScripted, e.frame);
    for (const auto& s : o.screenshotsAt) lastScripted = std::max(lastScripted, s.frame);
    // Headless runs without --frames end after what the script asks for (at least 10 s).
    // -1: no limit.
    const int maxFrames = o.frames ? *o.frames : headless ? std::max(lastScripted, 10 * o.fps) : -1;

    bool active = true;
    auto setActive = [&](bool a) {
        // Losing the focus and being minimised can both be reported for one switch, so the host is
        // told only when the state changes.
        if (a == active) return;
        active = a;
        host->activation(a);
    };
    // Pixel buffers of the sizes before are freed over the frames after a
    // resize (the renderer lets them go as they fall out of use); then the
    // C library is asked to hand its free memory back to the system.
    constexpr int kTrimAfterResize = 2 * 48;
    // Frames count from 1, so -1 matches none until a resize sets a real frame.
    int trimAt = -1;
    int frame = 0;
    auto doResize = [&](int nw, int nh) {
        screen.resize(nw, nh);
        // For an unchanged size resize() returns early and leaves the flag as it was, yet the
        // window may still need its picture again.
        screen.stale = true;
        // A further resize puts the trim off: after resizes at frames 10 and 50 it comes once, at
        // 50 + 96 = 146.
        trimAt = frame + kTrimAfterResize;
        host->resize(nw, nh);
    };

    std::size_t nextScript = 0;
    // Taken after the host is made, so the first frames need not catch up with the time that took.
    const std::uint32_t realStart = clock::now();
    bool quit = false;
    bool shotsOk = true;
    while (!quit && (maxFrames < 0 || frame < maxFrames)) {
        ++frame;
        // The due time comes from the frame number and is not summed up, so rounding does not pile
        // up: at 60 fps frames 1, 2 and 3 are due at 16, 33 and 50 ms.
        const auto frameTime = static_cast<std::uint32_t>(std::floor(double(frame) * 1000.0 / o.fps));
        if (virtualClock) {
            virtualClock->set(frameTime);
        } else {
            std::uint32_t now = clock::now() - realStart;
            // A late frame does not sleep, and those after it run without a pause until the
            // schedule is met again; no frame is skipped.
            if (frameTime > now) std::this_thread::sleep_for(std::chrono::milliseconds(frameTime - now));
        }

        if (screen.window) {
            double sx = 1, sy = 1;
            // SDL reports the mouse in window points, while the host expects stage pixels.
            pointScale(screen.window, sx, sy);
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT: quit = true; break;
                    case SDL_WINDOWEVENT:
                        switch (ev.window.event) {
                            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                                int nw = 0, nh = 0;
                                SDL_GetRendererOutputSize(screen.renderer, &nw, &nh);
                                doResize(nw, nh);
                                break;
                            }
                            case SDL_WINDOWEVENT_EXPOSED: screen.stale = true; break;
                            case SDL_WINDOWEVENT_FOCUS_LOST:
                            case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
                            case SDL_WINDOWEVENT_FOCUS_GAINED:
                            case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
                            default: break;
                        }
                        break;
                    // Here the texture survives and only its contents are lost, so a full upload
                    // is enough. After a device reset the texture itself is gone and has to be
                    // made anew.
                    case SDL_RENDER_TARGETS_RESET: screen.textureStale = screen.stale = true; break;
                    case SDL_RENDER_DEVICE_RESET: screen.makeTexture(); break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        // A mouse event that SDL made from a touch carries SDL_TOUCH_MOUSEID. The
                        // finger events bring that touch already, so it would count twice.
                        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                        host->pointer({ev.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Phase::Down : PointerInput::Phase::Up,
                                       ev.button.x * sx, ev.button.y * sy, -1});
                        break;
                    case SDL_MOUSEMOTION:
                        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                        host->pointer({PointerInput::Phase::Move, ev.motion.x * sx, ev.motion.y * sy, -1});
                        break;
                    case SDL_FINGERDOWN:
                    case SDL_FINGERMOTION:
                    case SDL_FINGERUP: {
                        auto phase = ev.type == SDL_FINGERDOWN   ? PointerInput::Phase::Down
                                     : ev.type == SDL_FINGERUP ? PointerInput::Phase::Up
                                                               : PointerInput::Phase::Move;
                        // SDL gives finger places as fractions of the window, so they are
                        // multiplied by the surface size and not by sx and sy: 0.5 of 1280 is 640.
                        // The mask keeps the id from being negative, so no finger can pass for the
                        // mouse's -1.
                        host->pointer({phase, double(ev.tfinger.x) * screen.width, double(ev.tfinger.y) * screen.height,
                                       static_cast<int>(ev.tfinger.fingerId & 0x7fffffff)});
                        break;
                    }
                    case SDL_KEYDOWN:
                        if (ev.key.keysym.sym == SDLK_AC_BACK) host->key(KeyInput::Back);
                        if (ev.key.keysym.sym == SDLK_AC_HOME) host->key(KeyInput::Home);
                        break;
                    default: break;
                }
            }
        }

        // Script events come after the window's events of the same frame. The index only moves
        // forward, so no event is delivered twice.
        for (; nextScript < setup.script.size() && setup.script[nextScript].frame <= frame; ++nextScript) {
            const ScriptEvent& e = setup.script[nextScript];
            using T = ScriptEvent::Type;
            switch (e.type) {
                case T::Down: host->pointer({PointerInput::Phase::Down, e.x, e.y, e.finger}); break;
                case T::Move: host->pointer({PointerInput::Phase::Move, e.x, e.y, e.finger}); break;
                case T::Up: host->pointer({PointerInput::Phase::Up, e.x, e.y, e.finger}); break;
                case T::KeyBack: host->key(KeyInput::Back); break;
                case T::KeyHome: host->key(KeyInput::Home); break;
                case T::Deactivate: setActive(false); break;
                case T::Activate: setActive(true); break;
                case T::Resize: doResize(e.width, e.height); break;
                // Free memory is given back first, so that the figure shows less of what the
                // allocator merely keeps in reserve.
                case T::Memory: releaseFreeMemory(); trace("[memory] rss_kb=" + std::to_string(residentKb())); break;
                case T::Visit:
                    if (setup.visit)
                        setup.visit(e.place);
                    else
                        trace("[visit] " + e.place + ": nothing to visit");
                    break;
            }
        }

        host->frame();

        // The host may have asked to quit during frame(), so it is asked again here. Whether this
        // frame is the last must be known before drawing, because the final screenshot depends on
        // it.
        const bool last = host->quitRequested() || quit || (maxFrames >= 0 && frame >= maxFrames);
        bool shotNow = last && o.screenshot;
        for (const auto& s : o.screenshotsAt) shotNow = shotNow || s.frame == frame;
        Damage changed;
        // A headless run draws only the frames it saves.
        if (screen.window || shotNow) changed = host->render(screen.surface);
        // savePng stands on the left of &&, so one failed picture does not keep later ones from
        // being written, and the failure is still remembered.
        for (const auto& s : o.screenshotsAt)
            if (s.frame == frame) shotsOk = savePng(screen.surface, s.path) && shotsOk;
        if (last && o.screenshot) shotsOk = savePng(screen.surface, *o.screenshot) && shotsOk;
        if (screen.window) screen.present(changed);
        if (!flushTrace()) break;  // a run that is killed keeps its trace; one that cannot write it stops
        if (frame == trimAt) releaseFreeMemory();
        if (host->quitRequested()) quit = true;
    }
    // With a limit of 0 frames the loop body never runs, so the final screenshot is drawn and
    // saved here.
    if (o.screenshot && frame == 0) {
        host->render(screen.surface);
        shotsOk = savePng(screen.surface, *o.screenshot) && shotsOk;
    }
    // The host is destroyed before shutdown() and SDL_Quit(), so its destructor still finds both
    // in working order. The flush below also takes in what is traced during these two steps.
    host.reset();
    if (setup.shutdown) setup.shutdown();
    const bool traced = flushTrace();
    SDL_Quit();
    if (!traced) {
        // The trace itself cannot carry this message, so it goes to standard error. This result
        // outranks a failed screenshot.
        std::cerr << "hospital: cannot write the trace to " << o.tracePath.value_or("standard output") << ": "
                  << traceWriteError() << "\n";
        return 2;
    }
    return shotsOk ? 0 : 1;
}

}  // namespace rt
