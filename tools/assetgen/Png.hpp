#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A picture in RGBA, and a small PNG writer on zlib.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;  // RGBA
    Image() = default;
    Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width * height * 4), 0) {}
    void set(int x, int y, std::uint32_t rgba);
    std::uint32_t get(int x, int y) const;
    void fill(int x, int y, int fw, int fh, std::uint32_t rgba);
    void blit(const Image& src, int dx, int dy);
};

bool writePng(const std::string& path, const Image& img);
