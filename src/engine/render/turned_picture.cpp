#include "engine/render/turned_picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/workers.h"

namespace engine {

// A queued picture with what its rows need worked out once: the surfaces' pixels, the edges'
// slopes, and the device rows and columns it can touch.
struct TurnedPictureBatch::Queued {
    TurnedPicture picture;
    const unsigned char* source = nullptr;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int sourceStride = 0;
    uint32_t alphaFill = 0;  // 0xFF000000 for RGB24, whose alpha byte is unused: full
    unsigned char* target = nullptr;
    int targetStride = 0;
    int offsetX = 0;  // device pixel + offset = target pixel
    int offsetY = 0;
    // Along the gradient of the source's x (and of its y), device pixels per source pixel, and
    // the unit gradient's components by size: how a pixel square straddles an edge of that axis.
    double unitsX = 0.0, bigX = 1.0, smallX = 0.0;
    double unitsY = 0.0, bigY = 1.0, smallY = 0.0;
    // The device pixels that can be touched: [left, right) × [top, bottom).
    int left = 0, right = 0, top = 0, bottom = 0;
    // Source x and y beyond which a sample point reads clear pixels alone (the kept bounds of
    // the picture's shown part, a pixel and a half out); unbounded when none are kept.
    double shownX0 = -1e18, shownX1 = 1e18, shownY0 = -1e18, shownY1 = 1e18;
    bool bounded = false;  // any of them kept (the unbounded narrow nothing)
    // What every row's edges take alike: each edge's distance inside per device pixel along the
    // row, the edges' half widths across a pixel, and the clip's whole columns.
    double edgeSteps[4] = {};
    double halfX = 0.5, halfY = 0.5;
    int clipLeft = 0, clipRight = 0;
    // Source x and y between which a sample point's four pixels all lie in the picture's opaque
    // core (a rectangle of it where every pixel is opaque), so that drawn at full cover it hides
    // what is under it; empty (x0 not below x1) when the picture has none or is drawn see-through.
    double coreX0 = 0.0, coreX1 = 0.0, coreY0 = 0.0, coreY1 = 0.0;
    uint32_t alpha8 = 255;
};

namespace {

// Below this many touched pixels a batch is drawn on the calling thread: waking the workers
// costs more than they save.
constexpr double kBandPixels = 96.0 * 1024.0;
// Rows per band at the least, so a band's set-up stays small beside its work.
constexpr int kBandRows = 16;

// The four source pixels about a sample point and the point's place between them (8-bit
// fractions, from 7-bit ones as pixman takes them).
struct Quad {
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
    uint32_t across, down;
};

// The source about a point given in 16.16 fixed point, already less half a pixel; the picture's
// edge pixels extend beyond it.
inline Quad Fetch(const TurnedPictureBatch::Queued& q, int64_t fx, int64_t fy) {
    const int x0 = static_cast<int>(fx >> 16);
    const int y0 = static_cast<int>(fy >> 16);
    const int maxX = q.sourceWidth - 1;
    const int maxY = q.sourceHeight - 1;
    const int xa = std::clamp(x0, 0, maxX);
    const int xb = std::clamp(x0 + 1, 0, maxX);
    const unsigned char* above =
        q.source + static_cast<ptrdiff_t>(std::clamp(y0, 0, maxY)) * q.sourceStride;
    const unsigned char* below =
        q.source + static_cast<ptrdiff_t>(std::clamp(y0 + 1, 0, maxY)) * q.sourceStride;
    Quad quad;
    std::memcpy(&quad.topLeft, above + 4 * xa, 4);
    std::memcpy(&quad.topRight, above + 4 * xb, 4);
    std::memcpy(&quad.bottomLeft, below + 4 * xa, 4);
    std::memcpy(&quad.bottomRight, below + 4 * xb, 4);
    quad.topLeft |= q.alphaFill;
    quad.topRight |= q.alphaFill;
    quad.bottomLeft |= q.alphaFill;
    quad.bottomRight |= q.alphaFill;
    quad.across = static_cast<uint32_t>((static_cast<uint64_t>(fx) >> 9) & 0x7F) << 1;
    quad.down = static_cast<uint32_t>((static_cast<uint64_t>(fy) >> 9) & 0x7F) << 1;
    return quad;
}

inline bool Clear(const Quad& quad) {
    return (quad.topLeft | quad.topRight | quad.bottomLeft | quad.bottomRight) == 0;
}

#if defined(__SSE2__)

// The sample (down the columns, then across), times `cover` / 255, over `under`: each channel in
// a 16-bit lane, where a channel times a weight of up to 256 never overflows. `above` and `below`
// are the pixel pairs (left in the low half) of the rows about the sample point, as they lie in
// memory.
inline uint32_t SampleOver(uint64_t above, uint64_t below, uint32_t across8, uint32_t down8,
                           uint32_t cover, uint32_t under) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<int64_t>(above)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<int64_t>(below)), zero);
    const auto down = static_cast<int16_t>(down8);
    const auto up = static_cast<int16_t>(256 - down8);
    __m128i column = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(up)),
                                   _mm_mullo_epi16(bottom, _mm_set1_epi16(down)));
    column = _mm_srli_epi16(column, 8);
    const auto right = static_cast<int16_t>(across8);
    const auto left = static_cast<int16_t>(256 - across8);
    __m128i across =
        _mm_mullo_epi16(column, _mm_set_epi16(right, right, right, right, left, left, left, left));
    across = _mm_add_epi16(across, _mm_srli_si128(across, 8));
    __m128i s = _mm_srli_epi16(across, 8);
    const __m128i half = _mm_set1_epi16(128);
    if (cover != 255u) {
        // x · cover / 255, rounded.
        __m128i t =
            _mm_add_epi16(_mm_mullo_epi16(s, _mm_set1_epi16(static_cast<int16_t>(cover))), half);
        s = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(under)), zero);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(s, 0xFF));
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, rest), half);
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(s, t), zero)));
}

