#include "Png.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <zlib.h>

void Image::set(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    auto* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
    const std::uint8_t a = rgba & 0xFF;
    if (a == 0) return;
    if (a == 255) {
        p[0] = (rgba >> 24) & 0xFF;
        p[1] = (rgba >> 16) & 0xFF;
        p[2] = (rgba >> 8) & 0xFF;
        p[3] = 255;
        return;
    }
    // Blend over what is there.
    for (int c = 0; c < 3; ++c) {
        const int src = (rgba >> (24 - 8 * c)) & 0xFF;
        p[c] = static_cast<std::uint8_t>((src * a + p[c] * (255 - a)) / 255);
    }
    p[3] = static_cast<std::uint8_t>(std::min(255, p[3] + a));
}

std::uint32_t Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    const auto* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Image::fill(int x, int y, int fw, int fh, std::uint32_t rgba) {
    for (int j = y; j < y + fh; ++j)
        for (int i = x; i < x + fw; ++i) set(i, j, rgba);
}

void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) set(dx + x, dy + y, src.get(x, y));
}

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static std::uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    be32(out, crc32(body.data(), body.size()));
}

}  // namespace

bool writePng(const std::string& path, const Image& img) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < img.h; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), img.px.begin() + y * img.w * 4, img.px.begin() + (y + 1) * img.w * 4);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> z(size);
    if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    z.resize(size);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, static_cast<std::uint32_t>(img.w));
    be32(ihdr, static_cast<std::uint32_t>(img.h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}
