/*
 * Finds content files by kind and name, checks them and keeps the results in one cache per kind. A
 * load goes through Cached, which asks Resolve for the path and then runs the reader for that
 * kind; an atlas loads its texture the same way. A texture is made from its PNG header alone, and
 * the first Surface call decodes its pixels. DecodedPictures counts those pixels against a byte
 * budget and may drop them, after which the texture decodes again when needed. DecodeLock guards
 * that pixel state, while the cache maps have no lock of their own.
 */
#include "engine/assets.h"
#include "engine/assets_cached.h"
#include "engine/asset_memory.h"
#include "runway/content_dir.h"

#include <boost/json/parse.hpp>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/audio.h"
#include "engine/crypto.h"
#include "engine/data_folder.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/render/turned_picture.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Assets";

// ---- the files' own records ----

struct AtlasSpriteRecord {
    std::string name;
    // Where these defaults stay in place, SpriteFault refuses the sprite: -1 lies outside a
    // texture and a size of 0 is empty.
    std::int32_t x = -1;
    std::int32_t y = -1;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Empty for a sprite without borders, otherwise exactly four values: left, top, right, bottom.
    std::vector<std::int32_t> border;
};
BOOST_DESCRIBE_STRUCT(AtlasSpriteRecord, (), (name, x, y, width, height, border))

struct AtlasRecord {
    std::string texture;
    std::vector<AtlasSpriteRecord> sprites;
};
BOOST_DESCRIBE_STRUCT(AtlasRecord, (), (texture, sprites))

struct FontRecord {
    std::string family;
    std::int32_t weight = 400;
    bool italic = false;
};
BOOST_DESCRIBE_STRUCT(FontRecord, (), (family, weight, italic))

// ---- state ----

template <class T>
using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

// One map per kind, so a texture and an atlas may share a name. The maps compare with std::less<>,
// which lets find take a string_view without building a string.
struct AssetState {
    std::filesystem::path root{RUNWAY_CONTENT_DIR};
    Cache<TextureAsset> textures;
    Cache<AtlasAsset> atlases;
    Cache<AudioClip> sounds;
    Cache<FontAsset> fonts;
    Cache<TextAsset> texts;

    size_t Count() const {
        return textures.size() + atlases.size() + sounds.size() + fonts.size() + texts.size();
    }
    // Drops the cache's shares only: an asset held elsewhere lives on, and a later load of its
    // name makes a second object.
    void Clear() {
        textures.clear();
        atlases.clear();
        sounds.clear();
        fonts.clear();
        texts.clear();
    }
};

AssetState& State() {
    static AssetState state;
    return state;
}

const char* KindWord(AssetKind kind) {
    switch (kind) {
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Atlas:
            return "atlas";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::Font:
            return "font";
        case AssetKind::Text:
            return "text";
    }
    return "asset";
}

// Resolve tries these in order, so when a text name has both files, the .txt one is used.
std::vector<std::string_view> Extensions(AssetKind kind) {
    switch (kind) {
        case AssetKind::Texture:
            return {".png"};
        case AssetKind::Atlas:
            return {".atlas.json"};
        case AssetKind::Sound:
            return {".wav"};
        case AssetKind::Font:
            return {".font.json"};
        case AssetKind::Text:
            return {".txt", ".json"};
    }
    return {};
}

void LogDamaged(AssetKind kind, std::string_view name, const std::filesystem::path& path,
                std::string_view why) {
    Log::Warning(kTag, std::string("damaged ") + KindWord(kind) + " " + std::string(name) + " (" +
                           path.string() + "): " + std::string(why));
}