#else

// The same steps, a channel at a time.
inline uint32_t SampleOver(uint64_t above, uint64_t below, uint32_t across8, uint32_t down8,
                           uint32_t cover, uint32_t under) {
    const Quad quad{static_cast<uint32_t>(above), static_cast<uint32_t>(above >> 32),
                    static_cast<uint32_t>(below), static_cast<uint32_t>(below >> 32), across8,
                    down8};
    const auto channel = [](uint32_t p, int shift) { return (p >> shift) & 0xFFu; };
    const auto times = [](uint32_t x, uint32_t a) {
        const uint32_t t = x * a + 128u;
        return (t + (t >> 8)) >> 8;
    };
    uint32_t s[4];
    for (int i = 0; i < 4; ++i) {
        const int shift = 8 * i;
        const uint32_t left = (channel(quad.topLeft, shift) * (256 - quad.down) +
                               channel(quad.bottomLeft, shift) * quad.down) >>
                              8;
        const uint32_t right = (channel(quad.topRight, shift) * (256 - quad.down) +
                                channel(quad.bottomRight, shift) * quad.down) >>
                               8;
        s[i] = (left * (256 - quad.across) + right * quad.across) >> 8;
        if (cover != 255u) {
            s[i] = times(s[i], cover);
        }
    }
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        out |= std::min(255u, s[i] + times(channel(under, 8 * i), 255u - s[3])) << (8 * i);
    }
    return out;
}

#endif

inline uint32_t SampleOver(const Quad& quad, uint32_t cover, uint32_t under) {
    return SampleOver(uint64_t{quad.topRight} << 32 | quad.topLeft,
                      uint64_t{quad.bottomRight} << 32 | quad.bottomLeft, quad.across, quad.down,
                      cover, under);
}

// Narrows [lo, hi) to the steps k with 0 <= at + step·k <= most (all in 16.16 fixed point): where
// a sample's pixel and the one after it both lie inside the picture along one axis. What is left
// may be empty with lo past hi.
void Inside(int64_t at, int64_t step, int64_t most, int64_t& lo, int64_t& hi) {
    const auto floorDiv = [](int64_t a, int64_t b) {  // b > 0
        return a >= 0 ? a / b : -((-a + b - 1) / b);
    };
    const auto ceilDiv = [&](int64_t a, int64_t b) { return -floorDiv(-a, b); };
    if (most < 0) {
        hi = lo;
    } else if (step == 0) {
        if (at < 0 || at > most) {
            hi = lo;
        }
    } else if (step > 0) {
        lo = std::max(lo, ceilDiv(-at, step));
        hi = std::min(hi, floorDiv(most - at, step) + 1);
    } else {
        lo = std::max(lo, ceilDiv(at - most, -step));
        hi = std::min(hi, floorDiv(at, -step) + 1);
    }
}

// The share of a pixel on the inner side of an edge its centre lies `d` pixels inside of (the
// edge seen through the pixel's square), for an edge whose unit normal's components are `big`
// and `small` in size.
inline double EdgeCover(double d, double big, double small) {
    const double half = 0.5 * (big + small);
    if (d <= -half) {
        return 0.0;
    }
    if (d >= half) {
        return 1.0;
    }
    const double e = d + half;
    if (small < 1e-6) {
        return e / big;
    }
    if (e < small) {
        return e * e / (2.0 * big * small);
    }
    if (e > big) {
        const double rest = 2.0 * half - e;
        return 1.0 - rest * rest / (2.0 * big * small);
    }
    return (e - 0.5 * small) / big;
}

