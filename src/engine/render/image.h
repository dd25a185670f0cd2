#pragma once
// An RGBA picture in memory: what the renderer draws into, what a capture reads back, and what a
// PNG file holds.
//
// Rows run from the top of the picture down, as in PNG files and image editors (the widget tree's
// y axis points up; the renderer flips it). Pixels are read and written as 8-bit red, green, blue
// and a straight (not premultiplied) alpha. Inside, the picture is a Cairo image surface with
// premultiplied alpha, so a colour read back from a pixel that is not fully opaque can differ from
// the one written by a rounding step; opaque pixels read back exactly.
//
// An Image is a value: copies are deep, and an image stays valid as long as it lives. The empty
// image (0 × 0) is what every failure returns, with a log line.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;  // as cairo.h declares it

namespace engine {

class TextureAsset;

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    // The largest side Cairo can hold.
    static constexpr int kMaxSide = 32767;

    Image() = default;
    // Transparent black; empty (and logged) when a side is not in 1..kMaxSide.
    Image(int width, int height);
    // Takes a share of a Cairo image surface; a surface that is not a usable 32-bit ARGB image
    // gives the empty image.
    explicit Image(std::shared_ptr<cairo_surface_t> surface);

    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return surface_ == nullptr; }

    // Transparent black outside the picture.
    Rgba8 At(int x, int y) const;
    // Does nothing outside the picture.
    void Set(int x, int y, Rgba8 color);
    void Fill(Rgba8 color);

    // Pixels that differ from `background`, in the rectangle [x, x + width) × [y, y + height)
    // (clamped to the picture); the tests and the bench use it to tell a drawn area from a blank
    // one.
    int CountDifferent(Rgba8 background, int x, int y, int width, int height) const;
    int CountDifferent(Rgba8 background) const {
        return CountDifferent(background, 0, 0, width_, height_);
    }

    // A 64-bit FNV-1a hash of the size and the pixels: the same picture always gives the same
    // value, on any machine.
    uint64_t Hash() const;

    // How hard PNG out squeezes: Small for what is kept or sent, Fast for a screenshot (several
    // times quicker, a somewhat larger file). Both decode to the same pixels.
    enum class PngCompression { Small, Fast };
    // PNG out: false and a warning when the image is empty or the file cannot be written.
    bool WritePng(const std::filesystem::path& path) const;  // Small
    bool WritePng(const std::filesystem::path& path, PngCompression compression) const;
    // The PNG bytes; empty when the image is.
    std::string EncodePng() const;  // Small
    std::string EncodePng(PngCompression compression) const;
    // PNG in: the empty image and a warning when the file is missing or not a PNG.
    static Image ReadPng(const std::filesystem::path& path);
    static Image DecodePng(std::string_view bytes);

    // A texture a Texture widget can show, holding its own copy of the pixels; null when empty.
    std::shared_ptr<const TextureAsset> ToTexture(std::string name) const;

    // The surface itself, for the engine's drawing code; null when empty.
    const std::shared_ptr<cairo_surface_t>& Surface() const { return surface_; }

private:
    std::shared_ptr<cairo_surface_t> surface_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
