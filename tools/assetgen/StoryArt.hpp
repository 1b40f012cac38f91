#pragma once
#include <cstdint>
#include <filesystem>
#include <map>

// The story world's drawn pictures: the map of Quorvantel for the HUD and the
// thought-transfer table's strip.
bool makeStoryArt(const std::filesystem::path& out, const std::map<char, std::uint32_t>& palette);