// To the nearest whole number, halves away from zero, inline (the library's call is a tenth of the
// fringe's cost). For values well inside 64 bits, as pixel coordinates in 16.16 are.
inline int64_t Nearest(double v) {
    return static_cast<int64_t>(v < 0.0 ? v - 0.5 : v + 0.5);
}

// How much of [at, at + 1) lies in [from, to).
inline double Overlap(double at, double from, double to) {
    return std::clamp(std::min(at + 1.0, to) - std::max(at, from), 0.0, 1.0);
}

// The whole pixels x (centres at x + 0.5) with a + b·x >= t, narrowing [lo, hi).
void Narrow(double a, double b, double t, int& lo, int& hi) {
    constexpr double kFar = 1e9;
    if (b == 0.0) {
        if (a < t) {
            hi = lo;
        }
        return;
    }
    const double at = std::clamp((t - a) / b, -kFar, kFar);
    // Whole numbers up or down inline (the library's calls are much of a row's set-up): well
    // inside an int, truncating and stepping once is exact.
    const int whole = static_cast<int>(at);
    if (b > 0.0) {
        lo = std::max(lo, whole + (static_cast<double>(whole) < at ? 1 : 0));
    } else {
        hi = std::min(hi, whole - (static_cast<double>(whole) > at ? 1 : 0) + 1);
    }
}

// One device row of a picture worked out: the pixels its rectangle and the clip touch,
// [lo, hi); those wholly inside both, [fullLo, fullHi), which the quick loop draws; those whose
// samples can reach its shown part, [shownLo, shownHi); and those it paints over whatever lies
// beneath, [coreLo, coreHi).
struct RowPlan {
    const TurnedPictureBatch::Queued* q = nullptr;
    int y = 0;
    // The source point of pixel x's centre: (sx + m.xx·x, sy + m.yx·x).
    double sx = 0.0, sy = 0.0;
    double edges[4][2] = {};    // each edge's distance inside, in device pixels, as a + b·x
    double rowCover = 0.0;
    int lo = 0, hi = 0, fullLo = 0, fullHi = 0, shownLo = 0, shownHi = 0, coreLo = 0, coreHi = 0;
};

// False when the row draws nothing.
bool PlanRow(const TurnedPictureBatch::Queued& q, int y, RowPlan& plan) {
    const TurnedPicture& p = q.picture;
    const PixelMap& m = p.toSource;
    const double cy = y + 0.5;
    const double sx = m.xx * 0.5 + m.xy * cy + m.x0;
    const double sy = m.yx * 0.5 + m.yy * cy + m.y0;
    plan.q = &q;
    plan.y = y;
    plan.sx = sx;
    plan.sy = sy;
    const double edges[4][2] = {{(sx - p.from.x) / q.unitsX, q.edgeSteps[0]},
                                {(p.from.Right() - sx) / q.unitsX, q.edgeSteps[1]},
                                {(sy - p.from.y) / q.unitsY, q.edgeSteps[2]},
                                {(p.from.Bottom() - sy) / q.unitsY, q.edgeSteps[3]}};
    std::memcpy(plan.edges, edges, sizeof edges);
    int lo = q.left;
    int hi = q.right;
    int fullLo = std::max(lo, q.clipLeft);
    int fullHi = std::min(hi, q.clipRight);
    for (int i = 0; i < 4; ++i) {
        const double half = i < 2 ? q.halfX : q.halfY;
        Narrow(edges[i][0], edges[i][1], -half, lo, hi);
        Narrow(edges[i][0], edges[i][1], half, fullLo, fullHi);
    }
    if (lo >= hi) {
        return false;
    }
    // Past the picture's kept bounds every sample is clear, and draws nothing: only the pixels of
    // [shownLo, shownHi) are drawn. The quick loop's sample points still step from where they
    // step without the bounds, so that each pixel drawn is the same to the last bit.
    int shownLo = lo;
    int shownHi = hi;
    if (q.bounded) {
        Narrow(sx, m.xx, q.shownX0, shownLo, shownHi);
        Narrow(-sx, -m.xx, -q.shownX1, shownLo, shownHi);
        Narrow(sy, m.yx, q.shownY0, shownLo, shownHi);
        Narrow(-sy, -m.yx, -q.shownY1, shownLo, shownHi);
    }
    if (shownLo >= shownHi) {
        return false;
    }
    const double rowCover = Overlap(y, p.clip.y, p.clip.Bottom());
    if (rowCover < 1.0) {
        fullHi = fullLo;
    }
    fullLo = std::clamp(fullLo, lo, hi);
    fullHi = std::clamp(fullHi, fullLo, hi);
    // The pixels drawn at full cover whose four source pixels all lie in the opaque core: each is
    // written whole, whatever was under it.
    int coreLo = std::max(fullLo, shownLo);
    int coreHi = std::min(fullHi, shownHi);
    if (q.coreX0 < q.coreX1) {
        Narrow(sx, m.xx, q.coreX0, coreLo, coreHi);
        Narrow(-sx, -m.xx, -q.coreX1, coreLo, coreHi);
        Narrow(sy, m.yx, q.coreY0, coreLo, coreHi);
        Narrow(-sy, -m.yx, -q.coreY1, coreLo, coreHi);
    } else {
        coreHi = coreLo;
    }
    plan.rowCover = rowCover;
    plan.lo = lo;
    plan.hi = hi;
    plan.fullLo = fullLo;
    plan.fullHi = fullHi;
    plan.shownLo = shownLo;
    plan.shownHi = shownHi;
    plan.coreLo = coreLo;
    plan.coreHi = std::max(coreLo, coreHi);
    return true;
}

