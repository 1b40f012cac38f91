/*
 * Measures a mono signal's loudness and peak in decibels. For loudness the samples run through two
 * filters in a row and are squared, a sliding window turns the squares into block means, and those
 * means are averaged twice, the first average setting the gate for the second. The averaging is
 * done on linear mean squares; decibels serve for the gates and the result.
 */
#include "tools/assetgen/Loudness.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace loudness {

namespace {

constexpr double PI = 3.14159265358979323846;

// z1 and z2 carry the past from one sample to the next, so each signal needs fresh filters.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        // This reads the old z2, so it must run before z2 is updated.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K filter, designed for the sample rate.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(PI * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(PI * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The floor keeps log10 away from zero: silence gives -0.691 - 200 = -200.691.
double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); }

}  // namespace

double toDb(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

double peakDb(const std::vector<float>& samples) {
    double peak = 0;
    for (const float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return toDb(peak);
}

double integrated(const std::vector<float>& samples, int rate) {
    Biquad a = shelf(rate), b = highPass(rate);
    std::vector<double> squared(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = b.run(a.run(samples[i]));
        squared[i] = y * y;
    }
    const auto block = static_cast<std::size_t>(0.4 * rate);
    const std::size_t hop = block / 4;
    std::vector<double> blocks;
    double sum = 0;
    for (std::size_t i = 0; i < squared.size() && i < block; ++i) sum += squared[i];
    // At 48000 Hz a block is 19200 samples and a hop 4800, so the second block drops squares 0 to
    // 4799 and adds 19200 to 23999. A tail shorter than a block is not measured.
    for (std::size_t start = 0; start + block <= squared.size(); start += hop) {
        if (start > 0) {
            for (std::size_t i = start - hop; i < start; ++i) sum -= squared[i];
            for (std::size_t i = start + block - hop; i < start + block; ++i) sum += squared[i];
        }
        // Rounding in the running sum can leave it slightly below zero.
        blocks.push_back(std::max(sum, 0.0) / static_cast<double>(block));
    }
    auto gatedMean = [&](double gate) {
        double total = 0;
        std::size_t n = 0;
        for (const double m : blocks) {
            if (lufs(m) > gate) {
                total += m;
                ++n;
            }
        }
        return n > 0 ? total / static_cast<double>(n) : 0.0;
    };
    // This mean has already passed the -70 gate; if it comes to -20 LUFS, the second pass keeps
    // the blocks above -30.
    const double ungated = gatedMean(-70.0);
    return lufs(gatedMean(lufs(ungated) - 10.0));
}

}  // namespace loudness
