#include "engine/render/image.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/workers.h"

namespace engine {
namespace {

constexpr const char* kTag = "Image";

std::shared_ptr<cairo_surface_t> Own(cairo_surface_t* surface) {
    return std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy);
}

// A fresh ARGB surface, or null when Cairo cannot make one of that size.
std::shared_ptr<cairo_surface_t> NewSurface(int width, int height) {
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
        return nullptr;
    }
    auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return surface;
}

bool IsArgbImage(cairo_surface_t* surface) {
    return surface != nullptr && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 &&
           cairo_image_surface_get_width(surface) > 0 &&
           cairo_image_surface_get_height(surface) > 0;
}

// Decoded PNGs come as whatever format fits them best (opaque ones as RGB24, grey ones as A8):
// paint them onto an ARGB surface so every image reads the same way.
std::shared_ptr<cairo_surface_t> AsArgb(std::shared_ptr<cairo_surface_t> decoded) {
    if (IsArgbImage(decoded.get())) {
        return decoded;
    }
    cairo_surface_t* raw = decoded.get();
    if (raw == nullptr || cairo_surface_status(raw) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(raw) != CAIRO_SURFACE_TYPE_IMAGE) {
        return nullptr;
    }
    auto out = NewSurface(cairo_image_surface_get_width(raw), cairo_image_surface_get_height(raw));
    if (out == nullptr) {
        return nullptr;
    }
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_surface(cr, raw, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.get());
    return out;
}

uint32_t Premultiply(Rgba8 c) {
    auto mul = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
    return (static_cast<uint32_t>(c.a) << 24) | (mul(c.r) << 16) | (mul(c.g) << 8) | mul(c.b);
}

Rgba8 Unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) {
        return {};
    }
    auto un = [&](uint32_t v) {
        return static_cast<uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
    };
    return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<uint8_t>(a)};
}

// A shot's pixels, as the bands read them.
struct PngPicture {
    const unsigned char* data = nullptr;
    int width = 0;
    int stride = 0;
    int channels = 3;
    // Set by the first band to meet a pixel that is not opaque while the rows go out as RGB: the
    // others then stop too.
    std::atomic<bool>* clearSeen = nullptr;

    size_t RowBytes() const { return 1 + static_cast<size_t>(width) * channels; }
};

// One band of a shot's rows, filtered and deflated by itself into a piece of the one deflate
// stream: it starts afresh (no match reaches back into the band before) and, but for the last,
// ends on a full flush, so the pieces joined in order are a stream whose checksums the bands'
// own combine to.
struct PngBand {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    std::unique_ptr<unsigned char[]> packed;  // not zeroed: deflate writes every byte kept
    size_t packedSize = 0;
    uLong adler = 0;  // of the filtered rows
    uLong crc = 0;    // of the packed bytes
    bool deflated = false;
    bool opaque = true;  // as RGB: every pixel of its rows wholly opaque
    WorkerShare share;
};

// For RGB, false when a pixel of the rows is not wholly opaque (its row is then not what the
// picture needs, which must go out as RGBA).
bool FilterRows(const PngPicture& picture, int firstRow, int rows, unsigned char* out) {
    const size_t rowBytes = picture.RowBytes();
    uint32_t all = 0xFFFFFFFFu;
    for (int y = firstRow; y < firstRow + rows; ++y) {
        const unsigned char* line = picture.data + static_cast<ptrdiff_t>(y) * picture.stride;
        unsigned char* row = out + static_cast<ptrdiff_t>(y - firstRow) * rowBytes;
        row[0] = 1;  // the filter "Sub": each byte less the same channel of the pixel to its left
        unsigned char* at = row + 1;
        if (picture.channels == 3) {
            uint32_t left = 0;
            for (int x = 0; x < picture.width; ++x, at += 3) {
                uint32_t p = 0;
                std::memcpy(&p, line + static_cast<ptrdiff_t>(x) * 4, 4);
                at[0] = static_cast<unsigned char>((p >> 16) - (left >> 16));
                at[1] = static_cast<unsigned char>((p >> 8) - (left >> 8));
                at[2] = static_cast<unsigned char>(p - left);
                all &= p;
                left = p;
            }
            continue;
        }
        unsigned char left[4] = {0, 0, 0, 0};
        for (int x = 0; x < picture.width; ++x, at += 4) {
            uint32_t p = 0;
            std::memcpy(&p, line + static_cast<ptrdiff_t>(x) * 4, 4);
            const Rgba8 straight = Unpremultiply(p);
            const unsigned char c[4] = {straight.r, straight.g, straight.b, straight.a};
            for (int i = 0; i < 4; ++i) {
                at[i] = static_cast<unsigned char>(c[i] - left[i]);
                left[i] = c[i];
            }
        }
    }
    return (all & 0xFF000000u) == 0xFF000000u;
}