// The pixels of [from, to) that a planned row draws, the fringe weighed by its cover. Each is
// drawn as it is when the whole row is: the quick loop's sample points step from the row's first
// full pixel however the row is cut.
void DrawSpan(const RowPlan& plan, int from, int to) {
    const TurnedPictureBatch::Queued& q = *plan.q;
    const TurnedPicture& p = q.picture;
    const PixelMap& m = p.toSource;
    const int y = plan.y;
    const double sx = plan.sx;
    const double sy = plan.sy;
    const auto& edges = plan.edges;
    const double rowCover = plan.rowCover;
    const int lo = plan.lo, hi = plan.hi, fullLo = plan.fullLo, fullHi = plan.fullHi;
    const int shownLo = plan.shownLo, shownHi = plan.shownHi;
    auto* line = reinterpret_cast<uint32_t*>(
        q.target + static_cast<ptrdiff_t>(y + q.offsetY) * q.targetStride + 4 * q.offsetX);
    constexpr double kOne = 65536.0;
    const auto stepX = Nearest(m.xx * kOne);
    const auto stepY = Nearest(m.yx * kOne);
    const auto blend = [&](int x, uint32_t cover, int64_t fx, int64_t fy) {
        const Quad quad = Fetch(q, fx, fy);
        if (cover == 255u &&
            (quad.topLeft & quad.topRight & quad.bottomLeft & quad.bottomRight) >= 0xFF000000u &&
            quad.topLeft == quad.topRight && quad.topLeft == quad.bottomLeft &&
            quad.topLeft == quad.bottomRight) {
            line[x] = quad.topLeft;  // opaque and flat: the sample is the pixel
        } else if (cover != 0u && !Clear(quad)) {
            line[x] = SampleOver(quad, cover, line[x]);
        }
    };
    const auto edge = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            const double cu =
                std::clamp(EdgeCover(edges[0][0] + edges[0][1] * x, q.bigX, q.smallX) +
                               EdgeCover(edges[1][0] + edges[1][1] * x, q.bigX, q.smallX) - 1.0,
                           0.0, 1.0);
            const double cv =
                std::clamp(EdgeCover(edges[2][0] + edges[2][1] * x, q.bigY, q.smallY) +
                               EdgeCover(edges[3][0] + edges[3][1] * x, q.bigY, q.smallY) - 1.0,
                           0.0, 1.0);
            const double cover =
                cu * cv * rowCover * Overlap(x, p.clip.x, p.clip.Right()) * p.alpha;
            const auto fx = Nearest((sx + m.xx * x - 0.5) * kOne);
            const auto fy = Nearest((sy + m.yx * x - 0.5) * kOne);
            blend(x, static_cast<uint32_t>(cover * 255.0 + 0.5), fx, fy);
        }
    };
    edge(std::max({lo, shownLo, from}), std::min({fullLo, shownHi, to}));
    const int quickLo = std::max({fullLo, shownLo, from});
    const int quickHi = std::min({fullHi, shownHi, to});
    int64_t fx = Nearest((sx + m.xx * fullLo - 0.5) * kOne) + stepX * (quickLo - fullLo);
    int64_t fy = Nearest((sy + m.yx * fullLo - 0.5) * kOne) + stepY * (quickLo - fullLo);
    // Most of a row samples inside the picture, where the four pixels about a point are two
    // pairs side by side in memory and need no clamping to the picture's edges: those steps go
    // by the inner loop, the rest as the fringe's do.
    int64_t innerLo = 0;
    int64_t innerHi = std::max(0, quickHi - quickLo);
    Inside(fx, stepX, (int64_t{q.sourceWidth - 1} << 16) - 1, innerLo, innerHi);
    Inside(fy, stepY, (int64_t{q.sourceHeight - 1} << 16) - 1, innerLo, innerHi);
    if (innerLo >= innerHi) {
        innerLo = innerHi = 0;  // none: the whole row goes the fringe's way
    }
    const int innerFrom = quickLo + static_cast<int>(innerLo);
    const int innerTo = quickLo + static_cast<int>(innerHi);
    int x = quickLo;
    for (; x < innerFrom; ++x, fx += stepX, fy += stepY) {
        blend(x, q.alpha8, fx, fy);
    }
    const uint64_t fill = uint64_t{q.alphaFill} << 32 | q.alphaFill;
    const uint32_t cover = q.alpha8;
    const ptrdiff_t stride = q.sourceStride;
    for (; x < innerTo; ++x, fx += stepX, fy += stepY) {
        const unsigned char* at = q.source + static_cast<ptrdiff_t>(fy >> 16) * stride +
                                  4 * static_cast<ptrdiff_t>(fx >> 16);
        uint64_t above = 0;
        uint64_t below = 0;
        std::memcpy(&above, at, 8);
        std::memcpy(&below, at + stride, 8);
        above |= fill;
        below |= fill;
        if (cover == 255u && above == below &&
            static_cast<uint32_t>(above) == static_cast<uint32_t>(above >> 32) &&
            static_cast<uint32_t>(above) >= 0xFF000000u) {
            line[x] = static_cast<uint32_t>(above);  // opaque and flat: the sample is the pixel
        } else if ((above | below) != 0) {
            const auto across = static_cast<uint32_t>((static_cast<uint64_t>(fx) >> 9) & 0x7F) << 1;
            const auto down = static_cast<uint32_t>((static_cast<uint64_t>(fy) >> 9) & 0x7F) << 1;
            line[x] = SampleOver(above, below, across, down, cover, line[x]);
        }
    }
    for (; x < quickHi; ++x, fx += stepX, fy += stepY) {
        blend(x, q.alpha8, fx, fy);
    }
    edge(std::max({fullHi, shownLo, from}), std::min({hi, shownHi, to}));
}