// Each byte is widened to uint32_t before its shift, since a byte promoted to int and shifted by
// 24 could reach the sign bit. Bytes 00 00 01 00 give 256.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint32_t LittleEndian32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t LittleEndian16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The CRC-32 of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
uint32_t Crc32(const unsigned char* data, size_t size) {
    // Built once, on the first call: entry n is the byte n taken through eight single-bit steps,
    // so the loop below needs one lookup per byte.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end, as PNG requires; without
    // either step, intact headers would fail the check.
    uint32_t crc = 0xFFFFFFFFU;
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

struct PngSize {
    int width = 0;
    int height = 0;
};

// The signature and the IHDR chunk, which the format puts first: 8 + 4 + 4 + 13 + 4 bytes.
std::optional<PngSize> ReadPngHeader(const std::filesystem::path& path, std::string* why) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 33> header{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        *why = "shorter than a PNG header";
        return std::nullopt;
    }
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) {
        *why = "not a PNG file";
        return std::nullopt;
    }
    // Points at the length field, so the type is at +4, the width at +8, the height at +12 and the
    // checksum at +21.
    const unsigned char* chunk = header.data() + 8;
    if (BigEndian32(chunk) != 13 ||
        std::string_view(reinterpret_cast<const char*>(chunk + 4), 4) != "IHDR") {
        *why = "no image header";
        return std::nullopt;
    }
    // The checksum covers the type and the 13 data bytes, 17 in all, but not the length before
    // them.
    if (Crc32(chunk + 4, 4 + 13) != BigEndian32(chunk + 8 + 13)) {
        *why = "image header checksum mismatch";
        return std::nullopt;
    }
    const uint32_t width = BigEndian32(chunk + 8);
    const uint32_t height = BigEndian32(chunk + 12);
    // The format caps both at 2^31 - 1; zero is not a picture.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFU || height > 0x7FFFFFFFU) {
        *why = "image size out of range";
        return std::nullopt;
    }
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

struct WavFormat {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// Walks the RIFF chunks as far as "fmt " and "data"; the samples themselves are never read.
std::optional<AudioClip> ReadWavHeader(std::string name, const std::filesystem::path& path,
                                       std::string* why) {
    std::error_code ec;
    // Needed to catch a chunk that claims more than the file holds, since seeking past the end
    // would not report it.
    const uintmax_t fileSize = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        *why = "cannot be read";
        return std::nullopt;
    }
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) ||
        std::string_view(reinterpret_cast<const char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff) + 8, 4) != "WAVE") {
        *why = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    std::optional<uint32_t> dataSize;
    // Counted from the start of the file. With a 16-byte format chunk first and the data chunk
    // next, it goes from 12 to 20, then 36, and 44 where the samples begin.
    uintmax_t offset = sizeof riff;
    // The two chunks may come in either order with others between them. The walk stops once both
    // are known, so later chunks are not looked at.
    while (!(format && dataSize)) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
            *why = format ? "no data chunk" : "no format chunk";
            return std::nullopt;
        }
        const std::string_view id(reinterpret_cast<const char*>(chunk), 4);
        const uint32_t size = LittleEndian32(chunk + 4);
        offset += sizeof chunk;
        // The sum is made in uintmax_t, so a large 32-bit size does not wrap. A data chunk that
        // runs past the end is refused, not shortened.
        if (offset + size > fileSize) {
            *why = "cut short inside the " + std::string(id) + " chunk";
            return std::nullopt;
        }
        if (id == "fmt ") {
            unsigned char f[16];
            if (size < sizeof f || !in.read(reinterpret_cast<char*>(f), sizeof f)) {
                *why = "format chunk too short";
                return std::nullopt;
            }
            format =
                WavFormat{LittleEndian16(f),     LittleEndian16(f + 2),  LittleEndian32(f + 4),
                          LittleEndian32(f + 8), LittleEndian16(f + 12), LittleEndian16(f + 14)};
        } else if (id == "data") {
            dataSize = size;
        }
        offset += size + (size & 1U);  // chunks are padded to an even length
        // An absolute seek, so it does not matter how much of the chunk was read: 16 bytes of a
        // format chunk, however long it is, and none of the others.
        in.seekg(static_cast<std::streamoff>(offset));
    }
    const WavFormat& f = *format;
    // The byte rate is the divisor of the length below, so zero has to be refused before that.
    if (f.channels == 0 || f.sampleRate == 0 || f.byteRate == 0 || f.blockAlign == 0) {
        *why = "format chunk with a zero rate, channel count or block size";
        return std::nullopt;
    }
    constexpr uint16_t kPcm = 1;
    // Stereo at 16 bits has a block of 2 * 2 = 4 bytes and, at 44100 Hz, a byte rate of 176400.
    // The + 7 rounds a sample up to whole bytes, so 12 bits take 2. Other formats skip the check,
    // as their blocks need not follow this rule.
    if (f.format == kPcm && (f.blockAlign != f.channels * ((f.bitsPerSample + 7) / 8) ||
                             f.byteRate != f.sampleRate * f.blockAlign)) {
        *why = "PCM format chunk whose rates disagree";
        return std::nullopt;
    }
    // In seconds: 352800 bytes at 176400 bytes per second give 2.
    const double length = static_cast<double>(*dataSize) / f.byteRate;
    return AudioClip(std::move(name), static_cast<float>(length), static_cast<int>(f.sampleRate),
                     f.channels, path);
}

