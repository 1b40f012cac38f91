#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/sdl/DeviceMixer.hpp"
#include "platform/sdl/Mp3Track.hpp"
#include "platform/sdl/SoundMix.hpp"
#include "tests/SdlAsFound.hpp"
#include "tests/SoundFiles.hpp"

using namespace qv;

namespace {

const std::filesystem::path DATA = QV_DATA_DIR;

std::shared_ptr<const EffectSamples> constantEffect(std::int16_t value, std::size_t frames) {
    auto e = std::make_shared<EffectSamples>();
    e->samples.assign(frames * 2, value);
    return e;
}

// A track whose frame k is k + 1 on both sides (up to `length` frames, then
// it loops), or that stops being readable after `readable` frames.
class CountingTrack : public TrackSource {
public:
    explicit CountingTrack(int length, int readable = 1 << 30) : length_(length), readable_(readable) {}
    int read(std::int16_t* out, int frames) override {
        int n = 0;
        for (; n < frames && read_ < readable_; ++n, ++read_) {
            out[2 * n] = out[2 * n + 1] = static_cast<std::int16_t>(at_ + 1);
            at_ = (at_ + 1) % length_;
        }
        return n;
    }
    void rewind() override { at_ = 0; }

private:
    int length_, readable_, at_ = 0, read_ = 0;
};

std::vector<std::int16_t> mixed(SoundMix& m, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, -1);
    m.mix(out.data(), frames);
    return out;
}