struct Span {
    int from, to;
};

// Adds [from, to) to the sorted, disjoint spans of `spans`.
void Cover(std::vector<Span>& spans, int from, int to) {
    if (from >= to) {
        return;
    }
    auto it = std::lower_bound(spans.begin(), spans.end(), from,
                               [](const Span& s, int at) { return s.to < at; });
    auto end = it;
    while (end != spans.end() && end->from <= to) {
        from = std::min(from, end->from);
        to = std::max(to, end->to);
        ++end;
    }
    if (it == end) {
        spans.insert(it, Span{from, to});
    } else {
        *it = {from, to};
        spans.erase(it + 1, end);
    }
}

// Appends to `out` what of [from, to) the sorted, disjoint `covered` leaves.
void Uncovered(const std::vector<Span>& covered, int from, int to, std::vector<Span>& out) {
    auto it = std::lower_bound(covered.begin(), covered.end(), from,
                               [](const Span& s, int at) { return s.to <= at; });
    for (; it != covered.end() && it->from < to && from < to; ++it) {
        if (it->from > from) {
            out.push_back({from, it->from});
        }
        from = std::max(from, it->to);
    }
    if (from < to) {
        out.push_back({from, to});
    }
}

// The rows [first, last) of a batch, row by row. With `occlude`, a picture leaves out the pixels
// that a picture after it in the batch paints over whole: what it would draw there is lost under
// that one whatever it is, so the row's pixels come out the same.
void DrawBand(const std::vector<std::shared_ptr<const TurnedPictureBatch::Queued>>& batch,
              bool occlude, int first, int last) {
    std::vector<const TurnedPictureBatch::Queued*> here;
    int top = last;
    int bottom = first;
    for (const auto& q : batch) {
        if (q->top < last && q->bottom > first) {
            here.push_back(q.get());
            top = std::min(top, q->top);
            bottom = std::max(bottom, q->bottom);
        }
    }
    std::vector<RowPlan> plans;
    std::vector<Span> covered;
    std::vector<Span> shown;
    std::vector<std::pair<size_t, size_t>> shownOf;
    for (int y = std::max(first, top); y < std::min(last, bottom); ++y) {
        plans.clear();
        for (const TurnedPictureBatch::Queued* q : here) {
            if (y >= q->top && y < q->bottom) {
                plans.emplace_back();
                if (!PlanRow(*q, y, plans.back())) {
                    plans.pop_back();
                }
            }
        }
        if (!occlude) {
            for (const RowPlan& plan : plans) {
                DrawSpan(plan, plan.lo, plan.hi);
            }
            continue;
        }
        covered.clear();
        shown.clear();
        shownOf.assign(plans.size(), {0, 0});
        for (size_t i = plans.size(); i-- > 0;) {
            const RowPlan& plan = plans[i];
            shownOf[i].first = shown.size();
            Uncovered(covered, plan.lo, plan.hi, shown);
            shownOf[i].second = shown.size();
            Cover(covered, plan.coreLo, plan.coreHi);
        }
        for (size_t i = 0; i < plans.size(); ++i) {
            for (size_t k = shownOf[i].first; k < shownOf[i].second; ++k) {
                DrawSpan(plans[i], shown[k].from, shown[k].to);
            }
        }
    }
}