// Logs the reason for a failure itself, so callers just return null. A value that comes back is an
// object, which lets LoadAtlas call get_object without asking again.
std::optional<boost::json::value> ParseJsonFile(AssetKind kind, std::string_view name,
                                                const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        LogDamaged(kind, name, path, "cannot be read");
        return std::nullopt;
    }
    boost::json::error_code ec;
    boost::json::value json = boost::json::parse(*text, ec);
    if (ec) {
        LogDamaged(kind, name, path, "not JSON: " + ec.message());
        return std::nullopt;
    }
    if (!json.is_object()) {
        LogDamaged(kind, name, path, "not a JSON object");
        return std::nullopt;
    }
    return json;
}

// Why a sprite cannot stand over a texture of that size, or empty when it can.
std::string SpriteFault(const AtlasSpriteRecord& s, const TextureAsset& texture) {
    if (s.name.empty()) {
        return "a sprite without a name";
    }
    // The sums are made in 64 bits, because x = 2147483647 with a width of 1 would overflow an
    // int32_t. Touching the edge is allowed: x = 48 and width 16 fit a texture 64 wide.
    if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0 ||
        int64_t{s.x} + s.width > texture.Width() || int64_t{s.y} + s.height > texture.Height()) {
        return "sprite " + s.name + " is empty or leaves its texture";
    }
    if (!s.border.empty()) {
        // The count is tested first, so min_element and the indexes see exactly four values.
        // Borders may meet but not overlap: left 8 and right 12 fit a width of 20, left 9 and
        // right 12 do not.
        if (s.border.size() != 4 || *std::min_element(s.border.begin(), s.border.end()) < 0 ||
            int64_t{s.border[0]} + s.border[2] > s.width ||
            int64_t{s.border[1]} + s.border[3] > s.height) {
            return "sprite " + s.name + " has borders that do not fit it";
        }
    }
    return {};
}

// The cached asset, or the result of `load` cached when it is not null.
template <class T, class Load>
std::shared_ptr<const T> Cached(Cache<T>& cache, AssetKind kind, std::string_view name,
                                Load&& load) {
    // Only successes are stored. A missing or damaged file is tried and logged again at each
    // request, so one that is put right later is found without clearing the cache.
    if (const auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    const std::filesystem::path path = Assets::Resolve(kind, name);
    if (path.empty()) {
        // Resolve has already warned about an invalid name, so this line is left to valid names
        // without a file.
        if (Assets::IsValidName(name)) {
            Log::Debug(kTag, std::string("no ") + KindWord(kind) + " named " + std::string(name));
        }
        return nullptr;
    }
    std::shared_ptr<const T> asset = load(path);
    if (asset) {
        cache.emplace(std::string(name), asset);
    }
    return asset;
}

}  // namespace

// ---- TextureAsset ----

TextureAsset::TextureAsset(std::string name, std::filesystem::path path, int width, int height)
    : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height) {}

// A picture made in memory leaves path_ empty, which is how Surface and the destructor tell it
// from a file's picture. A surface of another type has no pixel size to ask for, so width_ and
// height_ keep their initial values.
TextureAsset::TextureAsset(std::string name, std::shared_ptr<cairo_surface_t> surface)
    : name_(std::move(name)), surface_(std::move(surface)) {
    if (surface_ && cairo_surface_get_type(surface_.get()) == CAIRO_SURFACE_TYPE_IMAGE) {
        width_ = cairo_image_surface_get_width(surface_.get());
        height_ = cairo_image_surface_get_height(surface_.get());
    }
}