// Rows are filtered a few at a time into a small piece that deflate reads before the next:
// a whole band's rows at once were a fresh block of their own for every band of every shot,
// each of its pages faulted in and cleared by the kernel, which cost more than the filtering.
// Deflate's output does not depend on how its input is cut up, so the bytes are the same.
constexpr size_t kFilterPieceBytes = 64 * 1024;

void DeflateBand(const PngPicture& picture, PngBand& band) {
    const size_t rowBytes = picture.RowBytes();
    const size_t size = rowBytes * static_cast<size_t>(band.rows);
    const int pieceRows =
        std::clamp(static_cast<int>(kFilterPieceBytes / rowBytes), 1, std::max(1, band.rows));
    const std::unique_ptr<unsigned char[]> rows(
        new unsigned char[rowBytes * static_cast<size_t>(pieceRows)]);

    // A raw stream: the one header and checksum of the whole are written around the pieces.
    z_stream zip{};
    if (deflateInit2(&zip, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) {
        return;
    }
    // Room for the flush's empty block too.
    const size_t room = deflateBound(&zip, static_cast<uLong>(size)) + 64;
    band.packed.reset(new unsigned char[room]);
    zip.next_out = band.packed.get();
    zip.avail_out = static_cast<uInt>(room);
    uLong adler = adler32_z(0, nullptr, 0);
    int status = Z_OK;
    for (int done = 0; done < band.rows && status == Z_OK;) {
        const int count = std::min(pieceRows, band.rows - done);
        const bool opaque = FilterRows(picture, band.firstRow + done, count, rows.get());
        if (picture.channels == 3 &&
            (!opaque || picture.clearSeen->load(std::memory_order_relaxed))) {
            band.opaque = false;  // the whole picture goes out as RGBA instead
            picture.clearSeen->store(true, std::memory_order_relaxed);
            deflateEnd(&zip);
            return;
        }
        const size_t bytes = rowBytes * static_cast<size_t>(count);
        adler = adler32_z(adler, rows.get(), bytes);
        done += count;
        zip.next_in = rows.get();
        zip.avail_in = static_cast<uInt>(bytes);
        const int flush = done < band.rows ? Z_NO_FLUSH : (band.last ? Z_FINISH : Z_FULL_FLUSH);
        status = deflate(&zip, flush);
        if (zip.avail_in != 0 && status == Z_OK) {
            status = Z_BUF_ERROR;  // the room deflateBound gave ran out
        }
    }
    band.adler = adler;
    band.packedSize = room - zip.avail_out;
    deflateEnd(&zip);
    band.deflated = band.last ? status == Z_STREAM_END
                              : status == Z_OK && zip.avail_in == 0 && zip.avail_out != 0;
    if (band.deflated) {
        band.crc = crc32_z(0, band.packed.get(), band.packedSize);
    }
}

void AppendBigEndian(std::string& out, uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A PNG chunk: length, type, data and the CRC of type and data.
void AppendChunk(std::string& out, const char type[4], const unsigned char* data, size_t size) {
    AppendBigEndian(out, static_cast<uint32_t>(size));
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32_z(crc, data, size);
    AppendBigEndian(out, static_cast<uint32_t>(crc));
}

// A band is at least this many bytes of rows: below it, handing it to a worker costs more than
// it saves.
constexpr size_t kBandBytes = 256 * 1024;

void AppendHeader(std::string& out, int width, int height, bool opaque) {
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    const unsigned char header[13] = {static_cast<unsigned char>(w >> 24),
                                      static_cast<unsigned char>(w >> 16),
                                      static_cast<unsigned char>(w >> 8),
                                      static_cast<unsigned char>(w),
                                      static_cast<unsigned char>(h >> 24),
                                      static_cast<unsigned char>(h >> 16),
                                      static_cast<unsigned char>(h >> 8),
                                      static_cast<unsigned char>(h),
                                      8,  // bits per channel
                                      static_cast<unsigned char>(opaque ? 2 : 6),  // RGB or RGBA
                                      0,
                                      0,
                                      0};  // deflate, adaptive filters, no interlace
    AppendChunk(out, "IHDR", header, sizeof(header));
}

// One IDAT: the zlib header (deflate, 32 KB window, quickest level), the bands' pieces in order,
// and the Adler-32 of all the rows.
void AppendImageData(std::string& out, const std::vector<PngBand>& bands, size_t rowBytes,
                     size_t packedSize) {
    static constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};
    AppendBigEndian(out, static_cast<uint32_t>(2 + packedSize + 4));
    out.append("IDAT", 4);
    out.append(reinterpret_cast<const char*>(kZlibHeader), 2);
    uLong crc = crc32(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4), kZlibHeader, 2);
    uLong adler = adler32_z(0, nullptr, 0);
    for (const PngBand& band : bands) {
        out.append(reinterpret_cast<const char*>(band.packed.get()), band.packedSize);
        crc = crc32_combine(crc, band.crc, static_cast<z_off_t>(band.packedSize));
        adler = adler32_combine(adler, band.adler,
                                static_cast<z_off_t>(rowBytes * static_cast<size_t>(band.rows)));
    }
    const unsigned char trailer[4] = {
        static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
        static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)};
    out.append(reinterpret_cast<const char*>(trailer), 4);
    crc = crc32(crc, trailer, 4);
    AppendBigEndian(out, static_cast<uint32_t>(crc));
}

