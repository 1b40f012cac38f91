/*
 * Measures frames and condenses the figures into one log line. In each frame frameStart stamps the
 * wall clock, pairs of workStart and workEnd add up the thread's CPU time, and framePresented
 * closes the frame by filing its times and clearing that sum. The thread clock is that of whoever
 * calls, so these calls and summary belong on one thread.
 */
#include "platform/sdl/FrameStats.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace qv {

namespace {

std::int64_t nanos(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::int64_t wallNow() { return nanos(CLOCK_MONOTONIC); }
std::int64_t threadCpu() { return nanos(CLOCK_THREAD_CPUTIME_ID); }
std::int64_t processCpu() { return nanos(CLOCK_PROCESS_CPUTIME_ID); }

// Median, 99th and 99.9th percentile and maximum.
struct Spread {
    double median = 0, p99 = 0, p999 = 0, max = 0;
};
// Takes a copy because sorting the caller's list would lose the frame order that slowestOf numbers
// by. Percentiles are picked by index, not interpolated: of 200 values p99 is the one at index
// 198, and up to 100 values it equals the maximum.
Spread spreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    s.p999 = v[std::min(v.size() - 1, v.size() * 999 / 1000)];
    s.max = v.back();
    return s;
}

// The numbers (from 1) of the `n` largest of `v`, with their values.
std::string slowestOf(const std::vector<double>& v, std::size_t n, std::size_t firstNumber) {
    // Sorts positions instead of values, so each time printed still knows its frame.
    std::vector<std::size_t> order(v.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::size_t worst = std::min(n, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(worst), order.end(),
                      [&v](std::size_t a, std::size_t b) { return v[a] > v[b]; });
    std::string out;
    for (std::size_t i = 0; i < worst; ++i) {
        char item[48];
        std::snprintf(item, sizeof item, " %zu:%.1f", order[i] + firstNumber, v[order[i]]);
        out += item;
    }
    return out;
}

}  // namespace

std::string FrameStats::requestedFile() {
    const char* file = std::getenv("QV_FRAME_LOG");
    return file != nullptr ? file : "";
}

void FrameStats::frameStart() { start_ = wallNow(); }

void FrameStats::workStart() {
    if (kept_) ownFrom_ = threadCpu();
}

void FrameStats::workEnd() {
    // Adds to the sum, so several work spans in one frame count together; a workEnd without its
    // workStart adds nothing.
    if (kept_ && ownFrom_ >= 0) ownCpuNs_ += threadCpu() - ownFrom_;
    ownFrom_ = -1;
}

void FrameStats::framePresented(bool presented) {
    const std::int64_t now = wallNow();
    if (!presented) ++unchanged_;
    if (kept_) ownCpuMs_.push_back(static_cast<double>(ownCpuNs_) / 1e6);
    ownCpuNs_ = 0;
    if (kept_ && start_ != 0) workMs_.push_back(static_cast<double>(now - start_) / 1e6);
    // The first frame has no earlier present to measure from, so the first interval belongs to
    // frame 2; summary therefore numbers intervals from 2 and own work from 1.
    if (kept_ && lastPresent_ != 0) intervalsMs_.push_back(static_cast<double>(now - lastPresent_) / 1e6);
    lastPresent_ = now;
    // The CPU baselines are taken once, as the last warm-up frame ends.
    if (++presented_ == WARM_UP) {
        threadCpuAtWarm_ = threadCpu();
        processCpuAtWarm_ = processCpu();
    }
}

// Without kept times the spreads are zero and the slowest lists empty, but the counts and CPU
// averages still hold.
std::string FrameStats::summary() const {
    const Spread gap = spreadOf(intervalsMs_);
    const Spread work = spreadOf(workMs_);
    const Spread own = spreadOf(ownCpuMs_);
    const auto over = std::count_if(intervalsMs_.begin(), intervalsMs_.end(), [](double ms) { return ms > 20.0; });
    // After 660 frames the CPU spent since the baseline is shared among 600; up to the warm-up's
    // end the averages are 0.
    const int measured = presented_ - WARM_UP;
    const double threadUs = measured > 0 ? static_cast<double>(threadCpu() - threadCpuAtWarm_) / 1e3 / measured : 0;
    const double processUs = measured > 0 ? static_cast<double>(processCpu() - processCpuAtWarm_) / 1e3 / measured : 0;
    const auto ownOver = std::count_if(ownCpuMs_.begin(), ownCpuMs_.end(), [](double ms) { return ms > 4.0; });
    char line[500];
    std::snprintf(line, sizeof line,
                  "frames %d interval_ms %.2f %.2f %.2f over20ms %ld work_ms %.3f %.3f %.3f cpu_us_per_frame %.1f %.1f "
                  "unchanged %d own_cpu_ms %.3f %.3f %.3f %.3f over4ms %ld",
                  presented_, gap.median, gap.p99, gap.max, static_cast<long>(over), work.median, work.p99, work.max,
                  threadUs, processUs, unchanged_, own.median, own.p99, own.p999, own.max, static_cast<long>(ownOver));
    // The slowest frames by number, to find what they did in a trace: by the
    // time between presents, and by the game's own work.
    return std::string(line) + " slowest" + slowestOf(intervalsMs_, 5, 2) + " own_slowest" + slowestOf(ownCpuMs_, 10, 1);
}

bool FrameStats::write(const std::string& file) const {
    // Appends, so the lines of successive runs gather in one file.
    std::ofstream out(file, std::ios::app);
    out << summary() << '\n';
    return static_cast<bool>(out);
}

}  // namespace qv
