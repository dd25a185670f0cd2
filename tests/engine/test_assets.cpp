/*
 * Tests how content names turn into textures, sounds, atlases, fonts and texts, how loaded assets
 * are cached, and how decoded pixels are kept within a memory budget. The PNG and WAV files are
 * built in memory by the helpers at the top, written below a temporary content root by the
 * fixture, and then loaded by name without an extension. Building them by hand gives known sizes,
 * lengths and byte offsets, so a test can damage one field and expect the message for it. The
 * cache and the content root are static state; setting a root empties the cache, so each fixture
 * test starts without cached assets.
 */
#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "runway/content_dir.h"
#include "engine/asset_memory.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "support/engine_harness.h"

using engine::AssetKind;
using engine::Assets;
namespace fs = std::filesystem;

namespace {

// ---- files made by the tests ----

void Put32(std::string& out, uint32_t v, bool bigEndian) {
    // Picks each byte by shifting: 13 comes out as 00 00 00 0D big-endian, which PNG uses, and as
    // 0D 00 00 00 little-endian, which WAV uses.
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out.push_back(static_cast<char>((v >> shift) & 0xFFU));
    }
}

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFFU));
    out.push_back(static_cast<char>(v >> 8));
}

// The CRC-32 that PNG chunks carry, worked out bit by bit with the least significant bit first.
// The register starts as all ones and is inverted at the end, so empty input gives 0.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1U) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
        }
    }
    return crc ^ 0xFFFFFFFFU;
}

// The length field counts the data alone, while the checksum covers the type and the data. An
// empty IEND chunk is therefore 12 bytes: a zero length, the type and the checksum of the type.
void PngChunk(std::string& png, std::string_view type, std::string_view data) {
    Put32(png, static_cast<uint32_t>(data.size()), true);
    std::string body(type);
    body.append(data);
    png.append(body);
    Put32(png, Crc32(body), true);
}

// An RGBA picture, its rows stored in one uncompressed deflate block (the pictures stay tiny).
std::string MakePng(int width, int height) {
    // Every row is one filter byte and four bytes a pixel, so 5 by 3 gives 3 * (1 + 20) = 63
    // bytes.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // no filter
        for (int x = 0; x < width; ++x) {
            // Red and green follow the column and row, and the cast keeps the low byte: column 7
            // gives 280, stored as 24. Alpha is 255, so the picture is opaque.
            raw.append({static_cast<char>(x * 40), static_cast<char>(y * 40), '\x80', '\xFF'});
        }
    }
    std::string zlib = {'\x78', '\x01', '\x01'};  // header, then a final stored block
    // A stored block gives its length and then the length with all bits inverted, and a decoder
    // checks one against the other: 63 becomes 3F 00 C0 FF. The 16 bits limit the raw rows to
    // 65,535 bytes.
    Put16(zlib, static_cast<uint16_t>(raw.size()));
    Put16(zlib, static_cast<uint16_t>(~raw.size()));
    zlib.append(raw);
    // Adler-32 over the raw rows, which a zlib stream ends with: a is 1 plus the sum of the bytes,
    // b the sum of the successive values of a, both modulo 65521. It is stored big-endian, unlike
    // the block length before it.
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
    // A list of chars keeps its zero bytes; a plain string literal would end at the first one.
    // With the two sizes this makes the 13 bytes of an IHDR.
    ihdr.append({'\x08', '\x06', '\0', '\0', '\0'});  // 8 bits, RGBA, deflate, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    PngChunk(png, "IHDR", ihdr);
    PngChunk(png, "IDAT", zlib);
    PngChunk(png, "IEND", "");
    return png;
}

// PCM WAV; `extra` chunks (id, payload) go between the format and the data.
std::string MakeWav(uint32_t sampleRate, uint16_t channels, uint16_t bits, uint32_t frames,
                    const std::vector<std::pair<std::string, std::string>>& extra = {}) {
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    // The fixed layout puts the channel count at offset 22 of the finished file, the sample rate
    // at 24 and, with no extra chunks, the data chunk at 36. The test of damaged files edits and
    // cuts at these offsets.
    std::string body = "WAVEfmt ";
    Put32(body, 16, false);
    Put16(body, 1);
    Put16(body, channels);
    Put32(body, sampleRate, false);
    Put32(body, sampleRate * blockAlign, false);
    Put16(body, blockAlign);
    Put16(body, bits);
    for (const auto& [id, payload] : extra) {
        body.append(id);
        Put32(body, static_cast<uint32_t>(payload.size()), false);
        body.append(payload);
        // RIFF chunks start at even offsets. The pad byte is not counted in the chunk's size, so a
        // 3-byte payload is announced as 3 and takes 4.
        if (payload.size() % 2 != 0) {
            body.push_back('\0');
        }
    }
    body.append("data");
    Put32(body, frames * blockAlign, false);
    body.append(frames * blockAlign, '\0');
    std::string wav = "RIFF";
    Put32(wav, static_cast<uint32_t>(body.size()), false);
    return wav + body;
}

