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

// Median, 99th percentile and maximum.
struct Spread {
    double median = 0, p99 = 0, max = 0;
};
Spread spreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    s.max = v.back();
    return s;
}

}  // namespace

std::string FrameStats::requestedFile() {
    const char* file = std::getenv("QV_FRAME_LOG");
    return file != nullptr ? file : "";
}

void FrameStats::frameStart() { start_ = wallNow(); }

void FrameStats::framePresented(bool presented) {
    const std::int64_t now = wallNow();
    if (!presented) ++unchanged_;
    if (kept_ && start_ != 0) workMs_.push_back(static_cast<double>(now - start_) / 1e6);
    if (kept_ && lastPresent_ != 0) intervalsMs_.push_back(static_cast<double>(now - lastPresent_) / 1e6);
    lastPresent_ = now;
    if (++presented_ == WARM_UP) {
        threadCpuAtWarm_ = threadCpu();
        processCpuAtWarm_ = processCpu();
    }
}

std::string FrameStats::summary() const {
    const Spread gap = spreadOf(intervalsMs_);
    const Spread work = spreadOf(workMs_);
    const auto over = std::count_if(intervalsMs_.begin(), intervalsMs_.end(), [](double ms) { return ms > 20.0; });
    const int measured = presented_ - WARM_UP;
    const double threadUs = measured > 0 ? static_cast<double>(threadCpu() - threadCpuAtWarm_) / 1e3 / measured : 0;
    const double processUs = measured > 0 ? static_cast<double>(processCpu() - processCpuAtWarm_) / 1e3 / measured : 0;
    char line[400];
    std::snprintf(line, sizeof line,
                  "frames %d interval_ms %.2f %.2f %.2f over20ms %ld work_ms %.3f %.3f %.3f cpu_us_per_frame %.1f %.1f "
                  "unchanged %d",
                  presented_, gap.median, gap.p99, gap.max, static_cast<long>(over), work.median, work.p99, work.max,
                  threadUs, processUs, unchanged_);
    // The slowest frames by number, to find what they did in a trace.
    std::vector<std::size_t> order(intervalsMs_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::size_t worst = std::min<std::size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(worst), order.end(),
                      [this](std::size_t a, std::size_t b) { return intervalsMs_[a] > intervalsMs_[b]; });
    std::string out = line;
    out += " slowest";
    for (std::size_t i = 0; i < worst; ++i) {
        char item[48];
        std::snprintf(item, sizeof item, " %zu:%.1f", order[i] + 2, intervalsMs_[order[i]]);
        out += item;
    }
    return out;
}

bool FrameStats::write(const std::string& file) const {
    std::ofstream out(file, std::ios::app);
    out << summary() << '\n';
    return static_cast<bool>(out);
}

}  // namespace qv