bool Readable(cairo_surface_t* surface) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return false;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    return (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24) &&
           cairo_image_surface_get_width(surface) > 0 &&
           cairo_image_surface_get_height(surface) > 0;
}

// The pixels of a picture that are not clear, [x0, x1) × [y0, y1), empty for a clear picture;
// and the largest rectangle of it whose pixels are all opaque (its core), [coreX0, coreX1) ×
// [coreY0, coreY1).
struct ShownBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int coreX0 = 0, coreY0 = 0, coreX1 = 0, coreY1 = 0;
};

const cairo_user_data_key_t kShownBoundsKey{};

const ShownBounds* KeptBounds(cairo_surface_t* surface) {
    return static_cast<const ShownBounds*>(cairo_surface_get_user_data(surface, &kShownBoundsKey));
}

}  // namespace

void KeepShownBounds(cairo_surface_t* surface) {
    if (!Readable(surface) || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 ||
        KeptBounds(surface) != nullptr) {
        return;
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto* bounds = new ShownBounds{width, height, 0, 0};
    // The opaque core by the largest rectangle under each row's histogram of the opaque pixels
    // running up from it.
    std::vector<int> run(static_cast<size_t>(width) + 1, 0);  // a zero past the end closes it
    std::vector<int> rising;
    int64_t coreArea = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            run[x] = (row[x] >> 24) == 0xFF ? run[x] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && run[rising.back()] >= run[x]) {
                const int tall = run[rising.back()];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const int64_t area = int64_t{tall} * (x - from);
                if (area > coreArea) {
                    coreArea = area;
                    bounds->coreX0 = from;
                    bounds->coreX1 = x;
                    bounds->coreY0 = y + 1 - tall;
                    bounds->coreY1 = y + 1;
                }
            }
            rising.push_back(x);
        }
        int first = 0;
        while (first < width && (row[first] >> 24) == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        while ((row[last] >> 24) == 0) {
            --last;
        }
        bounds->x0 = std::min(bounds->x0, first);
        bounds->x1 = std::max(bounds->x1, last + 1);
        bounds->y0 = std::min(bounds->y0, y);
        bounds->y1 = y + 1;
    }
    if (bounds->x0 >= bounds->x1) {
        *bounds = {};
    }
    if (coreArea == 0) {
        bounds->coreX0 = bounds->coreX1 = bounds->coreY0 = bounds->coreY1 = 0;
    }
    if (cairo_surface_set_user_data(surface, &kShownBoundsKey, bounds, [](void* kept) {
            delete static_cast<ShownBounds*>(kept);
        }) != CAIRO_STATUS_SUCCESS) {
        delete bounds;
    }
}