class AssetsTest : public support::EngineTest {
protected:
    AssetsTest() {
        fs::create_directories(root / "content");
        Assets::SetContentRoot(root / "content");
    }

    // Writes `bytes` at `relative` below the content root (or, with "../", beside it).
    fs::path Write(const std::string& relative, std::string_view bytes) {
        const fs::path path = root / "content" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }

    // The loaders return different types; reducing them to whether something was loaded lets one
    // table of cases cover the five kinds. A value outside the enumerators counts as not loaded.
    static bool Loads(AssetKind kind, std::string_view name) {
        switch (kind) {
            case AssetKind::Texture:
                return Assets::LoadTexture(name) != nullptr;
            case AssetKind::Atlas:
                return Assets::LoadAtlas(name) != nullptr;
            case AssetKind::Sound:
                return Assets::LoadSound(name) != nullptr;
            case AssetKind::Font:
                return Assets::LoadFont(name) != nullptr;
            case AssetKind::Text:
                return Assets::LoadText(name) != nullptr;
        }
        return false;
    }

    support::TempFolder root{"asset-content"};
};

TEST_F(AssetsTest, TextureSizeComesFromThePngHeaderAndPixelsDecodeOnFirstUse) {
    const fs::path path = Write("Textures/tiny.png", MakePng(5, 3));
    const auto texture = Assets::LoadTexture("Textures/tiny");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "Textures/tiny");
    EXPECT_EQ(texture->Path(), path);
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->Height(), 3);
    EXPECT_FALSE(texture->PixelsLoaded());
    const auto surface = texture->Surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(texture->PixelsLoaded());
    EXPECT_EQ(texture->Surface(), surface);
}

TEST_F(AssetsTest, TextureWhosePixelsAreDamagedKeepsItsSizeAndDecodesToNothingOnce) {
    std::string png = MakePng(4, 4);
    const size_t idat = png.find("IDAT");
    // The type takes four bytes, the zlib header two and the block header five, then comes the
    // filter byte, so this is the red of the first pixel. The IHDR chunk stays intact, which is
    // why the size can still be read.
    png[idat + 4 + 8] ^= 0x5A;  // inside the deflate stream
    Write("Textures/broken.png", png);
    const auto texture = Assets::LoadTexture("Textures/broken");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Surface(), nullptr);
    EXPECT_TRUE(Logged("does not decode"));
    // Empties the captured log so that a second message from the next call would show: the failure
    // must be logged once, not on each draw.
    lines.clear();
    EXPECT_EQ(texture->Surface(), nullptr);
    EXPECT_TRUE(lines.empty());
}

// The memory figures count a picture's pixels once it is decoded, and once however many names
// reach it (a texture that is also an atlas's picture).
TEST_F(AssetsTest, DecodedPictureBytesCountEachDecodedPictureOnce) {
    Write("Shared/sheet.png", MakePng(8, 8));
    Write("UI/Atlas/Icons.atlas.json",
          R"({"texture": "Shared/sheet", "sprites": [{"name": "i", "x": 0, "y": 0, "width": 8,
              "height": 8}]})");
    Write("Textures/wide.png", MakePng(20, 3));
    EXPECT_EQ(engine::DecodedPictureBytes(), 0u);
    const auto icons = Assets::LoadAtlas("UI/Atlas/Icons");
    const auto wide = Assets::LoadTexture("Textures/wide");
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(engine::DecodedPictureBytes(), 0u) << "nothing is decoded before it is drawn";
    ASSERT_NE(icons->Texture()->Surface(), nullptr);
    EXPECT_EQ(engine::DecodedPictureBytes(), 8u * 8u * 4u);
    ASSERT_NE(wide->Surface(), nullptr);
    EXPECT_EQ(engine::DecodedPictureBytes(), 8u * 8u * 4u + 20u * 3u * 4u);
}

