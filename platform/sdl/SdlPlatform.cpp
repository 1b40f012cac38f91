#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cmath>
#include <cstring>

#include "engine/Camera.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "platform/sdl/MixerLibrary.hpp"
#include "platform/sdl/PictureTexture.hpp"
#include "platform/sdl/ScaledBlit.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.hpp"
#endif

namespace qv {

// ---------------------------------------------------------------- audio

SdlAudio::SdlAudio(DataFolder data, Console& console, bool wantDevice, AudioStart start)
    : data_(std::move(data)), console_(console) {
    if (!wantDevice) return;
    if (start == AudioStart::inBackground) {
        loading_ = true;
    } else {
        open();
    }
}

void SdlAudio::open() {
    loading_ = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        std::string why;
        mix_ = MixerLibrary::get(why);
        if (mix_ == nullptr) {
            console_.print("No sound: " + why);
        } else if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
#ifdef __EMSCRIPTEN__
            mix_->Init(MIX_INIT_OGG);
#else
            mix_->Init(MIX_INIT_MP3);
#endif
            mix_->AllocateChannels(16);
            open_ = true;
        } else {
            console_.print(std::string("No sound: ") + Mix_GetError());
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ != nullptr && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
    // What was asked for meanwhile, in the state it was left in.
    if (!laterMusic_.empty()) {
        setMusic(laterMusic_);
        if (!laterMusicPlays_) stopMusic();
    }
    for (const auto& [name, file] : laterSounds_) playSound(name, file);
    laterSounds_.clear();
    if (laterPaused_) pause(true);
}

// The window calls this after each frame. The first call begins the mixer's
// load, so it starts once the first frame is on screen: earlier it would slow
// the start down (its dlopen holds the loader's lock, which the GL driver's
// own loading and first compile take too; and once any thread has run, the C
// library locks every read of a file, which the X input method makes a
// character at a time for its compose table while the window opens). Only
// here, between frames, does the sound open: what one frame asks for goes
// either all to the mixer or all to the list of what comes later.
void SdlAudio::update() {
    if (!loading_) return;
    MixerLibrary::startLoading();
    if (MixerLibrary::loaded()) open();
}

SdlAudio::~SdlAudio() {
    if (open_) {
        mix_->HaltMusic();
        mix_->HaltChannel(-1);
        if (music_ != nullptr) mix_->FreeMusic(music_);
        for (auto& [k, c] : chunks_) {
            if (c != nullptr) mix_->FreeChunk(c);
        }
        mix_->CloseAudio();
        mix_->Quit();
    }
    if (haptic_ != nullptr) SDL_HapticClose(haptic_);
}

void SdlAudio::playSound(const std::string& name, const std::string& file) {
    if (waiting()) {
        // A handful at most: sounds of a moment that has passed are not played.
        if (!laterPaused_ && laterSounds_.size() < 16) laterSounds_.emplace_back(name, file);
        return;
    }
    if (!open_ || file.empty()) return;
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = mix_->LoadWAV(data_.regularFile(file).c_str());
        if (chunk == nullptr) console_.print("Sound " + name + " could not be loaded: " + file);
        it = chunks_.emplace(file, chunk).first;
    }
    if (it->second != nullptr) mix_->PlayChannel(-1, it->second, 0);
}

void SdlAudio::setMusic(const std::string& file) {
    if (waiting()) {
        laterMusic_ = file;
        laterMusicPlays_ = true;
        return;
    }
    if (!open_) return;
    // The same track again carries on where it is.
    if (file == musicFile_ && music_ != nullptr && mix_->PlayingMusic()) return;
    mix_->HaltMusic();
    if (music_ != nullptr) mix_->FreeMusic(music_);
    music_ = nullptr;
    musicFile_ = file;
#ifdef __EMSCRIPTEN__
    music_ = mix_->LoadMUS(data_.regularFile(web::musicFile(file)).c_str());
#else
    music_ = mix_->LoadMUS(data_.regularFile(file).c_str());
#endif
    if (music_ == nullptr) {
        if (!reported_[file]) console_.print("Music could not be loaded: " + file);
        reported_[file] = true;
        return;
    }
    mix_->PlayMusic(music_, -1);
}