// Pixels decode on first use, on the main thread or on the thread that draws a recorded screen
// (renderer.h): one lock over every texture's decoding, so a picture is decoded once, and its
// warning written once, whichever thread comes first.
namespace {

// Never destroyed: a texture kept by a static object may go after every function's statics.
std::mutex& DecodeLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

// Counts whole rows with their padding: an ARGB32 picture of 100 by 50 has a stride of 400 and
// takes 20000 bytes.
std::size_t SurfaceBytes(cairo_surface_t* surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

}  // namespace

// The pictures decoded from files, under DecodeLock. Pictures made at run time (captures) have no
// file to decode again from and are never let go.
class DecodedPictures {
public:
    // Never destroyed, like the mutex, because ~TextureAsset may still call Remove while static
    // objects are being torn down.
    static DecodedPictures& Get() {
        static auto* pictures = new DecodedPictures;
        return *pictures;
    }

    // A counter serves in place of a clock: each use gets a higher number, so the smallest
    // lastDrawn_ marks the picture unused for longest.
    void Drawn(const TextureAsset& texture) { texture.lastDrawn_ = ++uses_; }

    void Add(const TextureAsset& texture) {
        Drawn(texture);
        held_.push_back(&texture);
        bytes_ += SurfaceBytes(texture.surface_.get());
        KeepWithinBudget(&texture);
    }

    // Has to run while surface_ is still set, since its size is taken off bytes_. A texture that
    // is not in the list changes nothing.
    void Remove(const TextureAsset& texture) {
        const auto at = std::find(held_.begin(), held_.end(), &texture);
        if (at != held_.end()) {
            bytes_ -= SurfaceBytes(texture.surface_.get());
            held_.erase(at);
        }
    }

    // Takes effect at once. No picture is spared here, so even the one drawn last can go if
    // nothing else holds it.
    void SetBudget(std::size_t bytes) {
        budget_ = bytes;
        KeepWithinBudget(nullptr);
    }

private:
    // Lets go of the pictures drawn longest ago until the rest fit, but never of `keep` (the one
    // just decoded) nor of one a drawing still holds: freeing it would free nothing.
    void KeepWithinBudget(const TextureAsset* keep) {
        // With a budget of 100, held pictures of 60 and 30 and a new one of 40 make 130; if the 60
        // was drawn longest ago, dropping it leaves 70 and the loop ends.
        while (bytes_ > budget_) {
            auto oldest = held_.end();
            for (auto it = held_.begin(); it != held_.end(); ++it) {
                // A count of 1 is the texture's own share. Surface hands out copies of the
                // pointer, so a drawing that keeps one raises the count.
                if (*it != keep && (*it)->surface_.use_count() == 1 &&
                    (oldest == held_.end() || (*it)->lastDrawn_ < (*oldest)->lastDrawn_)) {
                    oldest = it;
                }
            }
            // Everything left is in use or spared, so the total stays over the budget until a
            // later Add or SetBudget tries again.
            if (oldest == held_.end()) {
                return;
            }
            const TextureAsset* texture = *oldest;
            // The size is read before the reset frees the surface. The texture itself stays valid
            // and decodes again at its next Surface call.
            bytes_ -= SurfaceBytes(texture->surface_.get());
            held_.erase(oldest);
            texture->surface_.reset();
        }
    }