// Past the budget the pixels of the picture drawn longest ago go, unless a drawing still holds
// them, and decode again, the same, when next drawn.
TEST_F(AssetsTest, DecodedPicturesPastTheBudgetLetTheLeastRecentlyDrawnGo) {
    for (const char* name : {"a", "b", "c"}) {
        Write(std::string("Textures/") + name + ".png", MakePng(16, 16));  // 1 KiB of pixels each
    }
    Assets::SetDecodedPictureBudget(2 * 16 * 16 * 4);
    const auto a = Assets::LoadTexture("Textures/a");
    const auto b = Assets::LoadTexture("Textures/b");
    const auto c = Assets::LoadTexture("Textures/c");
    ASSERT_TRUE(a && b && c);
    // Copies the pixels, as the surface they belong to is let go later. Rows of 16 four-byte
    // pixels have no padding in cairo, so the data is one block of 1,024 bytes.
    auto pixels = [](const std::shared_ptr<cairo_surface_t>& surface) {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        return std::vector<unsigned char>(data, data + 16 * 16 * 4);
    };
    ASSERT_NE(a->Surface(), nullptr);
    const std::vector<unsigned char> pixelsOfB = pixels(b->Surface());
    ASSERT_NE(a->Surface(), nullptr);  // drawn again: now b is the one drawn longest ago
    // The order of use is now b, a, c, oldest first, and three pictures are 3,072 bytes against a
    // budget of 2,048, so b goes.
    ASSERT_NE(c->Surface(), nullptr);
    EXPECT_TRUE(a->PixelsLoaded());
    EXPECT_FALSE(b->PixelsLoaded());
    EXPECT_TRUE(c->PixelsLoaded());
    EXPECT_EQ(engine::DecodedPictureBytes(), 2u * 16u * 16u * 4u);

    // A surface a drawing holds stays; the next oldest goes in its place.
    const auto heldA = a->Surface();
    (void)c->Surface();
    // Oldest first the order is a, c, b. a would be next to go, but heldA owns its surface, so c
    // goes although it was drawn later.
    ASSERT_NE(b->Surface(), nullptr);
    EXPECT_TRUE(a->PixelsLoaded());
    EXPECT_FALSE(c->PixelsLoaded());

    // Let go, then decoded again to the same pixels.
    Assets::SetDecodedPictureBudget(16 * 16 * 4);
    // The held a already fills the new budget of 1,024 bytes, yet drawing c still succeeds; b is
    // the one that can go. Holding a surface can thus keep memory above the budget.
    ASSERT_NE(c->Surface(), nullptr);
    EXPECT_TRUE(a->PixelsLoaded()) << "still held";
    EXPECT_FALSE(b->PixelsLoaded());
    const auto again = b->Surface();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixels(again), pixelsOfB);
}

