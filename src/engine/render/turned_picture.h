#pragma once
// Inside the renderer: pictures drawn under a turn, composited by a pass of our own rather than
// by Cairo. Not for use outside src/engine/render/ (and its tests), but for the assets that decode
// pictures, which give them their shown bounds.
//
// Why: Cairo draws a picture under a turn by clipping to the turned rectangle, which it turns into
// spans and composites run by run, each run a pixman call that clears its scanline buffer and sets
// up the transformed fetch again: hundreds of calls for one picture, and a room of turned props
// spent nearly all its frame there. Here one pass walks the picture's rows on the screen, samples
// the premultiplied source bilinearly (edge pixels extended, as Cairo's pad does), weighs each
// pixel by how much of it the turned rectangle and the clip rectangle cover and by the opacity,
// and composites it over the target's pixels.
//
// The picture is Cairo's but for rounding: a channel may differ by a level or two, edges a little
// more where the turned rectangle's corner crosses a pixel (Cairo samples the coverage, this
// measures it along each edge).
//
// Pictures are queued and drawn together, in the order queued, when `Flush` is called; whoever
// queues them calls it before anything else draws into the same surface (Cairo's drawing reads
// and writes the same pixels). The batch is drawn a row at a time, and a picture leaves out the
// pixels that a later one paints over whole (where that one's samples fall in its opaque core at
// full cover): in a crowded room most of a prop is under the props in front of it. A large batch is split into bands of rows drawn on the workers
// beside the calling thread; the bands' pixels do not depend on each other, so the picture is the
// same however the bands are shared out.

#include <memory>
#include <vector>

#include "engine/render/text_painter.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// An affine map of device pixel coordinates (x right, y down) to a picture's pixel coordinates.
struct PixelMap {
    double xx = 1.0, xy = 0.0, x0 = 0.0;  // source x = xx·x + xy·y + x0
    double yx = 0.0, yy = 1.0, y0 = 0.0;  // source y = yx·x + yy·y + y0
};

struct TurnedPicture {
    // ARGB32 (premultiplied) or RGB24 image surfaces; both held while the picture is queued.
    std::shared_ptr<cairo_surface_t> source;
    std::shared_ptr<cairo_surface_t> target;
    PixelMap toSource;
    // The part of the source shown (source pixels): its edges are the drawn picture's edges.
    DeviceRect from;
    // What is left of the target to draw on (device pixels, may be fractional).
    DeviceRect clip;
    double alpha = 1.0;
};

// Finds the part of a picture that is not clear (its pixels of any alpha) and keeps it on the
// surface, so that each turned drawing of the picture walks only the device pixels whose samples
// can reach that part: the pass draws nothing where all four source pixels about a sample are
// clear, so leaving those pixels out changes none. Keeps beside it the picture's opaque core, the
// largest rectangle of opaque pixels, which hides what a drawing of it covers. For pictures whose pixels never change once
// made (decoded files, the painter's own copies); a surface never given its bounds is walked
// whole. An opaque format has no clear pixels and is left alone.
void KeepShownBounds(cairo_surface_t* surface);

class TurnedPictureBatch {
public:
    // False, with nothing queued, when a surface is not one this pass can read or write (not an
    // image surface, another format, a fractional device offset, a map that cannot be inverted).
    bool Add(TurnedPicture picture);
    bool Empty() const { return pending_.empty(); }
    // Draws the queued pictures in order and forgets them; the targets are marked dirty for
    // Cairo.
    void Flush();
    // Forgets the queued pictures undrawn.
    void Drop() { pending_.clear(); }

    // A picture as queued, worked out for drawing (defined where it is drawn).
    struct Queued;

private:
    std::vector<std::shared_ptr<const Queued>> pending_;
};

}  // namespace engine