    // Raw pointers, which is why a texture takes itself out when destroyed. Each one listed has a
    // surface, and bytes_ is the sum of their sizes.
    std::vector<const TextureAsset*> held_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = Assets::kDefaultDecodedPictureBudget;
    std::uint64_t uses_ = 0;
};

TextureAsset::~TextureAsset() {
    // Pictures without a path are never listed, so they need neither the lock nor a removal.
    if (path_.empty()) {
        return;
    }
    std::lock_guard lock(DecodeLock());
    if (surface_) {
        DecodedPictures::Get().Remove(*this);
    }
}

void Assets::SetDecodedPictureBudget(std::size_t bytes) {
    std::lock_guard lock(DecodeLock());
    DecodedPictures::Get().SetBudget(bytes);
}

// The lock is held through the whole decode, so a second thread waits and then gets the same
// surface. The caller's copy also keeps the pixels from being dropped while it draws.
std::shared_ptr<cairo_surface_t> TextureAsset::Surface() const {
    std::lock_guard lock(DecodeLock());
    if (surface_ && !path_.empty()) {
        DecodedPictures::Get().Drawn(*this);
    }
    // A failed decode is final for this object: later calls return null without reading the file
    // or warning again.
    if (surface_ || decodeFailed_ || path_.empty()) {
        return surface_;
    }
    std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create_from_png(path_.c_str()),
                                             cairo_surface_destroy);
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // asked. The deleter releases that surface too.
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Warning(kTag,
                     "texture " + name_ + " does not decode: " + cairo_status_to_string(status));
        decodeFailed_ = true;
        return nullptr;
    }
    // An atlas checked its sprites against the size in the header, so pixels of another size could
    // leave a sprite outside its picture.
    if (cairo_image_surface_get_width(surface.get()) != width_ ||
        cairo_image_surface_get_height(surface.get()) != height_) {
        Log::Warning(kTag, "texture " + name_ + " changed size since it was loaded");
        decodeFailed_ = true;
        return nullptr;
    }
    // A decoded picture never changes: where it is clear is found once, for its turned drawing.
    KeepShownBounds(surface.get());
    // Must come before Add, which measures surface_.
    surface_ = std::move(surface);
    // Kept whatever the budget: it is about to be drawn.
    DecodedPictures::Get().Add(*this);
    return surface_;
}

// ---- AtlasAsset ----

AtlasAsset::AtlasAsset(std::string name, std::filesystem::path path,
                       std::shared_ptr<const TextureAsset> texture,
                       std::vector<AtlasSprite> sprites)
    : name_(std::move(name)),
      path_(std::move(path)),
      texture_(std::move(texture)),
      sprites_(std::move(sprites)) {}

// The result points into sprites_, so it must not be used after the atlas is gone. An unknown name
// gives null.
const AtlasSprite* AtlasAsset::Find(std::string_view spriteName) const {
    // Atlases hold tens of sprites and are looked up while drawing; a scan beats a map here.
    for (const AtlasSprite& sprite : sprites_) {
        if (sprite.name == spriteName) {
            return &sprite;
        }
    }
    return nullptr;
}

// ---- Assets ----

void Assets::SetContentRoot(std::filesystem::path root) {
    AssetState& state = State();
    state.root = std::move(root);
    // Cached names stand for files under the old root and would otherwise go on answering under
    // the new one.
    state.Clear();
}

std::filesystem::path Assets::ContentRoot() {
    return State().root;
}

// Joining an accepted name to the root adds no step upwards. A leading slash is refused because
// filesystem::path would then drop the root altogether.
bool Assets::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: "a/" leaves start at 2, equal to the
    // size, and the empty last part is refused. For "a/b" start ends at 4, past the size of 3.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// An empty path means either a refused name or a name without a file; only the refusal is logged
// here.
std::filesystem::path Assets::Resolve(AssetKind kind, std::string_view name) {
    if (!IsValidName(name)) {
        Log::Warning(
            kTag, std::string("refused ") + KindWord(kind) + " name '" + std::string(name) + "'");
        return {};
    }
    for (std::string_view extension : Extensions(kind)) {
        std::filesystem::path path = State().root / (std::string(name) + std::string(extension));
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            return path;
        }
    }
    return {};
}

// Damage in the pixel data goes unnoticed here and shows at the first Surface call. The lambda
// keeps name as a view, which works because Cached runs it before returning.
std::shared_ptr<const TextureAsset> Assets::LoadTexture(std::string_view name) {
    return Cached(State().textures, AssetKind::Texture, name,
                  [name](const std::filesystem::path& path) -> std::shared_ptr<const TextureAsset> {
                      std::string why;
                      const std::optional<PngSize> size = ReadPngHeader(path, &why);
                      if (!size) {
                          LogDamaged(AssetKind::Texture, name, path, why);
                          return nullptr;
                      }
                      return std::make_shared<const TextureAsset>(std::string(name), path,
                                                                  size->width, size->height);
                  });
}

