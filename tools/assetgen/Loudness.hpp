#pragma once
#include <vector>

// Loudness of mono sound as listeners hear it: K-weighted, gated integrated
// loudness in LUFS (400 ms blocks overlapping by 75 %, an absolute gate at
// -70 LUFS and a relative one 10 LU below the ungated level). Used by the
// asset tool to level the tracks and by the tests to check them.
namespace loudness {

double integrated(const std::vector<float>& samples, int rate);
// The largest magnitude, in dBFS (-inf for silence).
double peakDb(const std::vector<float>& samples);
double toDb(double amplitude);

}  // namespace loudness
