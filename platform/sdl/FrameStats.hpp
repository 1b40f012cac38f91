#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// What the frame-time benchmark reads: the wall time between finished frames
// (presented, or left on screen unchanged), the time each frame's own work
// took, the CPU spent per frame after a warm-up, and how many frames needed
// no present. The times of every frame are kept only when `kept` (the log is
// asked for: QV_FRAME_LOG names the file); otherwise only the counts are, so a
// game left running for hours holds no more than at its first frame.
class FrameStats {
public:
    // Empty when the environment does not ask for it.
    static std::string requestedFile();

    explicit FrameStats(bool kept) : kept_(kept) {}

    void frameStart();
    void framePresented(bool presented = true);
    // Around the game's own work of a frame (its update and its drawing into
    // the canvas, the sound's turn between frames; not the present or the
    // pacing): timed by the thread's CPU clock, which a busy machine's waits
    // for a core do not lengthen. Work after a present counts to the next.
    void workStart();
    void workEnd();
    // One line of figures; false when the file cannot be written.
    bool write(const std::string& file) const;
    std::string summary() const;
    // The memory the frame times take.
    std::size_t heldBytes() const {
        return (intervalsMs_.capacity() + workMs_.capacity() + ownCpuMs_.capacity()) * sizeof(double);
    }

private:
    static constexpr int WARM_UP = 60;  // frames left out of the CPU figures
    bool kept_;
    std::vector<double> intervalsMs_;
    std::vector<double> workMs_;
    std::vector<double> ownCpuMs_;  // the game's own work of each frame, CPU
    std::int64_t ownCpuNs_ = 0;     // of the frame under way
    std::int64_t ownFrom_ = -1;     // its thread CPU at workStart, -1 outside
    std::int64_t start_ = 0;
    std::int64_t lastPresent_ = 0;
    std::int64_t threadCpuAtWarm_ = 0;
    std::int64_t processCpuAtWarm_ = 0;
    int presented_ = 0;
    int unchanged_ = 0;
};

}  // namespace qv
