#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Draw.hpp"
#include "engine/Engine.hpp"
#include "engine/Services.hpp"
#include "platform/sdl/FrameStats.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct _Mix_Music;
struct Mix_Chunk;
struct _SDL_Haptic;
struct _SDL_GameController;

namespace qv {

// Prints "first-frame-ns N" (wall clock) when QV_REPORT_FIRST_FRAME is set.
void reportFirstFrame();

// Starts SDL's video for a window. SDL tries the drivers of real displays
// first (x11, wayland, kmsdrm, ...) and, when none opens, falls back on one
// that shows nothing to anybody (offscreen); such a driver is taken only when
// SDL_VIDEODRIVER asks for it (the tests, CI). Otherwise false, with the
// reason in `why`, and the video is left stopped.
bool startVideo(std::string& why);

struct PlatformOptions {
    int scale = 3;
    bool fullscreen = false;
    bool offscreen = false;  // no window: a software renderer on a surface
    bool audio = true;
    bool gamepads = true;  // open gamepads as they are plugged in
};

// Sound and music on SDL_mixer, rumble on SDL's haptics. Without an audio
// device the game runs on, silent.
//
// AudioStart::inBackground loads the mixer's libraries on a thread of their
// own (see MixerLibrary), begun by the first update(), which the window calls
// after each frame: the first frame does not wait for them. A later update()
// opens the sound once they are in.
// Until that moment the track asked for, whether it plays, sounds asked for
// and pausing are kept and take effect when the sound opens.
enum class AudioStart { now, inBackground };

struct MixerLibrary;

class SdlAudio : public Backend {
public:
    SdlAudio(DataFolder data, Console& console, bool wantDevice = true, AudioStart start = AudioStart::now);
    ~SdlAudio() override;
    bool available() const { return open_; }
    void update();

    void playSound(const std::string& name, const std::string& file) override;
    void setMusic(const std::string& file) override;
    void startMusic() override;
    void stopMusic() override;
    void vibrate(int ms) override;
    void pause(bool paused);

private:
    void open();
    bool waiting() const { return loading_; }  // until update() has opened the sound

    DataFolder data_;
    Console& console_;
    const MixerLibrary* mix_ = nullptr;  // set while the sound is open
    bool open_ = false;
    bool loading_ = false;
    _Mix_Music* music_ = nullptr;
    std::string musicFile_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, bool> reported_;
    _SDL_Haptic* haptic_ = nullptr;
    // Asked for while the library loads.
    std::string laterMusic_;
    bool laterMusicPlays_ = false;
    bool laterPaused_ = false;
    std::vector<std::pair<std::string, std::string>> laterSounds_;
};

// The desktop window (or an offscreen surface): draws the frame list,
// reads mouse, touch and keys, and saves screenshots.
class SdlPlatform {
public:
    SdlPlatform(Engine& engine, const DataFolder& data, Console& console, const PlatformOptions& options);
    ~SdlPlatform();
    bool ok() const { return renderer_ != nullptr; }
    // Runs right before each engine frame (the autoplay bot).
    std::function<void()> beforeFrame;
    // Told when the game goes to the background (true) and comes back.
    std::function<void(bool)> onBackground;

    // Events, `steps` engine frames (none while in the background), then one
    // drawing. False once the player closed the window.
    bool frame(int steps = 1);
    // Draws the current tree without stepping it.
    void draw();
    bool saveScreenshot(const std::string& file);
    bool backgrounded() const { return background_; }
    // The window's renderer waits for the display's 60 Hz refresh.
    bool vsync() const { return vsync_; }
    // Whether the last frame went to the screen; an unchanged picture does not.
    bool presentedLastFrame() const { return presentedLast_; }
    std::size_t gamepadCount() const { return pads_.size(); }
    // Pointer position in view pixels from window pixels (letterbox aware).
    Vec2 toView(double windowX, double windowY) const;

private:
    void handleEvents();
    void keyDown(int key, bool repeat);
    void openPads();
    void openPad(int deviceIndex);
    void closePad(int instanceId);
    void padButton(int instanceId, int button);
    void padAxis(int instanceId, int axis, int value);
    void padButtonUp(int instanceId, int button);
    // Arrow keys and WASD as one held direction; false for other keys.
    bool directionKey(int sym, bool down);
    // The held direction of the keys and every pad together, sent when it
    // changes.
    void sendDirection();
    void setBackground(bool away);
    SDL_Texture* texture(const std::string& path);
    SDL_Surface* pixelsOf(const std::string& path);
    // True when it drew the picture itself (see the .cpp).
    bool drawPastEdge(const SDL_Rect& src, const SDL_FRect& dst, const DrawItem& item);
    // Every glyph of the pixel font side by side in one white texture.
    SDL_Texture* fontSheet();
    void drawText(const DrawItem& item);
    void present();

    Engine& engine_;
    const DataFolder& data_;
    Console& console_;
    PlatformOptions options_;
    bool openWindow();

    SDL_Window* window_ = nullptr;
    // The frame is drawn by a software renderer into `surface_` (in the
    // window's pixel format), the same way for the window and for
    // screenshots; the window's renderer only scales it up.
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* screen_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    std::vector<unsigned char> shown_;  // the pixels on screen now
    bool repaint_ = true;               // the window needs the frame again
    bool vsync_ = false;
    bool presentedLast_ = false;
    TextureSizes sizes_;
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, SDL_Surface*> pictures_;  // zoomed pictures' pixels, for drawPastEdge
    SDL_Texture* fontSheet_ = nullptr;
    struct GlyphCell {
        int x, w;
    };
    std::map<char32_t, GlyphCell> glyphCells_;  // key 0: the missing-glyph box
    FrameStats stats_;
    std::string statsFile_ = FrameStats::requestedFile();
    Vec2 pointer_;
    struct Pad {
        _SDL_GameController* controller = nullptr;
        Vec2 stick;  // the left stick, -1 to 1 on each axis
        bool stickStepped = false;
        unsigned dpad = 0;  // held: left, right, up, down
    };
    static constexpr double STICK_PUSHED = 0.5;
    static constexpr double STICK_CENTRED = 0.3;
    // Below this the stick counts as let go; beyond it, it steers from 0.
    static constexpr double STICK_DEAD_ZONE = 0.25;
    std::map<int, Pad> pads_;  // by joystick instance id
    bool padsReady_ = false;
    unsigned heldKeys_ = 0;  // left, right, up, down
    Vec2 sentDirection_;
    bool quit_ = false;
    bool background_ = false;
    bool presented_ = false;
};

}  // namespace qv