void SdlAudio::startMusic() {
    if (waiting()) {
        laterMusicPlays_ = !laterMusic_.empty();
        return;
    }
    if (!open_ || music_ == nullptr) return;
    if (!mix_->PlayingMusic()) mix_->PlayMusic(music_, -1);
}

void SdlAudio::stopMusic() {
    if (waiting()) {
        laterMusicPlays_ = false;
        return;
    }
    if (open_) mix_->HaltMusic();
}

void SdlAudio::vibrate(int ms) {
#ifdef __EMSCRIPTEN__
    web::vibrate(ms);
#endif
    if (haptic_ != nullptr) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(std::max(ms, 1)));
}

void SdlAudio::pause(bool paused) {
    if (waiting()) {
        laterPaused_ = paused;
        return;
    }
    if (!open_) return;
    if (paused) {
        mix_->PauseMusic();
        mix_->Pause(-1);
    } else {
        mix_->ResumeMusic();
        mix_->Resume(-1);
    }
}

// ---------------------------------------------------------------- window

// For the start-up benchmark: the wall clock at the first presented frame.
void reportFirstFrame() {
#ifdef __EMSCRIPTEN__
    web::firstFrame();
#endif
    if (std::getenv("QV_REPORT_FIRST_FRAME") == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

namespace {

// SDL's video drivers that draw into memory only.
bool showsNothing(const char* driver) {
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// Whether SDL_VIDEODRIVER (a name, or several with commas) names `driver`.
bool askedFor(const char* driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (hint == nullptr) return false;
    const std::size_t length = std::strlen(driver);
    for (const char* name = hint; *name != '\0';) {
        const char* end = std::strchr(name, ',');
        const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - name) : std::strlen(name);
        if (n == length && SDL_strncasecmp(name, driver, n) == 0) return true;
        if (end == nullptr) break;
        name = end + 1;
    }
    return false;
}

// The display variables as they are, for the reason of a failure.
std::string displayVariables() {
    std::string text;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        text += (text.empty() ? "" : ", ") + std::string(name) + "=" + value;
    }
    return text.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : text + " did not open";
}

}  // namespace

bool startVideo(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        why = (asked != nullptr ? "SDL_VIDEODRIVER=" + std::string(asked) + ": " : std::string()) + SDL_GetError() +
              "; " + displayVariables();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && showsNothing(driver) && !askedFor(driver)) {
        why = displayVariables();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

SdlPlatform::SdlPlatform(Engine& engine, const DataFolder& data, Console& console, const PlatformOptions& options)
    : engine_(engine), data_(data), console_(console), options_(options), sizes_(data, &console) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    IMG_Init(IMG_INIT_PNG);
    if (options_.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else if (!openWindow()) {
        return;
    }
    if (renderer_ == nullptr) {
        console_.print(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Without a window there is no first frame to wait for.
    if (window_ == nullptr) openPads();
}

// Pads present now arrive as "added" events with the next frame. A window
// does this once its first frame is on screen: looking for devices need not
// keep the player waiting for the picture.
void SdlPlatform::openPads() {
    if (!options_.gamepads || padsReady_) return;
    padsReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!padsReady_) console_.print(std::string("No gamepads: ") + SDL_GetError());
}

namespace {

// A format with alpha in the channel order of the frame `frame`.
Uint32 textureFormat(Uint32 frame) {
    switch (frame) {
        case SDL_PIXELFORMAT_RGB888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_ISPIXELFORMAT_ALPHA(frame) ? frame : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    }
}

bool sixtyHertz(SDL_Window* window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

// The window's own format when the renderer takes textures in it: then
// scaling the frame up is a plain copy, with no conversion of every pixel.
Uint32 frameFormat(SDL_Window* window, SDL_Renderer* screen) {
    const Uint32 own = SDL_GetWindowPixelFormat(window);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(screen, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == own) return own;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

bool SdlPlatform::openWindow() {
    std::string why;
    if (!startVideo(why)) {
        console_.print("No window, no display found: " + why);
        return false;
    }
    // The largest whole factor up to the asked one that fits the screen.
    int scale = std::max(1, options_.scale);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        while (scale > 1 && (static_cast<int>(VIEW_WIDTH) * scale > usable.w ||
                             static_cast<int>(VIEW_HEIGHT) * scale > usable.h)) {
            --scale;
        }
    }
#ifdef __EMSCRIPTEN__
    // The canvas holds the view pixel for pixel; the page scales it by a
    // whole factor. A software renderer: the view is small, and it needs no
    // WebGL that a browser may refuse.
    scale = 1;
    const Uint32 flags = 0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
#else
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#endif
    const int w = static_cast<int>(VIEW_WIDTH) * scale;
    const int h = static_cast<int>(VIEW_HEIGHT) * scale;
    window_ = SDL_CreateWindow("Quorvantel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_ == nullptr) {
        console_.print(std::string("No window: ") + SDL_GetError());
        return false;
    }
    // Smaller than one pixel per view pixel would crop the picture.
    SDL_SetWindowMinimumSize(window_, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT));
    // In step with the display where it runs at our 60 frames a second.
    const Uint32 sync = sixtyHertz(window_) ? SDL_RENDERER_PRESENTVSYNC : 0;
    screen_ = SDL_CreateRenderer(window_, -1, sync);
    if (screen_ == nullptr) screen_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | sync);
    if (screen_ == nullptr) {
        console_.print(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(screen_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const Uint32 format = frameFormat(window_, screen_);
    frame_ = SDL_CreateTexture(screen_, format, SDL_TEXTUREACCESS_STREAMING, static_cast<int>(VIEW_WIDTH),
                               static_cast<int>(VIEW_HEIGHT));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT), 32, format);
    if (frame_ == nullptr || surface_ == nullptr) {
        console_.print(std::string("No frame buffer: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    return renderer_ != nullptr;
}

SdlPlatform::~SdlPlatform() {
    if (!statsFile_.empty() && window_ != nullptr) stats_.write(statsFile_);
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (padsReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    for (auto& [k, t] : textures_) {
        if (t != nullptr) SDL_DestroyTexture(t);
    }
    for (auto& [k, pixels] : pictures_) {
        if (pixels != nullptr) SDL_FreeSurface(pixels);
    }
    if (fontSheet_ != nullptr) SDL_DestroyTexture(fontSheet_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (screen_ != nullptr) SDL_DestroyRenderer(screen_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    IMG_Quit();
}

Vec2 SdlPlatform::toView(double windowX, double windowY) const {
    if (window_ == nullptr) return {windowX, windowY};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const double scale = std::max(1.0, std::floor(std::min(w / VIEW_WIDTH, h / VIEW_HEIGHT)));
    const double left = (w - VIEW_WIDTH * scale) / 2;
    const double top = (h - VIEW_HEIGHT * scale) / 2;
    return {std::clamp((windowX - left) / scale, 0.0, VIEW_WIDTH - 0.001),
            std::clamp((windowY - top) / scale, 0.0, VIEW_HEIGHT - 0.001)};
}

void SdlPlatform::handleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setBackground(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    setBackground(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && heldKeys_ != 0) {
                    // Keys let go elsewhere never come back as key-ups.
                    heldKeys_ = 0;
                    sendDirection();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    setBackground(false);
                }
                repaint_ = true;  // shown, uncovered or resized: the frame again
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    pointer_ = toView(e.button.x, e.button.y);
                    engine_.press(pointer_);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    pointer_ = toView(e.button.x, e.button.y);
                    engine_.release(pointer_);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer_ = toView(e.motion.x, e.motion.y);
                    engine_.move(pointer_);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int w = 0, h = 0;
                if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
                pointer_ = toView(static_cast<double>(e.tfinger.x) * w, static_cast<double>(e.tfinger.y) * h);
                if (e.type == SDL_FINGERDOWN) engine_.press(pointer_);
                else if (e.type == SDL_FINGERUP) engine_.release(pointer_);
                else engine_.move(pointer_);
                break;
            }
            case SDL_KEYDOWN:
                keyDown(e.key.keysym.sym, e.key.repeat != 0);
                break;
            case SDL_KEYUP:
                directionKey(e.key.keysym.sym, false);
                if (e.key.keysym.sym == SDLK_UP) engine_.upRelease();
                break;
            case SDL_CONTROLLERDEVICEADDED:
                openPad(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                closePad(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                padButton(e.cbutton.which, e.cbutton.button);
                break;
            case SDL_CONTROLLERBUTTONUP:
                padButtonUp(e.cbutton.which, e.cbutton.button);
                break;
            case SDL_CONTROLLERAXISMOTION:
                padAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
                break;
            default:
                break;
        }
    }
}

// Enter and Space tap (on the focused button while the focus shows), Escape
// goes back, the arrows walk the focus (and repeat while held); arrows and
// WASD are also held as a direction: they steer and walk.
void SdlPlatform::keyDown(int key, bool repeat) {
    switch (key) {
        case SDLK_LEFT: engine_.stepFocus({-1, 0}); break;
        case SDLK_RIGHT: engine_.stepFocus({1, 0}); break;
        case SDLK_UP: engine_.stepFocus({0, -1}); break;
        case SDLK_DOWN: engine_.stepFocus({0, 1}); break;
        default: break;
    }
    if (repeat) return;
    directionKey(key, true);
    // Letters may open something directly (M for the map, ...).
    if (key >= SDLK_a && key <= SDLK_z) engine_.hotkey(SDL_GetKeyName(key));
    switch (key) {
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            engine_.accept();
            break;
        case SDLK_ESCAPE:
            engine_.back();
            break;
        case SDLK_UP:
            engine_.upPress();
            break;
        case SDLK_F11:
            if (window_ != nullptr) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        default:
            break;
    }
}

// Gamepads come and go at any time; SDL also reports those present at start
// as added.
void SdlPlatform::openPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        console_.print(std::string("Gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id) != 0) {
        SDL_GameControllerClose(pad);  // the same pad reported twice
        return;
    }
    Pad entry;
    entry.controller = pad;
    pads_[id] = entry;
}

void SdlPlatform::closePad(int instanceId) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    sendDirection();  // what it held is let go
}

namespace {
unsigned dpadBit(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 1;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 2;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return 4;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 8;
        default: return 0;
    }
}

// -1, 0 or 1 on each axis from bits for left, right, up, down.
Vec2 fromBits(unsigned bits) {
    const auto axis = [bits](unsigned minus, unsigned plus) {
        return ((bits & plus) ? 1.0 : 0.0) - ((bits & minus) ? 1.0 : 0.0);
    };
    return {axis(1, 2), axis(4, 8)};
}

// The stick beyond its dead zone, from 0 to 1, in eighths so that a hand's
// tremble does not flood the recording.
double stickAxis(double v, double deadZone) {
    const double beyond = (std::fabs(v) - deadZone) / (1 - deadZone);
    if (beyond <= 0) return 0;
    return std::copysign(std::round(std::min(beyond, 1.0) * 8) / 8, v);
}
}  // namespace

void SdlPlatform::sendDirection() {
    Vec2 d = fromBits(heldKeys_);
    for (const auto& [id, pad] : pads_) {
        const Vec2 dpad = fromBits(pad.dpad);
        d.x += dpad.x != 0 ? dpad.x : stickAxis(pad.stick.x, STICK_DEAD_ZONE);
        d.y += dpad.y != 0 ? dpad.y : stickAxis(pad.stick.y, STICK_DEAD_ZONE);
    }
    d = {std::clamp(d.x, -1.0, 1.0), std::clamp(d.y, -1.0, 1.0)};
    if (d == sentDirection_) return;
    sentDirection_ = d;
    engine_.direction(d);
}

void SdlPlatform::padButtonUp(int instanceId, int button) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    it->second.dpad &= ~dpadBit(button);
    sendDirection();
}

void SdlPlatform::padButton(int instanceId, int button) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    if (const unsigned bit = dpadBit(button)) {
        it->second.dpad |= bit;
        sendDirection();
    }
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: engine_.accept(); break;
        case SDL_CONTROLLER_BUTTON_B: engine_.back(); break;
        case SDL_CONTROLLER_BUTTON_X: engine_.hotkey("Pad X"); break;
        case SDL_CONTROLLER_BUTTON_Y: engine_.hotkey("Pad Y"); break;
        case SDL_CONTROLLER_BUTTON_BACK: engine_.hotkey("Pad Back"); break;
        case SDL_CONTROLLER_BUTTON_START: engine_.hotkey("Pad Start"); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: engine_.stepFocus({-1, 0}); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: engine_.stepFocus({1, 0}); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: engine_.stepFocus({0, -1}); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: engine_.stepFocus({0, 1}); break;
        default: break;
    }
}

// The left stick walks the focus once each time it is pushed past half way;
// it has to come back near the middle before it steps again.
void SdlPlatform::padAxis(int instanceId, int axis, int value) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    const double v = std::clamp(value / 32767.0, -1.0, 1.0);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick.x = v;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stick.y = v;
    else return;
    sendDirection();
    const Vec2 pushed{std::fabs(pad.stick.x) > STICK_PUSHED ? std::copysign(1.0, pad.stick.x) : 0.0,
                      std::fabs(pad.stick.y) > STICK_PUSHED ? std::copysign(1.0, pad.stick.y) : 0.0};
    const bool centred = std::fabs(pad.stick.x) < STICK_CENTRED && std::fabs(pad.stick.y) < STICK_CENTRED;
    if (centred) {
        pad.stickStepped = false;
    } else if (!pad.stickStepped && pushed != Vec2{}) {
        // A diagonal push steps along its stronger axis.
        const bool alongX = std::fabs(pad.stick.x) >= std::fabs(pad.stick.y);
        engine_.stepFocus(alongX ? Vec2{pushed.x, 0} : Vec2{0, pushed.y});
        pad.stickStepped = true;
    }

}

// Arrow keys and WASD as one held direction.
bool SdlPlatform::directionKey(int sym, bool down) {
    unsigned bit = 0;
    switch (sym) {
        case SDLK_LEFT: case SDLK_a: bit = 1; break;
        case SDLK_RIGHT: case SDLK_d: bit = 2; break;
        case SDLK_UP: case SDLK_w: bit = 4; break;
        case SDLK_DOWN: case SDLK_s: bit = 8; break;
        default: return false;
    }
    heldKeys_ = down ? (heldKeys_ | bit) : (heldKeys_ & ~bit);
    sendDirection();
    return true;
}

void SdlPlatform::setBackground(bool away) {
    if (away == background_) return;
    background_ = away;
    if (onBackground) onBackground(away);
}

bool SdlPlatform::frame(int steps) {
    stats_.frameStart();
    handleEvents();
    if (quit_) return false;
    if (background_) {
        // Frames and sound halt while we are away; nothing counts meanwhile.
#ifndef __EMSCRIPTEN__
        SDL_WaitEventTimeout(nullptr, 100);  // the browser calls again by itself
#endif
        return true;
    }
    if (steps <= 0) return true;
    for (int i = 0; i < steps; ++i) {
        if (beforeFrame) beforeFrame();
        engine_.runFrame();
    }
    draw();
    present();
    return true;
}

SDL_Texture* SdlPlatform::texture(const std::string& path) {
    const auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* picture = IMG_Load(data_.regularFile(path).c_str())) {
        // In the frame's own channel order, with alpha: pictures stored with
        // a palette would otherwise be looked up pixel by pixel in every draw.
        t = textureOfPicture(renderer_, picture, textureFormat(surface_->format->format));
        SDL_FreeSurface(picture);
    }
    if (t == nullptr) console_.print("Image could not be loaded: " + path);
    else SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[path] = t;
    return t;
}

// The pixels of a picture as its texture holds them, read again from the file
// the first time a zoom needs them (few pictures are ever zoomed).
SDL_Surface* SdlPlatform::pixelsOf(const std::string& path) {
    const auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    SDL_Surface* direct = nullptr;
    if (SDL_Surface* picture = IMG_Load(data_.regularFile(path).c_str())) {
        direct = SDL_ConvertSurfaceFormat(picture, textureFormat(surface_->format->format), 0);
        SDL_FreeSurface(picture);
    }
    if (direct != nullptr) SDL_SetSurfaceBlendMode(direct, SDL_BLENDMODE_BLEND);
    pictures_[path] = direct;
    return direct;
}

// A scaled copy past the frame's edge is drawn by blitScaledPastEdge: the
// renderer would scale the whole picture first, to the full size it has on
// screen, in the frames of a zoom tens of megabytes. Others go to the renderer.
bool SdlPlatform::drawPastEdge(const SDL_Rect& src, const SDL_FRect& dst, const DrawItem& item) {
    if (item.flipH || item.flipV) return false;
    // Whole pixels as the renderer takes them.
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    const bool scaled = at.w != src.w || at.h != src.h;
    const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > surface_->w || at.y + at.h > surface_->h;
    if (!scaled || !pastEdge) return false;
    SDL_Surface* pixels = pixelsOf(item.texture);
    if (pixels == nullptr) return false;
    SDL_SetSurfaceColorMod(pixels, item.color.r, item.color.g, item.color.b);
    SDL_SetSurfaceAlphaMod(pixels, item.color.a);
    // What the renderer holds back goes first.
    SDL_RenderFlush(renderer_);
    return blitScaledPastEdge(pixels, src, surface_, at);
}

SDL_Texture* SdlPlatform::fontSheet() {
    if (fontSheet_ != nullptr) return fontSheet_;
    const PixelFont& font = PixelFont::regular();
    int width = font.missing().width;
    for (const auto& [c, g] : font.glyphs()) width += g.width;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), font.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) return nullptr;
    SDL_FillRect(sheet, nullptr, 0);
    int x = 0;
    auto put = [&](char32_t c, const PixelFont::Glyph& g) {
        auto* pixels = static_cast<Uint32*>(sheet->pixels);
        const Uint32 white = SDL_MapRGBA(sheet->format, 255, 255, 255, 255);
        for (int y = 0; y < font.height(); ++y)
            for (int i = 0; i < g.width; ++i)
                if (g.pixel(i, y)) pixels[y * (sheet->pitch / 4) + x + i] = white;
        glyphCells_[c] = GlyphCell{x, g.width};
        x += g.width;
    };
    put(0, font.missing());
    for (const auto& [c, g] : font.glyphs()) put(c, g);
    fontSheet_ = SDL_CreateTextureFromSurface(renderer_, sheet);
    SDL_FreeSurface(sheet);
    if (fontSheet_ != nullptr) SDL_SetTextureBlendMode(fontSheet_, SDL_BLENDMODE_BLEND);
    return fontSheet_;
}