TEST_F(AssetsTest, SoundLengthComesFromTheWavHeader) {
    Write("Sound/half.wav", MakeWav(8000, 1, 16, 4000));
    // An odd-sized chunk before the data is padded; the reader must step over the pad byte.
    Write("Sound/tagged.wav", MakeWav(22050, 2, 8, 22050 * 2, {{"LIST", "odd"}}));
    const auto half = Assets::LoadSound("Sound/half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Name(), "Sound/half");
    EXPECT_FLOAT_EQ(half->Length(), 0.5f);
    EXPECT_EQ(half->Frequency(), 8000);
    EXPECT_EQ(half->Channels(), 1);
    EXPECT_EQ(half->Path(), root / "content/Sound/half.wav");
    const auto tagged = Assets::LoadSound("Sound/tagged");
    ASSERT_NE(tagged, nullptr);
    EXPECT_FLOAT_EQ(tagged->Length(), 2.0f);
    EXPECT_EQ(tagged->Channels(), 2);
}

TEST_F(AssetsTest, AtlasListsSpritesOverItsTexture) {
    Write("UI/Atlas/Common.png", MakePng(32, 16));
    // Without a texture key the atlas uses the picture of its own name. The frame sprite ends at
    // 16 + 16 = 32 and 4 + 12 = 16, exactly on the edges of the 32 by 16 picture, which is
    // allowed.
    Write("UI/Atlas/Common.atlas.json", R"({"sprites": [
        {"name": "btn_close", "x": 0, "y": 0, "width": 16, "height": 16},
        {"name": "frame", "x": 16, "y": 4, "width": 16, "height": 12, "border": [3, 2, 5, 4]}]})");
    Write("Shared/sheet.png", MakePng(8, 8));
    Write("UI/Atlas/Icons.atlas.json",
          R"({"texture": "Shared/sheet", "sprites": [{"name": "i", "x": 2, "y": 2, "width": 6,
              "height": 6}]})");

    const auto common = Assets::LoadAtlas("UI/Atlas/Common");
    ASSERT_NE(common, nullptr);
    ASSERT_NE(common->Texture(), nullptr);
    EXPECT_EQ(common->Texture()->Name(), "UI/Atlas/Common");
    ASSERT_EQ(common->Sprites().size(), 2u);
    EXPECT_EQ(common->Sprites()[0].name, "btn_close");
    const engine::AtlasSprite* frame = common->Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ((std::vector<int>{frame->x, frame->y, frame->width, frame->height}),
              (std::vector<int>{16, 4, 16, 12}));
    EXPECT_EQ((std::vector<int>{frame->borderLeft, frame->borderTop, frame->borderRight,
                                frame->borderBottom}),
              (std::vector<int>{3, 2, 5, 4}));
    EXPECT_EQ(common->Find("missing"), nullptr);

    const auto icons = Assets::LoadAtlas("UI/Atlas/Icons");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->Texture()->Name(), "Shared/sheet");
    // The atlas gets its picture through the same cache, so a load by name returns the very same
    // object.
    EXPECT_EQ(icons->Texture(), Assets::LoadTexture("Shared/sheet"));
}

