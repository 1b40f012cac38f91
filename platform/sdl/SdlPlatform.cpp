#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"

namespace qv {

// ---------------------------------------------------------------- audio

SdlAudio::SdlAudio(DataFolder data, Console& console, bool wantDevice) : data_(std::move(data)), console_(console) {
    if (wantDevice && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            Mix_Init(MIX_INIT_MP3);
            Mix_AllocateChannels(16);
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
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        if (music_ != nullptr) Mix_FreeMusic(music_);
        for (auto& [k, c] : chunks_) {
            if (c != nullptr) Mix_FreeChunk(c);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (haptic_ != nullptr) SDL_HapticClose(haptic_);
}

void SdlAudio::playSound(const std::string& name, const std::string& file) {
    if (!open_ || file.empty()) return;
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(data_.regularFile(file).c_str());
        if (chunk == nullptr) console_.print("Sound " + name + " could not be loaded: " + file);
        it = chunks_.emplace(file, chunk).first;
    }
    if (it->second != nullptr) Mix_PlayChannel(-1, it->second, 0);
}

void SdlAudio::setMusic(const std::string& file) {
    if (!open_) return;
    // The same track again carries on where it is.
    if (file == musicFile_ && music_ != nullptr && Mix_PlayingMusic()) return;
    Mix_HaltMusic();
    if (music_ != nullptr) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicFile_ = file;
    music_ = Mix_LoadMUS(data_.regularFile(file).c_str());
    if (music_ == nullptr) {
        if (!reported_[file]) console_.print("Music could not be loaded: " + file);
        reported_[file] = true;
        return;
    }
    Mix_PlayMusic(music_, -1);
}

void SdlAudio::startMusic() {
    if (!open_ || music_ == nullptr) return;
    if (!Mix_PlayingMusic()) Mix_PlayMusic(music_, -1);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::vibrate(int ms) {
    if (haptic_ != nullptr) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(std::max(ms, 1)));
}

void SdlAudio::pause(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

// ---------------------------------------------------------------- window

// For the start-up benchmark: the wall clock at the first presented frame.
void reportFirstFrame() {
    if (std::getenv("QV_REPORT_FIRST_FRAME") == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

SdlPlatform::SdlPlatform(Engine& engine, const DataFolder& data, Console& console, const PlatformOptions& options)
    : engine_(engine), data_(data), console_(console), options_(options), sizes_(data, &console) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (TTF_Init() != 0) console_.print(std::string("Fonts unavailable: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (options_.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            console_.print(std::string("No window: ") + SDL_GetError());
            return;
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
        const int w = static_cast<int>(VIEW_WIDTH) * scale;
        const int h = static_cast<int>(VIEW_HEIGHT) * scale;
        window_ = SDL_CreateWindow("Quorvantel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                       (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (window_ == nullptr) {
            console_.print(std::string("No window: ") + SDL_GetError());
            return;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ != nullptr) {
            target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                        static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT));
        }
    }
    if (renderer_ == nullptr) {
        console_.print(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPlatform::~SdlPlatform() {
    for (auto& [k, t] : textures_) {
        if (t != nullptr) SDL_DestroyTexture(t);
    }
    for (auto& [k, t] : glyphs_) {
        if (t != nullptr) SDL_DestroyTexture(t);
    }
    for (auto& [k, t] : atlases_) {
        if (t != nullptr) SDL_DestroyTexture(t);
    }
    for (auto& [k, f] : fonts_) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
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
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    setBackground(false);
                }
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
                if (e.key.repeat != 0) break;
                if (e.key.keysym.sym == SDLK_SPACE || e.key.keysym.sym == SDLK_RETURN) {
                    engine_.press(pointer_);
                    engine_.release(pointer_);
                } else if (e.key.keysym.sym == SDLK_UP) {
                    engine_.upPress();
                } else if (e.key.keysym.sym == SDLK_F11 && window_ != nullptr) {
                    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_UP) engine_.upRelease();
                break;
            default:
                break;
        }
    }
}

void SdlPlatform::setBackground(bool away) {
    if (away == background_) return;
    background_ = away;
    if (onBackground) onBackground(away);
}

bool SdlPlatform::frame() {
    handleEvents();
    if (quit_) return false;
    if (background_) {
        // Frames and sound halt while we are away; nothing counts meanwhile.
        SDL_WaitEventTimeout(nullptr, 100);
        return true;
    }
    if (beforeFrame) beforeFrame();
    engine_.runFrame();
    draw();
    present();
    return true;
}

SDL_Texture* SdlPlatform::texture(const std::string& path) {
    const auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, data_.regularFile(path).c_str());
    if (t == nullptr) console_.print("Image could not be loaded: " + path);
    else SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[path] = t;
    return t;
}

_TTF_Font* SdlPlatform::font(const std::string& name) {
    const auto it = fonts_.find(name);
    if (it != fonts_.end()) return it->second;
    const FontMetrics& m = fontMetrics(name);
    const std::string file = "Assets/Fonts/" + m.name + ".pcf";
    TTF_Font* f = TTF_OpenFont(data_.regularFile(file).c_str(), m.name == "4x6" ? 6 : 7);
    if (f == nullptr) console_.print("Font could not be loaded: " + file);
    fonts_[name] = f;
    return f;
}

SDL_Texture* SdlPlatform::glyph(const std::string& fontName, char32_t c) {
    const auto key = std::make_pair(fontName, c);
    const auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (TTF_Font* f = font(fontName)) {
        SDL_Surface* s = TTF_RenderGlyph32_Solid(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        if (s != nullptr) {
            t = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
    }
    glyphs_[key] = t;
    return t;
}

SDL_Texture* SdlPlatform::atlas(const std::string& fontName) {
    const auto it = atlases_.find(fontName);
    if (it != atlases_.end()) return it->second;
    SDL_Texture* t = nullptr;
    TTF_Font* f = font(fontName);
    const FontMetrics& m = fontMetrics(fontName);
    if (f != nullptr) {
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 16 * m.advance, 14 * m.lineHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(sheet, nullptr, 0);
        for (Uint32 c = 0x20; c < 0x100; ++c) {
            SDL_Surface* g = TTF_RenderGlyph32_Solid(f, c, SDL_Color{255, 255, 255, 255});
            if (g == nullptr) continue;
            const int cell = static_cast<int>(c - 0x20);
            SDL_Rect at{(cell % 16) * m.advance, (cell / 16) * m.lineHeight, g->w, g->h};
            SDL_BlitSurface(g, nullptr, sheet, &at);
            SDL_FreeSurface(g);
        }
        t = SDL_CreateTextureFromSurface(renderer_, sheet);
        SDL_FreeSurface(sheet);
    }
    atlases_[fontName] = t;
    return t;
}

void SdlPlatform::drawText(const DrawItem& item) {
    const FontMetrics& m = fontMetrics(item.font);
    SDL_Texture* sheet = atlas(item.font);
    if (sheet != nullptr) {
        SDL_SetTextureColorMod(sheet, item.color.r, item.color.g, item.color.b);
        SDL_SetTextureAlphaMod(sheet, item.color.a);
    }
    double x = item.at.x;
    for (const char32_t c : decodeUtf8(item.text)) {
        if (c > U' ' && c < 0x100 && sheet != nullptr) {
            const int cell = static_cast<int>(c - 0x20);
            const SDL_Rect src{(cell % 16) * m.advance, (cell / 16) * m.lineHeight, m.advance, m.lineHeight};
            const SDL_FRect dst{static_cast<float>(std::round(x)), static_cast<float>(std::round(item.at.y)),
                                static_cast<float>(m.advance * item.scale), static_cast<float>(m.lineHeight * item.scale)};
            SDL_RenderCopyF(renderer_, sheet, &src, &dst);
        } else if (c != U' ') {
            if (SDL_Texture* g = glyph(item.font, c)) {
                int w = 0, h = 0;
                SDL_QueryTexture(g, nullptr, nullptr, &w, &h);
                SDL_SetTextureColorMod(g, item.color.r, item.color.g, item.color.b);
                SDL_SetTextureAlphaMod(g, item.color.a);
                const SDL_FRect dst{static_cast<float>(std::round(x)), static_cast<float>(std::round(item.at.y)),
                                    static_cast<float>(w * item.scale), static_cast<float>(h * item.scale)};
                SDL_RenderCopyF(renderer_, g, nullptr, &dst);
            }
        }
        x += m.advance * item.scale;
    }
}

void SdlPlatform::draw() {
    if (renderer_ == nullptr) return;
    if (target_ != nullptr) SDL_SetRenderTarget(renderer_, target_);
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
    if (window_ == nullptr || target_ == nullptr) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int scale = std::max(1, std::min(w / static_cast<int>(VIEW_WIDTH), h / static_cast<int>(VIEW_HEIGHT)));
    const SDL_Rect dst{(w - static_cast<int>(VIEW_WIDTH) * scale) / 2, (h - static_cast<int>(VIEW_HEIGHT) * scale) / 2,
                       static_cast<int>(VIEW_WIDTH) * scale, static_cast<int>(VIEW_HEIGHT) * scale};
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    if (!presented_) {
        presented_ = true;
        reportFirstFrame();
    }
}

bool SdlPlatform::saveScreenshot(const std::string& file) {
    if (renderer_ == nullptr) return false;
    draw();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT),
                                                       32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) return false;
    if (target_ != nullptr) SDL_SetRenderTarget(renderer_, target_);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved) console_.print("Screenshot could not be written: " + file);
    return saved;
}

}  // namespace qv