std::shared_ptr<const AtlasAsset> Assets::LoadAtlas(std::string_view name) {
    return Cached(State().atlases, AssetKind::Atlas, name,
                  [name](const std::filesystem::path& path) -> std::shared_ptr<const AtlasAsset> {
                      const std::optional<boost::json::value> json =
                          ParseJsonFile(AssetKind::Atlas, name, path);
                      if (!json) {
                          return nullptr;
                      }
                      const boost::json::object& object = json->get_object();
                      const boost::json::value* texture = object.if_contains("texture");
                      const boost::json::value* sprites = object.if_contains("sprites");
                      // The texture may be left out but must be a string when given. The sprite
                      // list is required, though an empty one passes and gives an atlas without
                      // sprites.
                      if ((texture != nullptr && !texture->is_string()) || sprites == nullptr ||
                          !sprites->is_array()) {
                          LogDamaged(AssetKind::Atlas, name, path, "needs a sprite list");
                          return nullptr;
                      }
                      AtlasRecord record;
                      ReadRecord(*json, record);
                      const std::string textureName =
                          record.texture.empty() ? std::string(name) : record.texture;
                      // Goes through the texture cache, so an atlas and a direct load of that name
                      // share one object and its pixels.
                      std::shared_ptr<const TextureAsset> picture = LoadTexture(textureName);
                      if (!picture) {
                          LogDamaged(AssetKind::Atlas, name, path,
                                     "its texture " + textureName + " does not load");
                          return nullptr;
                      }
                      std::vector<AtlasSprite> list;
                      list.reserve(record.sprites.size());
                      for (const AtlasSpriteRecord& s : record.sprites) {
                          std::string fault = SpriteFault(s, *picture);
                          // Find returns the first match, so a second sprite of the same name
                          // could never be reached. Any one fault refuses the whole atlas.
                          if (fault.empty() &&
                              std::any_of(list.begin(), list.end(),
                                          [&](const auto& seen) { return seen.name == s.name; })) {
                              fault = "sprite " + s.name + " is listed twice";
                          }
                          if (!fault.empty()) {
                              LogDamaged(AssetKind::Atlas, name, path, fault);
                              return nullptr;
                          }
                          AtlasSprite sprite{s.name, s.x, s.y, s.width, s.height};
                          if (!s.border.empty()) {
                              sprite.borderLeft = s.border[0];
                              sprite.borderTop = s.border[1];
                              sprite.borderRight = s.border[2];
                              sprite.borderBottom = s.border[3];
                          }
                          list.push_back(std::move(sprite));
                      }
                      return std::make_shared<const AtlasAsset>(
                          std::string(name), path, std::move(picture), std::move(list));
                  });
}

std::shared_ptr<const AudioClip> Assets::LoadSound(std::string_view name) {
    return Cached(State().sounds, AssetKind::Sound, name,
                  [name](const std::filesystem::path& path) -> std::shared_ptr<const AudioClip> {
                      std::string why;
                      std::optional<AudioClip> clip = ReadWavHeader(std::string(name), path, &why);
                      if (!clip) {
                          LogDamaged(AssetKind::Sound, name, path, why);
                          return nullptr;
                      }
                      return std::make_shared<const AudioClip>(std::move(*clip));
                  });
}

std::shared_ptr<const FontAsset> Assets::LoadFont(std::string_view name) {
    return Cached(State().fonts, AssetKind::Font, name,
                  [name](const std::filesystem::path& path) -> std::shared_ptr<const FontAsset> {
                      const std::optional<boost::json::value> json =
                          ParseJsonFile(AssetKind::Font, name, path);
                      if (!json) {
                          return nullptr;
                      }
                      FontRecord record;
                      ReadRecord(*json, record);
                      // Both ends are accepted, 100 and 1000. The family has no default to fall
                      // back on, so an empty one is refused.
                      if (record.family.empty() || record.weight < 100 || record.weight > 1000) {
                          LogDamaged(AssetKind::Font, name, path,
                                     "needs a family and a weight within 100..1000");
                          return nullptr;
                      }
                      return std::make_shared<const FontAsset>(FontAsset{
                          std::string(name), path, record.family, record.weight, record.italic});
                  });
}

