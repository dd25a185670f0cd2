#include "engine/render/text_painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_effect.h"
#include "engine/widgets/text_markup.h"
#include "engine/widgets/text_metrics.h"

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans CJK KR";
constexpr int kDefaultWeight = 400;
constexpr int kBoldWeight = 700;
constexpr double kFitSlack = 0.5;  // a pixel's rounding must not shrink a text that fits

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

struct Font {
    std::string family = kDefaultFamily;
    int weight = kDefaultWeight;
    bool italic = false;
};

Font FontOf(const Label& label) {
    Font font;
    if (!label.FontName().empty()) {
        if (auto asset = Assets::LoadFont(label.FontName())) {
            font.family = asset->family;
            font.weight = asset->weight;
            font.italic = asset->italic;
        }
    }
    if (label.Bold()) {
        font.weight = std::max(font.weight, kBoldWeight);
    }
    return font;
}

Font FontOf(const LabelLook& label) {
    return {label.family, label.weight, label.italic};
}

// Kana only occur in Japanese and Hangul only in Korean, so such text is shaped as that language
// whatever the game's language is; Chinese characters alone cannot tell, so they follow it.
std::string LanguageOf(const std::string& text, const std::string& fallback) {
    bool hangul = false;
    for (char32_t cp : TextMetrics::Decode(text)) {
        if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
            (cp >= 0xFF66 && cp <= 0xFF9D)) {
            return "ja";
        }
        hangul = hangul || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
                 (cp >= 0x3130 && cp <= 0x318F);
    }
    return hangul ? "ko" : fallback;
}

// A letter of a script that spaces its words: between two of them a line may not break.
bool WordLetter(gunichar c) {
    return g_unichar_isalnum(c) && !g_unichar_iswide(c);
}

// "left / right" when the text breaks at byte `at` (the start of a line) between two letters,
// empty otherwise; the pieces are the words' parts either side, as a reader sees them.
std::string BreakInWord(std::string_view text, size_t at) {
    if (at == 0 || at >= text.size()) {
        return {};
    }
    const char* begin = text.data();
    const char* here = begin + at;
    const char* before = g_utf8_find_prev_char(begin, here);
    if (before == nullptr || !WordLetter(g_utf8_get_char(before)) ||
        !WordLetter(g_utf8_get_char(here))) {
        return {};
    }
    const char* left = here;
    while (left > begin) {
        const char* prev = g_utf8_find_prev_char(begin, left);
        if (prev == nullptr || !WordLetter(g_utf8_get_char(prev))) {
            break;
        }
        left = prev;
    }
    const char* end = begin + text.size();
    const char* right = here;
    while (right < end && WordLetter(g_utf8_get_char(right))) {
        right = g_utf8_next_char(right);
    }
    return std::string(left, here) + " / " + std::string(here, right);
}

// The first break the label's own wrapping put inside a word: a "\n" of the wrapped text that
// stands where the original has neither a space nor a line break.
std::string BreakInWrappedWord(const std::string& original, const std::string& wrapped) {
    size_t i = 0;
    for (size_t j = 0; j < wrapped.size(); ++j) {
        if (i < original.size() && wrapped[j] == original[i]) {
            ++i;
            continue;
        }
        if (wrapped[j] != '\n') {
            // Spaces the wrap dropped at the end of a line, else a text this walk cannot follow.
            while (i < original.size() && original[i] == ' ') {
                ++i;
            }
            if (i < original.size() && wrapped[j] == original[i]) {
                ++i;
                continue;
            }
            return {};
        }
        if (i < original.size() && (original[i] == ' ' || original[i] == '\t')) {
            ++i;
            continue;
        }
        std::string joined = wrapped.substr(0, j) + wrapped.substr(j + 1);
        if (std::string found = BreakInWord(joined, j); !found.empty()) {
            return found;
        }
    }
    return {};
}

