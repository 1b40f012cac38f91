/*
 * Adds the music and the effect voices up in 32-bit sums and clips them to 16 bits once, at the
 * end. A voice is free exactly when its effect pointer is null: play() fills such a voice and
 * mix() empties it after the last frame. Holding is marked voice by voice for effects, but by one
 * flag for the track.
 */
#include "platform/sdl/SoundMix.hpp"

#include <algorithm>
#include <limits>

namespace qv {

void SoundMix::play(std::shared_ptr<const EffectSamples> effect) {
    if (effect == nullptr || effect->frames() == 0) return;
    for (Voice& v : voices_) {
        if (v.effect != nullptr) continue;
        v.effect = std::move(effect);
        v.at = 0;
        v.held = false;
        return;
    }
}

void SoundMix::stopEffects() {
    for (Voice& v : voices_) v.effect.reset();
}

int SoundMix::playingEffects() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.effect != nullptr; }));
}

std::unique_ptr<TrackSource> SoundMix::setTrack(std::unique_ptr<TrackSource> track) {
    trackPlays_ = false;
    std::swap(track_, track);
    return track;
}

void SoundMix::playTrack() {
    if (track_ == nullptr) return;
    track_->rewind();
    trackPlays_ = true;
}

void SoundMix::setVolumes(int music, int effects) {
    musicVolume_ = std::clamp(music, 0, FULL);
    effectsVolume_ = std::clamp(effects, 0, FULL);
}

void SoundMix::hold(bool held) {
    held_ = held;
    // Only voices busy now are marked; play() clears the mark, so a later effect is heard although
    // held_ stays set.
    for (Voice& v : voices_) v.held = held && v.effect != nullptr;
}

void SoundMix::mix(std::int16_t* out, int frames) {
    const auto n = static_cast<std::size_t>(std::max(frames, 0)) * 2;
    sum_.assign(n, 0);
    if (trackPlaying() && !held_) {
        music_.resize(n);
        const int got = track_->read(music_.data(), frames);
        if (got < frames) trackPlays_ = false;  // the track could not be read on: silent from here
        const auto m = static_cast<std::size_t>(std::max(got, 0)) * 2;
        for (std::size_t i = 0; i < m; ++i) sum_[i] += music_[i] * musicVolume_ / FULL;
    }
    for (Voice& v : voices_) {
        if (v.effect == nullptr || v.held) continue;
        const std::vector<std::int16_t>& s = v.effect->samples;
        // `at` counts frames, two samples each: with 1000 samples and at = 400, 200 are left, so a
        // call for 256 frames (n = 512) takes 200 and at ends at 500.
        const std::size_t take = std::min(n, s.size() - v.at * 2);
        const std::int16_t* from = s.data() + v.at * 2;
        for (std::size_t i = 0; i < take; ++i) sum_[i] += from[i] * effectsVolume_ / FULL;
        v.at += take / 2;
        if (v.at >= v.effect->frames()) v.effect.reset();
    }
    // Clipping after the whole sum lets opposite samples cancel: 30000 + 10000 - 15000 gives
    // 25000, where clipping at each step would give 17767.
    constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], lo, hi));
}

}  // namespace qv