TEST_F(AssetsTest, FontsResolveToAFamilyAndTextsPreferTxtOverJson) {
    Write("Font/Body.font.json", R"({"family": "Noto Sans CJK KR", "weight": 500})");
    Write("Font/Title.font.json", R"({"family": "Noto Serif CJK JP", "italic": true})");
    Write("Data/Both.txt", "\xEF\xBB\xBFkey\tvalue\n");
    Write("Data/Both.json", "{}");
    Write("Data/OnlyJson.json", R"({"a": "한국어"})");

    const auto body = Assets::LoadFont("Font/Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->family, "Noto Sans CJK KR");
    EXPECT_EQ(body->weight, 500);
    EXPECT_FALSE(body->italic);
    const auto title = Assets::LoadFont("Font/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->weight, 400);
    EXPECT_TRUE(title->italic);

    const auto both = Assets::LoadText("Data/Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->text, "key\tvalue\n");  // the byte-order mark is dropped
    EXPECT_EQ(both->path.filename(), "Both.txt");
    const auto json = Assets::LoadText("Data/OnlyJson");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->text, R"({"a": "한국어"})");
}

TEST_F(AssetsTest, RefusedNamesLoadAsNothingEvenWhenTheFileExists) {
    Write("Textures/tiny.png", MakePng(2, 2));
    const fs::path outside = Write("../outside.png", MakePng(2, 2));
    const std::string absolute = (root / "outside").string();
    // Shows that the file loads under its proper name, so the refusals below are not plain misses.
    // Clearing the cache then lets the last check prove that no refused name was cached.
    ASSERT_TRUE(Assets::LoadTexture("Textures/tiny"));
    Assets::ClearCache();

    // Several of these would reach an existing file if they were passed to the file system. The
    // last has an explicit length of 15 to keep its embedded zero byte; as a C string it would end
    // there and read as the valid Textures/tiny.
    for (const std::string& name :
         {std::string("../outside"), absolute, std::string("Textures/../Textures/tiny"),
          std::string("./Textures/tiny"), std::string("Textures//tiny"),
          std::string("Textures\\tiny"), std::string("Textures/tiny/"), std::string(""),
          std::string("Textures/tiny\0x", 15)}) {
        SCOPED_TRACE(name);
        lines.clear();
        EXPECT_FALSE(Assets::IsValidName(name));
        EXPECT_TRUE(Assets::Resolve(AssetKind::Texture, name).empty());
        EXPECT_EQ(Assets::LoadTexture(name), nullptr);
        EXPECT_TRUE(Logged("refused texture name"));
    }
    EXPECT_EQ(Assets::CachedCount(), 0u);
}

// One damaged or missing file, the name to load it by and the log text that must explain it. An
// empty write means that no file is made. lines is the exact number of log lines the load has to
// produce.
struct BadFile {
    const char* label;
    AssetKind kind;
    std::string name;
    std::function<void(const std::function<void(const std::string&, std::string_view)>&)> write;
    const char* logged;
    size_t lines = 1;
};

TEST_F(AssetsTest, MissingAndDamagedFilesLoadAsNothing) {
    const std::string goodPng = MakePng(8, 8);
    std::string badCrc = goodPng;
    badCrc[8 + 8 + 3] ^= 0x01;  // the width's low byte: the header's checksum no longer holds
    std::string zeroSize = MakePng(1, 1);
    const std::string wav = MakeWav(8000, 1, 16, 800);
    std::string zeroRate = wav;
    zeroRate.replace(24, 4, std::string(4, '\0'));
    const std::string sprite = R"({"name": "s", "x": 0, "y": 0, "width": 8, "height": 8})";

    // The atlas cases that write two files pair a good picture with the damaged list, so just the
    // list can be the reason. The cut WAV has 1,590 of the 1,600 data bytes its header promises,
    // and the first 36 bytes hold the format but end before the data chunk.
    const std::vector<BadFile> cases = {
        {"missing texture", AssetKind::Texture, "Textures/none", {}, "no texture named"},
        {"missing sound", AssetKind::Sound, "Sound/none", {}, "no sound named"},
        {"missing text", AssetKind::Text, "Data/none", {}, "no text named"},
        {"missing font", AssetKind::Font, "Font/none", {}, "no font named"},
        {"missing atlas", AssetKind::Atlas, "UI/none", {}, "no atlas named"},
        {"texture with an extension", AssetKind::Texture, "Prop/x.png",
         [&](auto& w) { w("Prop/x.png", goodPng); }, "no texture named"},
        {"not a png", AssetKind::Texture, "T/text",
         [](auto& w) { w("T/text.png", std::string(40, 'x')); }, "not a PNG file"},
        {"png cut in its header", AssetKind::Texture, "T/cut",
         [&](auto& w) { w("T/cut.png", goodPng.substr(0, 20)); }, "shorter than a PNG header"},
        {"png header checksum", AssetKind::Texture, "T/crc",
         [&](auto& w) { w("T/crc.png", badCrc); }, "checksum mismatch"},
        {"not a wav", AssetKind::Sound, "S/text", [](auto& w) { w("S/text.wav", "RIFFxxxxAVI "); },
         "not a RIFF WAVE file"},
        {"wav cut in its data", AssetKind::Sound, "S/cut",
         [&](auto& w) { w("S/cut.wav", wav.substr(0, wav.size() - 10)); }, "cut short"},
        {"wav without a rate", AssetKind::Sound, "S/rate",
         [&](auto& w) { w("S/rate.wav", zeroRate); }, "zero rate"},
        {"wav without data", AssetKind::Sound, "S/nodata",
         [&](auto& w) { w("S/nodata.wav", wav.substr(0, 36)); }, "no data chunk"},
        {"atlas not json", AssetKind::Atlas, "A/bad",
         [&](auto& w) {
             w("A/bad.png", goodPng);
             w("A/bad.atlas.json", "{\"sprites\": [");
         },
         "not JSON"},
        {"atlas without its texture", AssetKind::Atlas, "A/lone",
         [&](auto& w) { w("A/lone.atlas.json", "{\"sprites\": [" + sprite + "]}"); },
         "does not load", 2},  // the texture's own miss, then the atlas
        {"atlas sprite off its texture", AssetKind::Atlas, "A/off",
         [&](auto& w) {
             // The sprite reaches from 4 to 12 on a picture 8 wide.
             w("A/off.png", goodPng);
             w("A/off.atlas.json",
               R"({"sprites": [{"name": "s", "x": 4, "y": 0, "width": 8, "height": 8}]})");
         },
         "leaves its texture"},
        {"atlas sprite twice", AssetKind::Atlas, "A/twice",
         [&](auto& w) {
             w("A/twice.png", goodPng);
             w("A/twice.atlas.json", "{\"sprites\": [" + sprite + "," + sprite + "]}");
         },
         "listed twice"},
        {"atlas borders wider than the sprite", AssetKind::Atlas, "A/border",
         [&](auto& w) {
             // Left and right borders take 5 + 5 = 10 of a width of 8.
             w("A/border.png", goodPng);
             w("A/border.atlas.json", R"({"sprites": [{"name": "s", "x": 0, "y": 0, "width": 8,
                 "height": 8, "border": [5, 0, 5, 0]}]})");
         },
         "borders"},
        {"atlas without sprites", AssetKind::Atlas, "A/none",
         [&](auto& w) {
             w("A/none.png", goodPng);
             w("A/none.atlas.json", R"({"sprites": {}})");
         },
         "needs a sprite list"},
        {"font without a family", AssetKind::Font, "F/empty",
         [](auto& w) { w("F/empty.font.json", R"({"weight": 400})"); }, "needs a family"},
        {"font not an object", AssetKind::Font, "F/array",
         [](auto& w) { w("F/array.font.json", "[]"); }, "not a JSON object"},
        {"text not utf-8", AssetKind::Text, "D/latin1",
         [](auto& w) { w("D/latin1.txt", "caf\xE9"); }, "not UTF-8"},
    };
    const auto write = [this](const std::string& relative, std::string_view bytes) {
        Write(relative, bytes);
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.label);
        // Calling an empty std::function throws, so the cases without a file skip this.
        if (c.write) {
            c.write(write);
        }
        lines.clear();
        EXPECT_FALSE(Loads(c.kind, c.name));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_FALSE(Assets::IsCached(c.kind, c.name));
    }
}