// The picture as PNG for a shot: every row filtered by its left neighbour (flat UI colours become
// runs of zeros) as the pixels are converted, in the same pass, and deflated at zlib's quickest
// level matching runs only, in bands of rows on the workers beside this thread (the encoding is
// otherwise as long as the drawing). Pixels go out as Cairo's own writer sends them: RGB when the
// picture is wholly opaque, else straight RGBA, so both writers decode to the same picture.
// False when zlib fails.
bool EncodePngFast(cairo_surface_t* surface, std::string& out) {
    PngPicture picture;
    picture.width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    picture.stride = cairo_image_surface_get_stride(surface);
    picture.data = cairo_image_surface_get_data(surface);
    // A shot is opaque but for a capture's clear pixels: its rows go out as RGB, and a band that
    // meets a pixel that is not opaque has every band done again as RGBA. Looking first would
    // read the whole picture once more on this thread alone.
    std::shared_ptr<std::vector<PngBand>> bands;
    const auto clearSeen = std::make_shared<std::atomic<bool>>(false);
    picture.clearSeen = clearSeen.get();
    for (const int channels : {3, 4}) {
        picture.channels = channels;
        const size_t count = std::clamp<size_t>(
            picture.RowBytes() * static_cast<size_t>(height) / kBandBytes, 1,
            std::min<size_t>(2 * (Workers::ThreadCount() + 1), static_cast<size_t>(height)));
        bands = std::make_shared<std::vector<PngBand>>(count);
        for (size_t i = 0; i < count; ++i) {
            PngBand& band = (*bands)[i];
            band.firstRow = static_cast<int>(static_cast<size_t>(height) * i / count);
            band.rows =
                static_cast<int>(static_cast<size_t>(height) * (i + 1) / count) - band.firstRow;
            band.last = i + 1 == count;
        }
        // The workers read the pixels only while this thread waits for their bands.
        std::vector<std::function<void()>> jobs;
        for (size_t i = 1; i < count; ++i) {
            jobs.emplace_back([bands, i, picture, clearSeen] {
                PngBand& band = (*bands)[i];
                band.share.DoOnWorker([&band, &picture] { DeflateBand(picture, band); });
            });
        }
        Workers::RunNext(std::move(jobs));
        bool opaque = true;
        for (PngBand& band : *bands) {
            band.share.DoOrAwait([&band, &picture] { DeflateBand(picture, band); });
            opaque = opaque && band.opaque;
        }
        if (opaque) {
            break;
        }
    }
    size_t packedSize = 0;
    for (const PngBand& band : *bands) {
        if (!band.deflated) {
            return false;
        }
        packedSize += band.packedSize;
    }

    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(out.size() + sizeof(kSignature) + 25 + 12 + 2 + packedSize + 4 + 12);
    out.append(reinterpret_cast<const char*>(kSignature), sizeof(kSignature));
    AppendHeader(out, picture.width, height, picture.channels == 3);
    AppendImageData(out, *bands, picture.RowBytes(), packedSize);
    static constexpr unsigned char kNoData[1] = {0};
    AppendChunk(out, "IEND", kNoData, 0);
    return true;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct ByteReader {
    std::string_view bytes;
    size_t at = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->bytes.size() - reader->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Image::Image(int width, int height) : surface_(NewSurface(width, height)) {
    if (surface_ == nullptr) {
        Log::Warning(kTag, "cannot make a picture of " + std::to_string(width) + " x " +
                               std::to_string(height));
        return;
    }
    width_ = width;
    height_ = height;
}

Image::Image(std::shared_ptr<cairo_surface_t> surface) {
    if (!IsArgbImage(surface.get())) {
        Log::Warning(kTag, "not a 32-bit picture");
        return;
    }
    surface_ = std::move(surface);
    width_ = cairo_image_surface_get_width(surface_.get());
    height_ = cairo_image_surface_get_height(surface_.get());
}

Image::Image(const Image& other) {
    *this = other;
}

Image& Image::operator=(const Image& other) {
    if (this == &other) {
        return *this;
    }
    surface_.reset();
    width_ = 0;
    height_ = 0;
    if (other.surface_ == nullptr) {
        return *this;
    }
    auto copy = NewSurface(other.width_, other.height_);
    if (copy == nullptr) {
        Log::Warning(kTag, "out of memory copying a picture");
        return *this;
    }
    cairo_surface_flush(other.surface_.get());
    const int stride = cairo_image_surface_get_stride(copy.get());
    const int otherStride = cairo_image_surface_get_stride(other.surface_.get());
    const unsigned char* from = cairo_image_surface_get_data(other.surface_.get());
    unsigned char* to = cairo_image_surface_get_data(copy.get());
    for (int y = 0; y < other.height_; ++y) {
        std::memcpy(to + static_cast<ptrdiff_t>(y) * stride,
                    from + static_cast<ptrdiff_t>(y) * otherStride,
                    static_cast<size_t>(other.width_) * 4);
    }
    cairo_surface_mark_dirty(copy.get());
    surface_ = std::move(copy);
    width_ = other.width_;
    height_ = other.height_;
    return *this;
}

Rgba8 Image::At(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    cairo_surface_flush(surface_.get());
    const unsigned char* row =
        cairo_image_surface_get_data(surface_.get()) +
        static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
    return Unpremultiply(pixel);
}

void Image::Set(int x, int y, Rgba8 color) {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    cairo_surface_flush(surface_.get());
    unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                         static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
    const uint32_t pixel = Premultiply(color);
    std::memcpy(row + static_cast<ptrdiff_t>(x) * 4, &pixel, 4);
    cairo_surface_mark_dirty(surface_.get());
}

void Image::Fill(Rgba8 color) {
    if (surface_ == nullptr) {
        return;
    }
    cairo_t* cr = cairo_create(surface_.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_.get());
}

int Image::CountDifferent(Rgba8 background, int x, int y, int width, int height) const {
    if (surface_ == nullptr) {
        return 0;
    }
    const int x0 = std::clamp(x, 0, width_);
    const int y0 = std::clamp(y, 0, height_);
    const int x1 = std::clamp(x + std::max(0, width), 0, width_);
    const int y1 = std::clamp(y + std::max(0, height), 0, height_);
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const uint32_t expected = Premultiply(background);
    int count = 0;
    for (int row = y0; row < y1; ++row) {
        const unsigned char* line = data + static_cast<ptrdiff_t>(row) * stride;
        for (int col = x0; col < x1; ++col) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, line + static_cast<ptrdiff_t>(col) * 4, 4);
            count += pixel != expected ? 1 : 0;
        }
    }
    return count;
}