bool TurnedPictureBatch::Add(TurnedPicture picture) {
    cairo_surface_t* source = picture.source.get();
    cairo_surface_t* target = picture.target.get();
    if (!Readable(source) || !Readable(target) ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || source == target) {
        return false;
    }
    double offsetX = 0.0;
    double offsetY = 0.0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const PixelMap& m = picture.toSource;
    const double det = m.xx * m.yy - m.xy * m.yx;
    const double unitsX = std::hypot(m.xx, m.xy);
    const double unitsY = std::hypot(m.yx, m.yy);
    if (offsetX != std::round(offsetX) || offsetY != std::round(offsetY) || !std::isfinite(det) ||
        std::abs(det) < 1e-12 || unitsX == 0.0 || unitsY == 0.0) {
        return false;
    }
    auto q = std::make_shared<Queued>();
    q->offsetX = static_cast<int>(offsetX);
    q->offsetY = static_cast<int>(offsetY);
    // Cairo's pending drawing lands in the pixels before they are read.
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    q->source = cairo_image_surface_get_data(source);
    q->sourceWidth = cairo_image_surface_get_width(source);
    q->sourceHeight = cairo_image_surface_get_height(source);
    q->sourceStride = cairo_image_surface_get_stride(source);
    q->alphaFill = cairo_image_surface_get_format(source) == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u;
    q->target = cairo_image_surface_get_data(target);
    q->targetStride = cairo_image_surface_get_stride(target);
    q->unitsX = unitsX;
    q->unitsY = unitsY;
    q->bigX = std::max(std::abs(m.xx), std::abs(m.xy)) / unitsX;
    q->smallX = std::min(std::abs(m.xx), std::abs(m.xy)) / unitsX;
    q->bigY = std::max(std::abs(m.yx), std::abs(m.yy)) / unitsY;
    q->smallY = std::min(std::abs(m.yx), std::abs(m.yy)) / unitsY;
    q->alpha8 = static_cast<uint32_t>(std::lround(std::clamp(picture.alpha, 0.0, 1.0) * 255.0));
    q->edgeSteps[0] = m.xx / unitsX;
    q->edgeSteps[1] = -m.xx / unitsX;
    q->edgeSteps[2] = m.yx / unitsY;
    q->edgeSteps[3] = -m.yx / unitsY;
    q->halfX = 0.5 * (q->bigX + q->smallX);
    q->halfY = 0.5 * (q->bigY + q->smallY);
    q->clipLeft = static_cast<int>(std::ceil(picture.clip.x));
    q->clipRight = static_cast<int>(std::floor(picture.clip.Right()));

    // The device box of a source rectangle's corners, `fringe` pixels wider (for the edges').
    const double ix = m.yy / det, ixy = -m.xy / det, iyx = -m.yx / det, iy = m.xx / det;
    const DeviceRect& clip = picture.clip;
    constexpr double kFar = 1e9;
    const auto whole = [&](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    struct Box {
        int left, right, top, bottom;
    };
    const auto boxOf = [&](const DeviceRect& f, int fringe) {
        double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const double cx : {f.x, f.Right()}) {
            for (const double cy : {f.y, f.Bottom()}) {
                const double u = cx - m.x0;
                const double v = cy - m.y0;
                const double dx = ix * u + ixy * v;
                const double dy = iyx * u + iy * v;
                x0 = std::min(x0, dx);
                x1 = std::max(x1, dx);
                y0 = std::min(y0, dy);
                y1 = std::max(y1, dy);
            }
        }
        return Box{
            std::max({whole(std::floor(x0)) - fringe, whole(std::floor(clip.x)), -q->offsetX}),
            std::min({whole(std::ceil(x1)) + fringe, whole(std::ceil(clip.Right())),
                      cairo_image_surface_get_width(target) - q->offsetX}),
            std::max({whole(std::floor(y0)) - fringe, whole(std::floor(clip.y)), -q->offsetY}),
            std::min({whole(std::ceil(y1)) + fringe, whole(std::ceil(clip.Bottom())),
                      cairo_image_surface_get_height(target) - q->offsetY})};
    };
    const Box box = boxOf(picture.from, 1);
    // The columns stay the whole picture's: a row's quick loop steps its sample points from its
    // first column, and a pixel drawn must be the same to the last bit.
    q->left = box.left;
    q->right = box.right;
    q->top = box.top;
    q->bottom = box.bottom;
    // A sample reads the source pixels floor(s - 0.5) and the one after (s a source coordinate),
    // the edge pixels extended: past a kept bound that is no edge of the picture, by a pixel and
    // a half with room for the fixed point's rounding, it reads clear pixels alone.
    if (const ShownBounds* shown = KeptBounds(source)) {
        if (shown->x0 >= shown->x1) {
            return true;  // a clear picture draws nothing
        }
        constexpr double kReach = 1.5;
        q->bounded = shown->x0 > 0 || shown->x1 < q->sourceWidth || shown->y0 > 0 ||
                     shown->y1 < q->sourceHeight;
        if (shown->x0 > 0) {
            q->shownX0 = shown->x0 - kReach;
        }
        if (shown->x1 < q->sourceWidth) {
            q->shownX1 = shown->x1 + kReach;
        }
        if (shown->y0 > 0) {
            q->shownY0 = shown->y0 - kReach;
        }
        if (shown->y1 < q->sourceHeight) {
            q->shownY1 = shown->y1 + kReach;
        }
        const DeviceRect& f = picture.from;
        const double fx0 = std::max(f.x, q->shownX0);
        const double fy0 = std::max(f.y, q->shownY0);
        const double fx1 = std::min(f.Right(), q->shownX1);
        const double fy1 = std::min(f.Bottom(), q->shownY1);
        if (fx0 >= fx1 || fy0 >= fy1) {
            return true;  // the shown rectangle holds only clear pixels
        }
        // The rows of the part that can show, two pixels wider: its corners need not be where
        // the edges' fringe is.
        const Box shownBox = boxOf({fx0, fy0, fx1 - fx0, fy1 - fy0}, 2);
        q->top = std::max(q->top, shownBox.top);
        q->bottom = std::min(q->bottom, shownBox.bottom);
        // A sample point s reads the pixels floor(s - 0.5) and the one after; both lie in the
        // core [c0, c1) while c0 + 0.5 <= s < c1 - 0.5. The quick loop's fixed-point steps drift
        // from the exact point by far less than the sixteenth of a pixel kept clear of either end.
        constexpr double kDrift = 1.0 / 16.0;
        if (q->alpha8 == 255 && shown->coreX1 - shown->coreX0 >= 2 &&
            shown->coreY1 - shown->coreY0 >= 2) {
            q->coreX0 = shown->coreX0 + 0.5 + kDrift;
            q->coreX1 = shown->coreX1 - 0.5 - kDrift;
            q->coreY0 = shown->coreY0 + 0.5 + kDrift;
            q->coreY1 = shown->coreY1 - 0.5 - kDrift;
        }
    }
    if (q->left >= q->right || q->top >= q->bottom || q->alpha8 == 0) {
        return true;  // nothing of it shows
    }
    q->picture = std::move(picture);
    pending_.push_back(std::move(q));
    return true;
}