std::shared_ptr<const TextAsset> Assets::LoadText(std::string_view name) {
    return Cached(State().texts, AssetKind::Text, name,
                  [name](const std::filesystem::path& path) -> std::shared_ptr<const TextAsset> {
                      std::optional<std::string> text = ReadWholeFile(path);
                      if (!text) {
                          LogDamaged(AssetKind::Text, name, path, "cannot be read");
                          return nullptr;
                      }
                      // The byte order mark is itself valid UTF-8 and would pass the check below,
                      // so unless it is cut here it becomes part of the text.
                      if (text->starts_with("\xEF\xBB\xBF")) {
                          text->erase(0, 3);
                      }
                      if (!Utf8::IsValid(*text)) {
                          LogDamaged(AssetKind::Text, name, path, "not UTF-8");
                          return nullptr;
                      }
                      return std::make_shared<const TextAsset>(
                          TextAsset{std::string(name), path, std::move(*text)});
                  });
}

namespace {

// Looks without loading: no file is touched, nothing is logged, and a name that is not cached
// gives null.
template <class T>
std::shared_ptr<const T> Peek(const Cache<T>& cache, std::string_view name) {
    const auto it = cache.find(name);
    return it != cache.end() ? it->second : nullptr;
}

}  // namespace

std::shared_ptr<const TextureAsset> assets_cached::Texture(std::string_view name) {
    return Peek(State().textures, name);
}

std::shared_ptr<const AtlasAsset> assets_cached::Atlas(std::string_view name) {
    return Peek(State().atlases, name);
}

// Goes over both caches, because atlases hold textures too; the seen list keeps a picture reached
// from both from counting twice.
std::size_t DecodedPictureBytes() {
    std::vector<const TextureAsset*> seen;
    std::size_t bytes = 0;
    auto count = [&](const TextureAsset* texture) {
        // PixelsDecoded is asked first because Surface would decode a picture just to measure it.
        // Both take DecodeLock, which is not recursive, so neither may be called with it held.
        if (texture == nullptr || std::find(seen.begin(), seen.end(), texture) != seen.end() ||
            !assets_cached::PixelsDecoded(*texture)) {
            return;
        }
        seen.push_back(texture);
        if (const std::shared_ptr<cairo_surface_t> surface = texture->Surface()) {
            bytes += static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                     static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
        }
    };
    for (const auto& [name, texture] : State().textures) {
        count(texture.get());
    }
    for (const auto& [name, atlas] : State().atlases) {
        count(atlas->Texture().get());
    }
    return bytes;
}

// Takes the lock because another thread may be decoding this texture or dropping its pixels at the
// same moment.
bool assets_cached::PixelsDecoded(const TextureAsset& texture) {
    std::lock_guard lock(DecodeLock());
    return texture.PixelsLoaded();
}

std::shared_ptr<const FontAsset> assets_cached::Font(std::string_view name) {
    return Peek(State().fonts, name);
}

// For a texture this tells only that its header was read, not that its pixels are decoded. A
// failed load leaves it false.
bool Assets::IsCached(AssetKind kind, std::string_view name) {
    const AssetState& state = State();
    switch (kind) {
        case AssetKind::Texture:
            return state.textures.contains(name);
        case AssetKind::Atlas:
            return state.atlases.contains(name);
        case AssetKind::Sound:
            return state.sounds.contains(name);
        case AssetKind::Font:
            return state.fonts.contains(name);
        case AssetKind::Text:
            return state.texts.contains(name);
    }
    return false;
}

size_t Assets::CachedCount() {
    return State().Count();
}

// The content root and the budget stay as set. Textures held by nothing else are destroyed here,
// which also takes their pixels off the budget's count.
void Assets::ClearCache() {
    State().Clear();
}

// SetContentRoot empties the caches as well, so no separate ClearCache is needed.
void Assets::Reset() {
    SetContentRoot(RUNWAY_CONTENT_DIR);
    SetDecodedPictureBudget(kDefaultDecodedPictureBudget);
}

}  // namespace engine
