#pragma once
// Assets by name: textures, sprite atlases, sounds, fonts and text resources, read from files
// under the content root, the stand-in for the original platform's built-in resources.
//
// Names. A name is a "/"-separated path below the content root without a file extension
// ("BG/bg_lobby", "Sound/bgm_lobby_bgm_01", "Data/FirstLanguage"); the kind supplies it:
//   texture   <name>.png
//   atlas     <name>.atlas.json       (format below)
//   sound     <name>.wav
//   font      <name>.font.json        (format below)
//   text      <name>.txt, else <name>.json (the first that exists)
// A name that already ends in an extension gets the kind's appended all the same, so "Prop/x.png"
// looks for "Prop/x.png.png" and misses, as the original loader did. Names can come from
// downloaded tables, so only plain relative paths are accepted: a name that is empty, starts
// with "/", holds a backslash or a NUL, or has an empty, "." or ".." component is refused.
//
// Results. Every loader returns a shared handle to an immutable asset, or null. A refused name,
// a missing file and a damaged file all load as nothing, never an exception; a miss writes one
// debug line, a refused name or a damaged file one warning. Found assets are cached by kind and
// name (a texture and a sound may share a name and stay different assets) for the whole run,
// until ClearCache or a change of content root; misses are not cached, so a file that appears
// later is found. Handles stay valid after the cache lets go of them.
//
// Atlas file: a JSON object listing sprites as rectangles over one texture, in pixels measured
// from the texture's top-left corner, y downward, as image editors show them:
//   { "texture": "UI/Atlas/Common",            optional; default: the atlas's own name
//     "sprites": [ { "name": "btn_close", "x": 0, "y": 0, "width": 16, "height": 16,
//                    "border": [4, 4, 4, 4] } ] }   border optional: left, top, right, bottom
// The atlas is damaged (loads as nothing) when the JSON does not read, its texture does not
// load, a sprite has no name or a name seen before, a rectangle is empty or leaves the
// texture, or the borders are negative or wider than the sprite.
//
// Font file: a font name resolves to a family installed on the system, for Pango:
//   { "family": "Noto Sans CJK KR", "weight": 500, "italic": false }
// `weight` (100..1000, default 400) and `italic` (default false) are optional; an empty family
// is damaged.
//
// Text resources are UTF-8; a leading byte-order mark is dropped and text that is not UTF-8 is
// damaged. Sounds are RIFF WAVE files, read as far as their header: the length comes from the
// data size and the byte rate, and a file cut short of its data is damaged. Textures are PNG
// files, read as far as their header at load (size, with the header's checksum verified); pixels
// decode through Cairo on first use.
//
// The content root defaults to the build's content folder. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;  // as cairo.h declares it

namespace engine {

class AudioClip;

enum class AssetKind { Texture, Atlas, Sound, Font, Text };

class TextureAsset {
public:
    // A texture read from a PNG file of the given size; the pixels load on first use.
    TextureAsset(std::string name, std::filesystem::path path, int width, int height);
    // A texture made at run time (a capture) from a Cairo image surface it shares; no file.
    TextureAsset(std::string name, std::shared_ptr<cairo_surface_t> surface);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    ~TextureAsset();
    TextureAsset(const TextureAsset&) = delete;
    TextureAsset& operator=(const TextureAsset&) = delete;

    // The decoded pixels as a Cairo image surface, loaded on the first call and kept while the
    // pictures decoded from files fit their budget (Assets::SetDecodedPictureBudget); past it,
    // the pixels of the picture drawn longest ago that nothing else holds are let go, and decode
    // again when next drawn. Null when the file no longer decodes to a picture of the header's
    // size; that is logged once and not tried again.
    std::shared_ptr<cairo_surface_t> Surface() const;
    bool PixelsLoaded() const { return surface_ != nullptr; }

private:
    friend class DecodedPictures;
    std::string name_;
    std::filesystem::path path_;
    int width_ = 0;
    int height_ = 0;
    mutable std::shared_ptr<cairo_surface_t> surface_;
    mutable bool decodeFailed_ = false;
    mutable std::uint64_t lastDrawn_ = 0;  // the decoded pictures' use count at its last Surface()
};

// One sprite of an atlas; see the atlas format above for the coordinates.
struct AtlasSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderTop = 0;
    int borderRight = 0;
    int borderBottom = 0;
};

class AtlasAsset {
public:
    AtlasAsset(std::string name, std::filesystem::path path,
               std::shared_ptr<const TextureAsset> texture, std::vector<AtlasSprite> sprites);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }
    const std::shared_ptr<const TextureAsset>& Texture() const { return texture_; }
    // In file order.
    const std::vector<AtlasSprite>& Sprites() const { return sprites_; }
    // Null when the atlas has no sprite of that name.
    const AtlasSprite* Find(std::string_view spriteName) const;

private:
    std::string name_;
    std::filesystem::path path_;
    std::shared_ptr<const TextureAsset> texture_;
    std::vector<AtlasSprite> sprites_;
};

struct FontAsset {
    std::string name;
    std::filesystem::path path;
    std::string family;
    int weight = 400;
    bool italic = false;
};

struct TextAsset {
    std::string name;
    std::filesystem::path path;
    std::string text;
};

class Assets {
public:
    // Makes `root` the folder names resolve under, and empties the cache: the same name may
    // mean another file now.
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path ContentRoot();

    // Whether a name passes the rules above; no file is looked at.
    static bool IsValidName(std::string_view name);
    // The file `name` of `kind` resolves to; empty when the name is refused or no file exists.
    static std::filesystem::path Resolve(AssetKind kind, std::string_view name);

    static std::shared_ptr<const TextureAsset> LoadTexture(std::string_view name);
    static std::shared_ptr<const AtlasAsset> LoadAtlas(std::string_view name);
    static std::shared_ptr<const AudioClip> LoadSound(std::string_view name);
    static std::shared_ptr<const FontAsset> LoadFont(std::string_view name);
    static std::shared_ptr<const TextAsset> LoadText(std::string_view name);

    // The bytes of pixels decoded from files the cache keeps at most (the default at start and
    // after Reset): a phone keeps the pictures of the pages on screen, not of every page shown.
    static constexpr std::size_t kDefaultDecodedPictureBudget = 8u * 1024u * 1024u;
    static void SetDecodedPictureBudget(std::size_t bytes);

    static bool IsCached(AssetKind kind, std::string_view name);
    static std::size_t CachedCount();
    static void ClearCache();
    // The build's content folder again, with an empty cache and the default picture budget.
    static void Reset();
};

}  // namespace engine