void TurnedPictureBatch::Flush() {
    if (pending_.empty()) {
        return;
    }
    auto batch =
        std::make_shared<const std::vector<std::shared_ptr<const Queued>>>(std::move(pending_));
    pending_.clear();
    double pixels = 0.0;
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (const auto& q : *batch) {
        // The picture's own area on the device, not its box: a turned picture fills about half.
        const double area = q->picture.from.width * q->picture.from.height /
                            std::abs(q->picture.toSource.xx * q->picture.toSource.yy -
                                     q->picture.toSource.xy * q->picture.toSource.yx);
        pixels += std::min(area, double(q->right - q->left) * (q->bottom - q->top));
        top = std::min(top, q->top);
        bottom = std::max(bottom, q->bottom);
    }
    const int rows = bottom - top;
    const std::size_t count = std::clamp<std::size_t>(
        static_cast<std::size_t>(pixels / kBandPixels), 1,
        std::min<std::size_t>(2 * (Workers::ThreadCount() + 1),
                              static_cast<std::size_t>(std::max(1, rows / kBandRows))));
    // A picture paints over whole only what is in its own target.
    bool occlude = false;
    for (const auto& q : *batch) {
        occlude = occlude || q->coreX0 < q->coreX1;
        if (q->picture.target != batch->front()->picture.target) {
            occlude = false;
            break;
        }
    }
    const auto drawBand = [batch, occlude](int first, int last) {
        DrawBand(*batch, occlude, first, last);
    };
    if (count == 1) {
        drawBand(top, bottom);
    } else {
        struct Band {
            int first = 0;
            int last = 0;
            WorkerShare share;
        };
        auto bands = std::make_shared<std::vector<Band>>(count);
        for (std::size_t i = 0; i < count; ++i) {
            (*bands)[i].first = top + static_cast<int>(static_cast<std::size_t>(rows) * i / count);
            (*bands)[i].last =
                top + static_cast<int>(static_cast<std::size_t>(rows) * (i + 1) / count);
        }
        // The workers touch the pixels only while this thread waits for their bands.
        std::vector<std::function<void()>> jobs;
        for (std::size_t i = 1; i < count; ++i) {
            jobs.emplace_back([bands, i, drawBand] {
                Band& band = (*bands)[i];
                band.share.DoOnWorker([&] { drawBand(band.first, band.last); });
            });
        }
        Workers::RunNext(std::move(jobs));
        for (Band& band : *bands) {
            band.share.DoOrAwait([&] { drawBand(band.first, band.last); });
        }
    }
    cairo_surface_t* marked = nullptr;
    for (const auto& q : *batch) {
        if (q->picture.target.get() != marked) {
            marked = q->picture.target.get();
            cairo_surface_mark_dirty(marked);
        }
    }
}

}  // namespace engine