TEST_F(AssetsTest, CacheIsByKindAndNameAndKeepsFoundAssetsOnly) {
    Write("Shared/chime.png", MakePng(2, 2));
    Write("Shared/chime.wav", MakeWav(8000, 1, 8, 8000));

    const auto texture = Assets::LoadTexture("Shared/chime");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(Assets::IsCached(AssetKind::Texture, "Shared/chime"));
    EXPECT_FALSE(Assets::IsCached(AssetKind::Sound, "Shared/chime"));
    const auto sound = Assets::LoadSound("Shared/chime");
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->Length(), 1.0f);
    EXPECT_EQ(Assets::CachedCount(), 2u);

    // Served from the cache: the files are gone, the same assets come back.
    fs::remove_all(root / "content" / "Shared");
    EXPECT_EQ(Assets::LoadTexture("Shared/chime"), texture);
    EXPECT_EQ(Assets::LoadSound("Shared/chime"), sound);
    Assets::ClearCache();
    // The same name now goes back to the disk, where the folder is gone; this miss also sets up
    // the check below that misses are not remembered.
    EXPECT_EQ(Assets::LoadTexture("Shared/chime"), nullptr);
    EXPECT_EQ(texture->Width(), 2);  // handles outlive the cache

    // A miss is not remembered: a file that appears later is found.
    Write("Shared/chime.png", MakePng(3, 3));
    const auto later = Assets::LoadTexture("Shared/chime");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Width(), 3);

    // Another root means other files under the same names.
    const fs::path other = root / "other";
    fs::create_directories(other);
    Assets::SetContentRoot(other);
    // Were the cache kept, the 3-wide picture of the old root would still be served under this
    // name.
    EXPECT_EQ(Assets::CachedCount(), 0u);
    EXPECT_EQ(Assets::LoadTexture("Shared/chime"), nullptr);
}

// Runs without the fixture and on the content folder named by a macro, so it depends on real files
// being there. For the fonts it checks that a family is named, not that it is installed.
TEST(AssetsContent, SampleContentLoadsFromTheDefaultRoot) {
    Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
    const auto texture = Assets::LoadTexture("Textures/sample");
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->Width(), 0);
    EXPECT_NE(texture->Surface(), nullptr);
    const auto clip = Assets::LoadSound("Sound/sample_silence");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.0f);
    for (const char* font : {"Font/NotoSansCJKkr-Medium", "Font/NotoSerifCJKkr-Medium",
                             "Font/SUIT-Regular", "Font/SUIT-ExtraLight"}) {
        SCOPED_TRACE(font);
        const auto asset = Assets::LoadFont(font);
        ASSERT_NE(asset, nullptr);
        EXPECT_FALSE(asset->family.empty());
    }
    Assets::ClearCache();
}

}  // namespace
