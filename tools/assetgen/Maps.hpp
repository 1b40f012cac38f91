#pragma once
#include <cstdint>
#include <filesystem>
#include <map>

// Story maps: a tile set and a character grid in art/ become the map's
// picture and its walls, so the two can never disagree.
// Writes OUT/<out>.png and OUT/<out>.json for every art/maps/*.txt.
bool makeStoryMaps(const std::filesystem::path& src, const std::filesystem::path& out,
                   const std::map<char, std::uint32_t>& palette);