TEST(SoundMix, EffectsPlayOnceOnFreeVoicesAtTheirVolume) {
    struct Case {
        const char* what;
        int effects;   // started at once, each 100 frames of 1000
        int volume;    // of the effects, 0 to FULL
        std::int16_t heard;  // the first frame's sample
        int busyAfter;       // voices still playing after the first 60 frames
    };
    const Case cases[] = {
        {"one at full volume", 1, SoundMix::FULL, 1000, 1},
        {"one at half volume", 1, SoundMix::FULL / 2, 500, 1},
        {"silent at 0, yet it plays its time", 1, 0, 0, 1},
        {"two add up", 2, SoundMix::FULL, 2000, 2},
        {"sixteen voices and no more", 17, SoundMix::FULL, 16000, 16},
        {"the sum stops at the top instead of wrapping", 40, SoundMix::FULL, 16000, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMix m;
        m.setVolumes(SoundMix::FULL, c.volume);
        for (int i = 0; i < c.effects; ++i) m.play(constantEffect(1000, 100));
        const auto first = mixed(m, 60);
        EXPECT_EQ(first[0], c.heard);
        EXPECT_EQ(first[1], c.heard) << "both sides";
        EXPECT_EQ(first[119], c.heard);
        EXPECT_EQ(m.playingEffects(), c.busyAfter);
        const auto rest = mixed(m, 60);
        EXPECT_EQ(rest[79], c.heard) << "frame 99, the effect's last";
        EXPECT_EQ(rest[80], 0) << "frame 100: over";
        EXPECT_EQ(m.playingEffects(), 0) << "the voices are free again";
    }
    SoundMix loud;
    for (int i = 0; i < 3; ++i) loud.play(constantEffect(20000, 10));
    EXPECT_EQ(mixed(loud, 1)[0], 32767) << "three loud effects clip at the top";
    SoundMix stopped;
    stopped.play(constantEffect(1000, 100));
    stopped.stopEffects();
    EXPECT_EQ(mixed(stopped, 10)[0], 0);
}

TEST(SoundMix, TheTrackLoopsRestartsStopsAndFollowsItsVolume) {
    SoundMix m;
    EXPECT_FALSE(m.trackPlaying()) << "no track yet";
    m.playTrack();
    EXPECT_EQ(mixed(m, 4)[0], 0) << "playing nothing is silence";
    EXPECT_EQ(m.setTrack(std::make_unique<CountingTrack>(5)), nullptr);
    EXPECT_FALSE(m.trackPlaying()) << "a new track waits to be played";
    EXPECT_EQ(mixed(m, 4)[0], 0);
    m.playTrack();
    auto out = mixed(m, 7);
    EXPECT_EQ((std::vector<std::int16_t>{out[0], out[2], out[4], out[6], out[8], out[10], out[12]}),
              (std::vector<std::int16_t>{1, 2, 3, 4, 5, 1, 2}))
        << "round again at its end";
    m.playTrack();
    EXPECT_EQ(mixed(m, 1)[0], 1) << "played again: from its start";
    m.setVolumes(SoundMix::FULL / 2, SoundMix::FULL);
    m.play(constantEffect(100, 10));
    EXPECT_EQ(mixed(m, 1)[0], 1 + 100) << "2 at half volume is 1, and the effect on top";
    m.stopTrack();
    m.stopEffects();
    EXPECT_FALSE(m.trackPlaying());
    EXPECT_EQ(mixed(m, 3)[4], 0);
    // A track that cannot be read on ends the music, silent from there.
    m.setTrack(std::make_unique<CountingTrack>(100, 3));
    m.setVolumes(SoundMix::FULL, SoundMix::FULL);
    m.playTrack();
    out = mixed(m, 5);
    EXPECT_EQ(out[4], 3);
    EXPECT_EQ(out[6], 0);
    EXPECT_FALSE(m.trackPlaying());
}

// A paused game holds the music and the effects that were playing where
// they are; the pause menu's own sounds are heard; letting go plays on as if
// the pause had not been.
TEST(SoundMix, HoldingKeepsThePlaceAndNewEffectsAreHeard) {
    auto run = [](bool pauseMidway) {
        SoundMix m;
        m.setTrack(std::make_unique<CountingTrack>(1000));
        m.playTrack();
        m.play(constantEffect(5000, 30));
        std::vector<std::int16_t> heard = mixed(m, 10);
        if (pauseMidway) {
            m.hold(true);
            EXPECT_TRUE(m.trackPlaying()) << "held is still playing";
            EXPECT_EQ(mixed(m, 50)[0], 0) << "held: nothing moves";
            m.play(constantEffect(7, 20));
            const auto click = mixed(m, 30);
            EXPECT_EQ(click[0], 7) << "a click while paused is heard";
            EXPECT_EQ(click[40], 0) << "and ends";
            m.hold(false);
        }
        const auto after = mixed(m, 30);
        heard.insert(heard.end(), after.begin(), after.end());
        return heard;
    };
    EXPECT_EQ(run(true), run(false));
}

TEST(SoundMix, WavEffectsComeInTheMixFormat) {
    const qv::test::SdlAsFound sdl;
    const std::string path = (DATA / "Assets/Sound/Effects/AudButton.wav").string();
    const auto source = qv::test::decodeSound(path);
    ASSERT_EQ(source.error, "");
    std::string error;
    const auto e = DeviceMixer::loadWav(path, error);
    ASSERT_NE(e, nullptr) << error;
    EXPECT_NEAR(static_cast<double>(e->frames()) / SoundMix::RATE, source.seconds(), 0.002) << "the same length";
    bool sidesEqual = true;
    double peak = 0;
    for (std::size_t i = 0; i < e->frames(); ++i) {
        sidesEqual &= e->samples[2 * i] == e->samples[2 * i + 1];
        peak = std::max(peak, std::fabs(static_cast<double>(e->samples[2 * i])));
    }
    EXPECT_TRUE(sidesEqual) << "a mono effect on both sides";
    const double sourcePeak = 32768 * *std::max_element(source.samples.begin(), source.samples.end(),
                                                          [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_NEAR(peak, std::fabs(sourcePeak), 0.05 * std::fabs(sourcePeak)) << "as loud as the file";
    for (const char* bad : {"Assets/Sound/Effects/none.wav", "Scenes/GameMenue.json"}) {
        error.clear();
        EXPECT_EQ(DeviceMixer::loadWav((DATA / bad).string(), error), nullptr) << bad;
        EXPECT_NE(error, "") << bad;
    }
}

// The music as the mixer reads it: twice the file's 22050 frames a second,
// and at the end straight into the start again, so that the second round is
// the first one over again, frame for frame.
TEST(Mp3Track, LoopsWithoutAGapAndRewinds) {
    const qv::test::SdlAsFound sdl;
    const auto path = DATA / "Assets/Sound/Music/gpu.mp3";
    const auto file = qv::test::decodeSound(path);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.rate, 22050);
    const auto length = static_cast<int>(file.samples.size()) * 2;  // frames in the mix's rate
    std::string error;
    auto track = Mp3Track::open(path.string(), error);
    ASSERT_NE(track, nullptr) << error;
    std::vector<std::int16_t> out(static_cast<std::size_t>(length) * 2 * 2 + 8192);
    int got = 0;
    // In the device's turns of 1024 frames, as it plays.
    while (got < length * 2 + 2048) got += track->read(out.data() + 2 * got, 1024);
    // Away from the seam's own few frames (the converter's filter spans it),
    // the second round is the first.
    int differing = 0;
    for (int k = 1000; k < length - 1000; ++k) differing += std::abs(out[2 * (length + k)] - out[2 * k]) > 1 ? 1 : 0;
    EXPECT_EQ(differing, 0) << "the round is " << length << " frames";
    double seamPeak = 0;
    for (int k = length - 500; k < length + 500; ++k) seamPeak = std::max(seamPeak, std::fabs(static_cast<double>(out[2 * k])));
    EXPECT_GT(seamPeak, 100) << "sound across the seam, no gap";
    std::vector<std::int16_t> again(2048 * 2);
    track->rewind();
    ASSERT_EQ(track->read(again.data(), 2048), 2048);
    int sameStart = 0;
    for (int k = 0; k < 2048; ++k) sameStart += again[2 * k] == out[2 * k] ? 1 : 0;
    EXPECT_EQ(sameStart, 2048) << "rewound to the first frame";
    for (const char* bad : {"Assets/Sound/Music/none.mp3", "Scenes/GameMenue.json"}) {
        error.clear();
        EXPECT_EQ(Mp3Track::open((DATA / bad).string(), error), nullptr) << bad;
        EXPECT_NE(error, "") << bad;
    }
}

}  // namespace