// The label's wrapped text ends every line with "\n". For justified text the lines it wrapped
// must stretch to the width and only the ends of paragraphs must not, so the wraps become line
// separators (U+2028), which Pango justifies across. A wrap is a line break that the original
// text does not have at that place (only spaces, which the wrap dropped).
std::string MarkSoftWraps(const std::string& original, const std::string& processed) {
    std::string out;
    size_t cursor = 0;
    size_t start = 0;
    while (true) {
        const size_t end = processed.find('\n', start);
        const std::string_view line(processed.data() + start,
                                    (end == std::string::npos ? processed.size() : end) - start);
        out += line;
        if (end == std::string::npos) {
            break;
        }
        const size_t at = original.find(line, cursor);
        size_t p = at == std::string::npos ? original.size() : at + line.size();
        while (p < original.size() && (original[p] == ' ' || original[p] == '\t')) {
            ++p;
        }
        if (at == std::string::npos || p >= original.size() || original[p] == '\n') {
            out += '\n';
            cursor = p + 1;
        } else {
            out += "\u2028";
            cursor = p;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace

// Shaping a text with its fonts is most of what a label costs to draw, and a page draws the same
// labels render after render. A layout is kept under everything it was made from, so a label
// whose text, font, size or width changed simply finds no layout and is laid out again; one no
// render has used for a while is let go. A set's layouts come from one lasting context: Pango
// lays a kept layout out again by itself should that context's target settings ever change.
//
// Pango's font maps and contexts are not safe to share between threads at once, so each set has
// a font map of its own, and a render borrows a whole set: renders on two threads at once (a
// shot drawn off the main thread while a camera draws on it) each take their own, and a set is
// only ever used by one thread at a time. A thread takes back the set it used last, whose
// layouts are its labels'.
class TextLayouts {
public:
    struct Key {
        std::string text;
        std::string markup;  // the label's own text when it holds tags, which colour the runs
        double markupAlpha = 1.0;
        std::string language;
        std::string family;
        int weight = 0;
        bool italic = false;
        bool wraps = false;
        bool justified = false;
        double fontPx = 0.0;
        double width = 0.0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        LayoutPtr layout;
        int lines = 0;
        std::uint64_t usedIn = 0;  // the render that last drew it
    };

    // Sets live as long as the process: the layouts hold fonts that fontconfig may not outlive.
    static TextLayouts* Borrow() {
        Pool& pool = ThePool();
        const std::thread::id me = std::this_thread::get_id();
        {
            std::lock_guard lock(pool.mutex);
            if (!pool.idle.empty()) {
                auto mine = std::find_if(pool.idle.begin(), pool.idle.end(),
                                         [me](const TextLayouts* set) { return set->user_ == me; });
                if (mine == pool.idle.end()) {
                    mine = pool.idle.end() - 1;
                }
                TextLayouts* set = *mine;
                pool.idle.erase(mine);
                set->user_ = me;
                return set;
            }
        }
        auto* set = new TextLayouts();
        set->user_ = me;
        return set;
    }

    static void Return(TextLayouts* set) {
        Pool& pool = ThePool();
        std::lock_guard lock(pool.mutex);
        pool.idle.push_back(set);
    }

    PangoContext* Context() const { return context_; }

    void BeginRender() { ++render_; }

    // Lets go of what the last few renders did not draw (a capture drawn between two frames of a
    // page must not cost the page its layouts).
    void EndRender() {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (render_ - entry->second.usedIn >= kRendersKept) {
                entry = entries_.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    const Entry* Find(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return nullptr;
        }
        found->second.usedIn = render_;
        return &found->second;
    }

    void Keep(Key key, LayoutPtr layout, int lines) {
        entries_.insert_or_assign(std::move(key), Entry{std::move(layout), lines, render_});
    }

private:
    static constexpr std::uint64_t kRendersKept = 4;

    struct Hash {
        std::size_t operator()(const Key& key) const {
            std::size_t h = std::hash<std::string>{}(key.text);
            const auto mix = [&h](std::size_t v) {
                h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            };
            mix(std::hash<std::string>{}(key.markup));
            mix(std::hash<std::string>{}(key.language));
            mix(std::hash<std::string>{}(key.family));
            mix(std::hash<int>{}(key.weight));
            mix(std::hash<double>{}(key.fontPx));
            mix(std::hash<double>{}(key.width));
            mix((key.italic ? 1u : 0u) | (key.wraps ? 2u : 0u) | (key.justified ? 4u : 0u));
            return h;
        }
    };

    struct Pool {
        std::mutex mutex;
        std::vector<TextLayouts*> idle;
    };
    static Pool& ThePool() {
        static Pool* pool = new Pool();
        return *pool;
    }

    TextLayouts() {
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        // No hinting and unrounded positions: a text looks the same at every size and position,
        // which captures at other scales and the tests' pixel checks rely on.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
    }

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::uint64_t render_ = 0;
    std::unordered_map<Key, Entry, Hash> entries_;
    std::thread::id user_;
};

namespace {

struct Lines {
    LayoutPtr layout;
    int count = 0;
    double fontPx = 0.0;
};

class LineSetter {
public:
    LineSetter(TextLayouts& layouts, PangoContext* context, const LabelLook& label,
               const DeviceRect& box, double unitY, const std::string& language, double alpha)
        : layouts_(layouts),
          context_(context),
          label_(label),
          box_(box),
          unitY_(unitY),
          spacing_(label.spacingY * unitY),
          font_(FontOf(label)),
          language_(LanguageOf(label.processed, language)) {
        const auto overflow = label.overflow;
        wraps_ = overflow != Label::Overflow::ResizeFreely && box.width > 0.0;
        justified_ = wraps_ && label.alignment == Label::Alignment::Justified;
        if (label.readsMarkup) {
            ParsedMarkup parsed = ParseMarkup(label.text);
            text_ = justified_ ? MarkSoftWraps(parsed.visible, label.processed) : label.processed;
            spans_ = MapSpans(parsed.spans, parsed.visible, text_);
            markup_ = label.text;
            markupAlpha_ = alpha;
        } else {
            text_ = justified_ ? MarkSoftWraps(label.text, label.processed) : label.processed;
        }
    }

    Lines Set(int fontSize) const {
        Lines lines;
        lines.fontPx = fontSize * unitY_;
        TextLayouts::Key key{text_,
                             markup_,
                             markupAlpha_,
                             language_,
                             font_.family,
                             font_.weight,
                             font_.italic,
                             wraps_,
                             justified_,
                             lines.fontPx,
                             wraps_ ? box_.width : 0.0};
        if (const TextLayouts::Entry* kept = layouts_.Find(key)) {
            g_object_ref(kept->layout.get());
            lines.layout.reset(kept->layout.get());
            lines.count = kept->lines;
            return lines;
        }
        lines.layout.reset(pango_layout_new(context_));
        PangoLayout* layout = lines.layout.get();
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, font_.family.c_str());
        pango_font_description_set_weight(desc, static_cast<PangoWeight>(font_.weight));
        pango_font_description_set_style(desc,
                                         font_.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(desc, lines.fontPx * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        if (!language_.empty() || !spans_.empty()) {
            PangoAttrList* attrs = pango_attr_list_new();
            if (!language_.empty()) {
                pango_attr_list_insert(
                    attrs, pango_attr_language_new(pango_language_from_string(language_.c_str())));
            }
            AddSpanAttributes(attrs);
            pango_layout_set_attributes(layout, attrs);
            pango_attr_list_unref(attrs);
        }
        pango_layout_set_text(layout, text_.data(), static_cast<int>(text_.size()));
        if (wraps_) {
            pango_layout_set_width(layout, static_cast<int>(box_.width * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_justify(layout, justified_);
        }
        lines.count = pango_layout_get_line_count(layout);
        g_object_ref(layout);
        layouts_.Keep(std::move(key), LayoutPtr(layout), lines.count);
        return lines;
    }

    double BlockHeight(int count, double fontPx) const {
        return count <= 0 ? 0.0 : count * fontPx + (count - 1) * spacing_;
    }

    // The lines of a laid-out text that may be drawn, as the overflow says.
    int Allowed(const Lines& lines) const {
        int allowed = lines.count;
        if (label_.maxLineCount > 0 && label_.overflow != Label::Overflow::ResizeFreely &&
            label_.overflow != Label::Overflow::ResizeHeight) {
            allowed = std::min(allowed, label_.maxLineCount);
        }
        if (label_.overflow == Label::Overflow::Clamp && box_.height > 0.0) {
            const int fit = static_cast<int>(
                std::floor((box_.height + spacing_ + kFitSlack) / (lines.fontPx + spacing_)));
            allowed = std::min(allowed, std::max(0, fit));
        }
        return allowed;
    }

    // The label shrank by its estimate; real glyphs may still need a smaller size.
    Lines Fit() const {
        int size = std::max(1, label_.finalFontSize);
        Lines lines = Set(size);
        if (label_.overflow != Label::Overflow::Shrink || box_.height <= 0.0) {
            return lines;
        }
        const int maxLines = label_.maxLineCount;
        // A word the real glyphs cut in two shrinks the text too, as one the estimate cut does.
        while (size > 1 && (BlockHeight(lines.count, lines.fontPx) > box_.height + kFitSlack ||
                            (maxLines > 0 && lines.count > maxLines) ||
                            !WrapBreak(lines, lines.count).empty())) {
            lines = Set(--size);
        }
        return lines;
    }

    double Spacing() const { return spacing_; }

    // Pango measures underlined and struck-through runs as it draws them (PreparedText).
    bool Shareable() const {
        return std::none_of(spans_.begin(), spans_.end(), [](const MarkupSpan& span) {
            return span.underline || span.strike;
        });
    }

    // The first place among the drawn lines where a word is cut in two: by the label's own
    // wrapping, or by Pango's where real glyphs ran wider than the estimate.
    std::string BrokenWord(const Lines& lines, int drawn) const {
        const std::string original =
            markup_.empty() ? label_.text : ParseMarkup(label_.text).visible;
        if (std::string found = BreakInWrappedWord(original, label_.processed);
            !found.empty()) {
            return found;
        }
        return WrapBreak(lines, drawn);
    }

private:
    // The first word Pango's wrapping cut in two among the first `count` lines.
    std::string WrapBreak(const Lines& lines, int count) const {
        for (int i = 1; i < count; ++i) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(lines.layout.get(), i);
            const size_t at = static_cast<size_t>(line->start_index);
            if (at > 0 && at < text_.size() && text_[at - 1] != '\n') {
                if (std::string found = BreakInWord(text_, at); !found.empty()) {
                    return found;
                }
            }
        }
        return {};
    }

    void AddSpanAttributes(PangoAttrList* attrs) const {
        const auto add = [attrs](PangoAttribute* attr, const MarkupSpan& span) {
            attr->start_index = static_cast<guint>(span.begin);
            attr->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attrs, attr);
        };
        const auto channel = [](double v) {
            return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
        };
        for (const MarkupSpan& span : spans_) {
            if (span.hasColor) {
                add(pango_attr_foreground_new(channel(span.r), channel(span.g), channel(span.b)),
                    span);
                // A coloured run sets its own source colour, so it carries the label's fade too.
                add(pango_attr_foreground_alpha_new(channel(span.a * markupAlpha_)), span);
            }
            if (span.bold) {
                add(pango_attr_weight_new(static_cast<PangoWeight>(kBoldWeight)), span);
            }
            if (span.italic) {
                add(pango_attr_style_new(PANGO_STYLE_ITALIC), span);
            }
            if (span.underline) {
                add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), span);
            }
            if (span.strike) {
                add(pango_attr_strikethrough_new(TRUE), span);
            }
        }
    }

    TextLayouts& layouts_;
    PangoContext* context_;
    const LabelLook& label_;
    DeviceRect box_;
    double unitY_;
    double spacing_;
    Font font_;
    std::string language_;
    bool wraps_ = false;
    bool justified_ = false;
    std::string text_;
    std::vector<MarkupSpan> spans_;  // on text_
    std::string markup_;
    double markupAlpha_ = 1.0;
};

}  // namespace

LabelLook TextPainter::Look(const Label& label, double unitY) {
    LabelLook look;
    look.text = label.Text();
    look.processed = label.ProcessedText();
    look.readsMarkup = label.ReadsMarkup();
    look.finalFontSize = label.FinalFontSize();
    look.maxLineCount = label.MaxLineCount();
    look.overflow = label.GetOverflow();
    look.alignment = label.GetAlignment();
    look.spacingY = label.SpacingY();
    look.pivotY = label.Pivot().y;
    if (!look.processed.empty() && unitY > 0.0) {
        const Font font = FontOf(label);
        look.family = font.family;
        look.weight = font.weight;
        look.italic = font.italic;
    }
    const TextEffect* effect =
        label.Owner() != nullptr ? label.Owner()->GetComponent<TextEffect>() : nullptr;
    if (effect != nullptr && effect->GetStyle() == TextEffect::Style::Outline) {
        look.outline = true;
        look.outlineColor = effect->GetColor();
    }
    return look;
}

TextPainter::TextPainter(cairo_t* cr, std::string language)
    : cr_(cr), language_(std::move(language)), layouts_(TextLayouts::Borrow()) {
    context_ = layouts_->Context();
    layouts_->BeginRender();
    pango_cairo_update_context(cr_, context_);
}

TextPainter::~TextPainter() {
    layouts_->EndRender();
    TextLayouts::Return(layouts_);
}

PreparedText::PreparedText() = default;
PreparedText::~PreparedText() = default;
PreparedText::PreparedText(PreparedText&&) noexcept = default;
PreparedText& PreparedText::operator=(PreparedText&&) noexcept = default;

int TextPainter::Paint(const LabelLook& label, const Color& color, const DeviceRect& box,
                       double unitY, double alpha, std::string* brokenAt) {
    int missing = 0;
    const PreparedText text = Prepare(label, color, box, unitY, alpha, &missing, brokenAt);
    Draw(cr_, text);
    return missing;
}

PreparedText TextPainter::Prepare(const LabelLook& label, const Color& color,
                                  const DeviceRect& box, double unitY, double alpha, int* missing,
                                  std::string* brokenAt) {
    PreparedText text;
    *missing = 0;
    if (label.processed.empty() || unitY <= 0.0) {
        return text;
    }
    const LineSetter setter(*layouts_, context_, label, box, unitY, language_, alpha);
    Lines lines = setter.Fit();
    if (lines.fontPx < 0.25) {
        return text;
    }
    const int drawn = setter.Allowed(lines);
    if (brokenAt != nullptr) {
        *brokenAt = setter.BrokenWord(lines, drawn);
    }
    const double blockHeight = setter.BlockHeight(drawn, lines.fontPx);
    // The pivot places the block: top-pivoted labels hang from their top edge, and so on.
    const double pivotY = std::clamp(static_cast<double>(label.pivotY), 0.0, 1.0);
    const double top = box.y + (box.height - blockHeight) * (1.0 - pivotY);

    text.color_ = color;
    text.alpha_ = alpha;
    text.outline_ = label.outline;
    text.outlineColor_ = label.outlineColor;
    text.outlineWidth_ = std::max(2.0, lines.fontPx / 8.0);
    text.shareable_ = setter.Shareable();
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    for (int i = 0; i < drawn; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(lines.layout.get(), i);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        const double width = static_cast<double>(logical.width) / PANGO_SCALE;
        const double left = static_cast<double>(logical.x) / PANGO_SCALE;
        const double ascent = -static_cast<double>(logical.y) / PANGO_SCALE;
        const double descent = static_cast<double>(logical.height) / PANGO_SCALE - ascent;
        double x = box.x;
        switch (label.alignment) {
            case Label::Alignment::Center:
                x += (box.width - width) * 0.5;
                break;
            case Label::Alignment::Right:
                x += box.width - width;
                break;
            case Label::Alignment::Left:
            case Label::Alignment::Justified:
                break;
        }
        // Each line owns a slot one font size high, shared between ascent and descent as the
        // font shares its taller line box, so descenders stay inside the slot.
        const double slotTop = top + i * (lines.fontPx + setter.Spacing());
        const double extent = ascent + descent;
        const double baseline =
            slotTop + (extent > 0.0 ? lines.fontPx * ascent / extent : lines.fontPx);
        text.lines_.push_back({line, x - left, baseline});
        // The line's ink and box about its origin, on the picture.
        const double lx0 = x - left + std::min(ink.x, logical.x) / double(PANGO_SCALE);
        const double ly0 = baseline + std::min(ink.y, logical.y) / double(PANGO_SCALE);
        const double lx1 =
            x - left + std::max(ink.x + ink.width, logical.x + logical.width) / double(PANGO_SCALE);
        const double ly1 = baseline + std::max(ink.y + ink.height, logical.y + logical.height) /
                                          double(PANGO_SCALE);
        if (i == 0) {
            x0 = lx0, y0 = ly0, x1 = lx1, y1 = ly1;
        } else {
            x0 = std::min(x0, lx0), y0 = std::min(y0, ly0);
            x1 = std::max(x1, lx1), y1 = std::max(y1, ly1);
        }
    }
    const double pad = (text.outline_ ? text.outlineWidth_ : 0.0) + 2.0;
    text.reach_ = {x0 - pad, y0 - pad, x1 - x0 + 2.0 * pad, y1 - y0 + 2.0 * pad};
    *missing = pango_layout_get_unknown_glyphs_count(lines.layout.get());
    if (!text.lines_.empty()) {
        PangoLayout* layout = lines.layout.release();
        text.layout_.reset(layout, [](PangoLayout* held) { g_object_unref(held); });
    }
    return text;
}

void TextPainter::Draw(cairo_t* cr, const PreparedText& text) {
    if (text.lines_.empty()) {
        return;
    }
    const Color& color = text.color_;
    const double alpha = text.alpha_;
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
    for (const PreparedText::Line& line : text.lines_) {
        if (text.outline_) {
            // The outline is a stroke of the glyphs' path, laid under the fill so that only its
            // outer half shows.
            const Color& edge = text.outlineColor_;
            cairo_move_to(cr, line.x, line.baseline);
            pango_cairo_layout_line_path(cr, line.line);
            cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, alpha * edge.a);
            cairo_set_line_width(cr, text.outlineWidth_);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
        }
        cairo_move_to(cr, line.x, line.baseline);
        pango_cairo_show_layout_line(cr, line.line);
    }
    cairo_new_path(cr);
}

}  // namespace engine

// Fontconfig, which Pango loads fonts through, loses a few of its own allocations when it
// matches fonts (on Pango's font-loading thread and in Cairo's font-face cache); LeakSanitizer
// would fail every sanitized run that draws text. Only stacks that pass through fontconfig
// itself are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
