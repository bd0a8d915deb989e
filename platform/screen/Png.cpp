#include "platform/screen/Png.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

const std::array<uint32_t, 256>& CrcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

uint32_t GetU32(std::span<const uint8_t> in, size_t at)
{
    return (static_cast<uint32_t>(in[at]) << 24) | (static_cast<uint32_t>(in[at + 1]) << 16) |
           (static_cast<uint32_t>(in[at + 2]) << 8) | in[at + 3];
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data)
{
    PutU32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(std::span<const uint8_t>(out.data() + typeAt, 4 + data.size())));
}

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

} // namespace

Image::Image(int w, int h, int c) : width(w), height(h), channels(c)
{
    if (w > 0 && h > 0 && c > 0)
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(c), 0);
}

uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc)
{
    const auto& table = CrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (uint8_t byte : data)
        c = table[(c ^ byte) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(std::span<const uint8_t> data, uint32_t adler)
{
    constexpr uint32_t kMod = 65521;
    uint32_t a = adler & 0xFFFFu;
    uint32_t b = adler >> 16;
    // 5552 bytes keep the sums inside 32 bits before the modulo.
    size_t i = 0;
    while (i < data.size()) {
        const size_t end = std::min(data.size(), i + 5552);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> EncodePng(const Image& image)
{
    if (!image.valid())
        return {};
    // Raw scan lines, each with filter byte 0 (none).
    const size_t rowBytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.channels);
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const uint8_t* row = image.at(0, y);
        raw.insert(raw.end(), row, row + rowBytes);
    }

    // zlib stream: header (deflate, 32 KB window, no dictionary, check bits), stored blocks of at
    // most 65535 bytes, Adler-32 of the raw data.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    do {
        const size_t len = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(len));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len));
        z.push_back(static_cast<uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        at += len;
    } while (at < raw.size());
    PutU32(z, Adler32(raw));

    std::vector<uint8_t> out(std::begin(kSignature), std::end(kSignature));
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    header.push_back(8);                           // bits per channel
    header.push_back(image.channels == 4 ? 6 : 2); // colour type: RGBA or RGB
    header.push_back(0);                           // deflate
    header.push_back(0);                           // adaptive filtering
    header.push_back(0);                           // not interlaced
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, const Image& image)
{
    const std::vector<uint8_t> bytes = EncodePng(image);
    if (bytes.empty() || path.empty())
        return false;
    // Written beside the target and renamed over it, so a failed write never leaves a broken file.
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            file.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool DecodeStoredPng(std::span<const uint8_t> file, Image& out)
{
    if (file.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin()))
        return false;
    size_t at = 8;
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> z;
    bool ended = false;
    while (!ended) {
        if (at + 12 > file.size())
            return false;
        const uint32_t len = GetU32(file, at);
        if (len > file.size() - at - 12)
            return false;
        const std::span<const uint8_t> typeAndData = file.subspan(at + 4, 4 + len);
        if (Crc32(typeAndData) != GetU32(file, at + 8 + len))
            return false;
        const std::string type(typeAndData.begin(), typeAndData.begin() + 4);
        const std::span<const uint8_t> data = typeAndData.subspan(4);
        if (type == "IHDR") {
            if (len != 13 || data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] || data[11] || data[12])
                return false;
            width = static_cast<int>(GetU32(data, 0));
            height = static_cast<int>(GetU32(data, 4));
            channels = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            z.insert(z.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (width <= 0 || height <= 0 || width > 1 << 14 || height > 1 << 14 || z.size() < 6)
        return false;
    std::vector<uint8_t> raw;
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size() || (z[p] & 0x06) != 0)
            return false; // only stored blocks
        last = (z[p] & 1) != 0;
        const size_t len = z[p + 1] | (static_cast<size_t>(z[p + 2]) << 8);
        const size_t nlen = z[p + 3] | (static_cast<size_t>(z[p + 4]) << 8);
        if ((len ^ 0xFFFF) != nlen || p + 5 + len > z.size())
            return false;
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(p + 5 + len));
        p += 5 + len;
    }
    if (p + 4 > z.size() || GetU32(z, p) != Adler32(raw))
        return false;
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    if (raw.size() != (rowBytes + 1) * static_cast<size_t>(height))
        return false;
    Image image(width, height, channels);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = raw.data() + static_cast<size_t>(y) * (rowBytes + 1);
        if (row[0] != 0)
            return false;
        std::copy(row + 1, row + 1 + rowBytes, image.at(0, y));
    }
    out = std::move(image);
    return true;
}

} // namespace platform