void SdlPlatform::drawText(const DrawItem& item) {
    SDL_Texture* sheet = fontSheet();
    if (sheet == nullptr) return;
    const PixelFont& font = PixelFont::regular();
    SDL_SetTextureColorMod(sheet, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(sheet, item.color.a);
    int x = static_cast<int>(std::lround(item.at.x));
    const int y = static_cast<int>(std::lround(item.at.y));
    for (const char32_t c : decodeUtf8(item.text)) {
        const auto cell = glyphCells_.find(font.has(c) ? c : 0);
        if (c != U' ' && cell != glyphCells_.end()) {
            const SDL_Rect src{cell->second.x, 0, cell->second.w, font.height()};
            const SDL_Rect dst{x, y, cell->second.w, font.height()};
            SDL_RenderCopy(renderer_, sheet, &src, &dst);
        }
        x += font.advance(c);
    }
}

void SdlPlatform::draw() {
    if (renderer_ == nullptr) return;
    SDL_SetRenderDrawColor(renderer_, 12, 14, 28, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : buildDrawList(engine_.tree(), sizes_)) {
        const SDL_FRect dst{static_cast<float>(item.dst.x), static_cast<float>(item.dst.y),
                            static_cast<float>(item.dst.w), static_cast<float>(item.dst.h)};
        switch (item.kind) {
            case DrawItem::Kind::Image: {
                SDL_Texture* t = texture(item.texture);
                if (t == nullptr) break;
                const SDL_Rect src{static_cast<int>(item.src.x), static_cast<int>(item.src.y),
                                   static_cast<int>(item.src.w), static_cast<int>(item.src.h)};
                if (drawPastEdge(src, dst, item)) break;
                SDL_SetTextureColorMod(t, item.color.r, item.color.g, item.color.b);
                SDL_SetTextureAlphaMod(t, item.color.a);
                const int flip = (item.flipH ? SDL_FLIP_HORIZONTAL : 0) | (item.flipV ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
                break;
            }
            case DrawItem::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
                SDL_RenderFillRectF(renderer_, &dst);
                break;
            case DrawItem::Kind::Outline:
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
                SDL_RenderDrawRectF(renderer_, &dst);
                break;
            case DrawItem::Kind::Text:
                drawText(item);
                break;
        }
    }
}

void SdlPlatform::present() {
    presentedLast_ = false;
    if (window_ == nullptr || screen_ == nullptr) return;
    // An unchanged picture stays on screen as it is.
    const auto* pixels = static_cast<const unsigned char*>(surface_->pixels);
    const std::size_t bytes = static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h);
    const bool same = shown_.size() == bytes && std::memcmp(shown_.data(), pixels, bytes) == 0;
    if (!same || repaint_) {
        shown_.assign(pixels, pixels + bytes);
        SDL_UpdateTexture(frame_, nullptr, surface_->pixels, surface_->pitch);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(screen_, &w, &h);
        const int scale = std::max(1, std::min(w / static_cast<int>(VIEW_WIDTH), h / static_cast<int>(VIEW_HEIGHT)));
        const SDL_Rect dst{(w - static_cast<int>(VIEW_WIDTH) * scale) / 2,
                           (h - static_cast<int>(VIEW_HEIGHT) * scale) / 2, static_cast<int>(VIEW_WIDTH) * scale,
                           static_cast<int>(VIEW_HEIGHT) * scale};
        // Black bars only where the picture leaves room.
        if (dst.x != 0 || dst.y != 0 || dst.w != w || dst.h != h) {
            SDL_SetRenderDrawColor(screen_, 0, 0, 0, 255);
            SDL_RenderClear(screen_);
        }
        SDL_RenderCopy(screen_, frame_, nullptr, &dst);
        SDL_RenderPresent(screen_);
        repaint_ = false;
        presentedLast_ = true;
    }
    stats_.framePresented(presentedLast_);
    if (!presented_) {
        presented_ = true;
        reportFirstFrame();
        openPads();
    }
}

bool SdlPlatform::saveScreenshot(const std::string& file) {
    if (renderer_ == nullptr) return false;
    draw();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT),
                                                       32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) return false;
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved) console_.print("Screenshot could not be written: " + file);
    return saved;
}

}  // namespace qv
