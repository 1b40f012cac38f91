#pragma once
#include <cstdint>

namespace qv {

// Holds the desktop loop at 60 frames a second. Where the renderer presents
// in step with a 60 Hz display (vsync), the present itself waits and the pacer
// only watches; when presents come back early (no real vsync, another
// refresh rate) it falls back to sleeping on the timer for good.
//
// Frames that nobody sees or hears are not held at all: under SDL's dummy
// video driver, which shows nothing to anybody, with its dummy audio driver,
// which plays to nobody, the loop runs as fast as the machine goes (the tests
// and CI play whole games in a window that way). A sound that goes somewhere
// (a device, or SDL's disk driver standing in for one) keeps the pace, so the
// music stays in step with the frames.
class FramePacer {
public:
    explicit FramePacer(bool vsync);
    // After each frame: waits for the next one as needed. A frame that was
    // not presented (its picture unchanged) waits on the timer.
    void afterFrame(bool presented = true);

private:
    void sleepUntilNext();

    bool paced_;
    bool vsync_;
    int early_ = 0;         // presents in a row that came back too soon
    std::uint64_t tick_;    // counter ticks per frame
    std::uint64_t next_;    // when the next frame is due (timer pacing)
    std::uint64_t last_;    // the previous present (vsync pacing)
};

}  // namespace qv