uint64_t Image::Hash() const {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (word >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    mix(static_cast<uint32_t>(width_));
    mix(static_cast<uint32_t>(height_));
    if (surface_ == nullptr) {
        return hash;
    }
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y) * stride + x * 4, 4);
            mix(pixel);
        }
    }
    return hash;
}

bool Image::WritePng(const std::filesystem::path& path) const {
    return WritePng(path, PngCompression::Small);
}

std::string Image::EncodePng() const {
    return EncodePng(PngCompression::Small);
}

bool Image::WritePng(const std::filesystem::path& path, PngCompression compression) const {
    if (surface_ == nullptr) {
        Log::Warning(kTag, "no picture to write to " + path.string());
        return false;
    }
    cairo_surface_flush(surface_.get());
    if (compression == PngCompression::Fast) {
        const std::string bytes = EncodePng(compression);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (bytes.empty() || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
            !file.flush()) {
            Log::Warning(kTag, "cannot write " + path.string());
            return false;
        }
        return true;
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Warning(kTag, "cannot write " + path.string() + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

std::string Image::EncodePng(PngCompression compression) const {
    std::string bytes;
    if (surface_ == nullptr) {
        return bytes;
    }
    cairo_surface_flush(surface_.get());
    const bool encoded =
        compression == PngCompression::Fast
            ? EncodePngFast(surface_.get(), bytes)
            : cairo_surface_write_to_png_stream(surface_.get(), AppendBytes, &bytes) ==
                  CAIRO_STATUS_SUCCESS;
    if (!encoded) {
        Log::Warning(kTag, "cannot encode a picture as PNG");
        bytes.clear();
    }
    return bytes;
}

Image Image::ReadPng(const std::filesystem::path& path) {
    auto decoded = Own(cairo_image_surface_create_from_png(path.c_str()));
    auto argb = AsArgb(decoded);
    if (argb == nullptr) {
        Log::Warning(kTag, "cannot read a PNG picture from " + path.string() + ": " +
                               cairo_status_to_string(cairo_surface_status(decoded.get())));
        return {};
    }
    return Image(std::move(argb));
}

Image Image::DecodePng(std::string_view bytes) {
    ByteReader reader{bytes};
    auto decoded = Own(cairo_image_surface_create_from_png_stream(ReadBytes, &reader));
    auto argb = AsArgb(decoded);
    if (argb == nullptr) {
        Log::Warning(kTag, std::string("cannot decode PNG bytes: ") +
                               cairo_status_to_string(cairo_surface_status(decoded.get())));
        return {};
    }
    return Image(std::move(argb));
}

std::shared_ptr<const TextureAsset> Image::ToTexture(std::string name) const {
    if (surface_ == nullptr) {
        return nullptr;
    }
    Image copy(*this);
    return std::make_shared<const TextureAsset>(std::move(name), copy.surface_);
}

}  // namespace engine
