#pragma once
// The engine harness with a content folder of the test's own, into which the test writes the few
// textures and clips it needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "support/engine_harness.h"

namespace coretest {

inline void Put32(std::string& out, uint32_t v, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out.push_back(static_cast<char>((v >> shift) & 0xFFU));
    }
}

inline void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFFU));
    out.push_back(static_cast<char>(v >> 8));
}

// A silent 8-bit mono PCM file of the given length at 1,000 samples a second.
inline std::string MakeWav(double seconds) {
    const auto frames = static_cast<uint32_t>(seconds * 1000.0 + 0.5);
    std::string body = "WAVEfmt ";
    Put32(body, 16, false);
    Put16(body, 1);  // PCM
    Put16(body, 1);  // mono
    Put32(body, 1000, false);
    Put32(body, 1000, false);  // bytes per second
    Put16(body, 1);            // block align
    Put16(body, 8);            // bits
    body += "data";
    Put32(body, frames, false);
    body.append(frames, '\x80');
    if (frames % 2 != 0) {
        body.push_back('\0');
    }
    std::string wav = "RIFF";
    Put32(wav, static_cast<uint32_t>(body.size()), false);
    return wav + body;
}

inline uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1U) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
        }
    }
    return crc ^ 0xFFFFFFFFU;
}

inline void PngChunk(std::string& png, std::string_view type, std::string_view data) {
    Put32(png, static_cast<uint32_t>(data.size()), true);
    std::string body(type);
    body.append(data);
    png.append(body);
    Put32(png, Crc32(body), true);
}

// An opaque grey RGBA picture, its rows in one stored deflate block. The size tells files apart.
inline std::string MakePng(int width, int height) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) {
            raw.append({'\x80', '\x80', '\x80', '\xFF'});
        }
    }
    std::string zlib = {'\x78', '\x01', '\x01'};
    Put16(zlib, static_cast<uint16_t>(raw.size()));
    Put16(zlib, static_cast<uint16_t>(~raw.size()));
    zlib.append(raw);
    uint32_t a = 1;
    uint32_t b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521U;
        b = (b + a) % 65521U;
    }
    Put32(zlib, (b << 16) | a, true);
    std::string ihdr;
    Put32(ihdr, static_cast<uint32_t>(width), true);
    Put32(ihdr, static_cast<uint32_t>(height), true);
    ihdr.append({'\x08', '\x06', '\0', '\0', '\0'});
    std::string png = "\x89PNG\r\n\x1A\n";
    PngChunk(png, "IHDR", ihdr);
    PngChunk(png, "IDAT", zlib);
    PngChunk(png, "IEND", "");
    return png;
}

class ContentTest : public support::EngineTest {
protected:
    ContentTest() { engine::Assets::SetContentRoot(content); }

    // Writes a file below the test's content folder ("Sound/x.wav").
    void WriteContent(const std::string& relative, const std::string& bytes) {
        WriteBytes(content / relative, bytes);
    }
    void WriteClip(const std::string& soundName, double seconds) {
        WriteContent("Sound/" + soundName + ".wav", MakeWav(seconds));
    }
    void WriteTexture(const std::string& name, int width = 2, int height = 2) {
        WriteContent(name + ".png", MakePng(width, height));
    }

    support::TempFolder content{"test-content"};
};

}  // namespace coretest
