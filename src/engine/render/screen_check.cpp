#include "engine/render/screen_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/widgets/drag_surface.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scene_piece.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_markup.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_handler.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

// Rounding of layout against the screen's pixels: a control a pixel past the edge is not cut.
constexpr float kSlack = 1.5f;
// A widget at least this share of the screen on both axes is a page's surface or a popup's
// backdrop, which is there to take the touches of what lies under it.
constexpr float kScreenShare = 0.9f;

struct Screen {
    Rect rect;
    std::string picture;
    std::vector<ScreenFinding> findings;

    void Add(const GameObject& object, std::string_view rule, std::string detail) {
        findings.push_back({picture, object.Path(), std::string(rule), std::move(detail)});
    }
    // A world point as the picture shows it: origin top-left, y downwards.
    std::string Point(Vec2 p) const {
        char text[64];
        std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, rect.height - p.y);
        return text;
    }
    std::string Span(const Rect& r) const {
        char text[96];
        std::snprintf(text, sizeof text, "x %.0f..%.0f, y %.0f..%.0f", r.x, r.x + r.width,
                      rect.height - (r.y + r.height), rect.height - r.y);
        return text;
    }
};

bool Shown(const Widget& widget) {
    return widget.IsVisibleInTree() && widget.FinalAlpha() > 0.001f;
}

// A control takes taps of its own: a scroll area or a drag surface takes what its controls leave.
// A listener's object (a menu entry tapped through its events) takes taps too, when `listeners`.
bool IsControl(const Widget& widget, bool listeners = false) {
    if (widget.GetHitMode() != HitMode::Consume || widget.Owner() == nullptr) {
        return false;
    }
    const GameObject& object = *widget.Owner();
    // A drag surface takes its touches through a collider of its own, and is still no control.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (ComponentCast<DragSurface>(object.ComponentAt(i)) != nullptr) {
            return false;
        }
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        const auto* handler = ComponentCast<TouchHandler>(c);
        if (handler == nullptr || !c->IsActiveAndEnabled() || !handler->AcceptsTouches() ||
            ComponentCast<ScrollView>(c) != nullptr ||
            (!listeners && ComponentCast<TouchListener>(c) != nullptr)) {
            continue;
        }
        return true;
    }
    return false;
}

bool ScreenSized(const Widget& widget, const Rect& screen) {
    const Rect r = widget.WorldRect();
    return r.width >= screen.width * kScreenShare && r.height >= screen.height * kScreenShare;
}

bool Below(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect i = Intersect(a, b);
    return i.width > kSlack && i.height > kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

Vec2 Centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// What the clips above a widget leave of a rectangle of it; empty when they hide it all.
Rect Clipped(const Widget& widget, Rect rect) {
    for (const GameObject* o = widget.Owner(); o != nullptr; o = o->Parent()) {
        for (const Panel* panel : o->GetComponents<Panel>()) {
            if (panel->Enabled() && panel->Clips()) {
                rect = Intersect(rect, panel->WorldClipRect());
            }
        }
    }
    return rect;
}

// The page, popup or bar a widget belongs to: the object just under the outermost sorting root
// above it (a layer of the interface draws whole above the ones before it, and each page or popup
// is one object on its layer). Null outside every sorting root.
const GameObject* LayerOf(const GameObject& object) {
    const GameObject* layer = nullptr;
    const GameObject* below = nullptr;
    for (const GameObject* o = &object; o != nullptr; below = o, o = o->Parent()) {
        for (const Panel* panel : o->GetComponents<Panel>()) {
            if (panel->Enabled() && panel->IsSortingRoot()) {
                layer = below != nullptr ? below : o;
            }
        }
    }
    return layer;
}

std::string VisibleText(const Label& label) {
    return label.ReadsMarkup() ? ParseMarkup(label.Text()).visible : label.Text();
}

// Where a label's printed text lies: its printed size, placed in its rectangle as the alignment
// and the pivot place it.
Rect TextExtent(const Label& label) {
    const Rect box = label.WorldRect();
    const Vec2 scale = label.Owner()->WorldScale();
    const Vec2 printed = label.PrintedSize();
    float width = printed.x * std::fabs(scale.x);
    float height = printed.y * std::fabs(scale.y);
    if (label.GetOverflow() != Label::Overflow::ResizeFreely) {
        width = std::min(width, box.width);
    }
    if (label.GetOverflow() == Label::Overflow::Shrink ||
        label.GetOverflow() == Label::Overflow::Clamp) {
        height = std::min(height, box.height);
    }
    float left = box.x;
    switch (label.GetAlignment()) {
        case Label::Alignment::Center:
            left += (box.width - width) * 0.5f;
            break;
        case Label::Alignment::Right:
            left += box.width - width;
            break;
        case Label::Alignment::Left:
        case Label::Alignment::Justified:
            break;
    }
    const float pivotY = std::clamp(label.Pivot().y, 0.0f, 1.0f);
    const float top = box.y + box.height - (box.height - height) * (1.0f - pivotY);
    return {left, top - height, width, height};
}

bool IsScenePiece(const Widget& widget) {
    const GameObject& object = *widget.Owner();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (ComponentCast<ScenePiece>(object.ComponentAt(i)) != nullptr) {
            return true;
        }
    }
    return false;
}

void CheckCovered(Screen& screen) {
    const std::vector<Widget*> order = WidgetTree::HitOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const Widget& control = *order[i];
        if (!IsControl(control) || ScreenSized(control, screen.rect) || IsScenePiece(control)) {
            continue;
        }
        const Vec2 centre = Centre(control.WorldRect());
        if (!screen.rect.Contains(centre) || !WidgetTree::InsideClipping(control, centre)) {
            continue;
        }
        const Widget* taker = nullptr;
        bool modal = false;
        for (size_t j = order.size(); j-- > i + 1 && !modal;) {
            const Widget& above = *order[j];
            if (above.GetHitMode() != HitMode::Consume || !above.WorldRect().Contains(centre) ||
                !WidgetTree::InsideClipping(above, centre)) {
                continue;
            }
            // Under a popup's backdrop or a touch block the control is meant to be out of reach,
            // whatever the popup puts over it.
            modal = ScreenSized(above, screen.rect);
            if (taker == nullptr) {
                taker = &above;
            }
        }
        // A control laid wholly on a larger one (a card's button, a slot over its list's drag
        // surface) is a part of it, not in its way.
        if (taker == nullptr || modal || Below(taker->Owner(), control.Owner()) ||
            Inside(taker->WorldRect(), control.WorldRect())) {
            continue;
        }
        screen.Add(*control.Owner(), ScreenCheck::kCovered,
                   "its centre " + screen.Point(centre) + " is taken by " + taker->Owner()->Path());
    }
}

// The clipping panels at or above a widget, nearest first.
std::vector<const Panel*> ClipsAbove(const Widget& widget) {
    std::vector<const Panel*> clips;
    for (const GameObject* o = widget.Owner(); o != nullptr; o = o->Parent()) {
        for (const Panel* panel : o->GetComponents<Panel>()) {
            if (panel->Enabled() && panel->Clips()) {
                clips.push_back(panel);
            }
        }
    }
    return clips;
}

// What a scroll view cuts that no scrolling shows: a row cut across the way the list moves (a
// side menu narrower than its labels), or the first row cut at the start of a list that rests
// at its start. A row cut where the list goes on is what scrolling is for. Null when it is that.
const char* ScrollCut(const ScrollView& view, const Panel& panel, const Rect& shown,
                      const Rect& clip) {
    const bool acrossX = shown.x < clip.x - kSlack ||
                         shown.x + shown.width > clip.x + clip.width + kSlack;
    const bool acrossY = shown.y < clip.y - kSlack ||
                         shown.y + shown.height > clip.y + clip.height + kSlack;
    // The clip offset follows the content: none yet is a list at its start, which is its top
    // edge for a list moving up and down and its left edge for one moving sideways.
    const Vec2 scrolled = panel.ClipOffset();
    switch (view.GetMovement()) {
        case ScrollView::Movement::Vertical:
            if (acrossX) {
                return "which the list cuts across, though it moves only up and down";
            }
            if (std::fabs(scrolled.y) <= kSlack &&
                shown.y + shown.height > clip.y + clip.height + kSlack) {
                return "which the list cuts at its top, resting at its start";
            }
            return nullptr;
        case ScrollView::Movement::Horizontal:
            if (acrossY) {
                return "which the list cuts across, though it moves only sideways";
            }
            if (std::fabs(scrolled.x) <= kSlack && shown.x < clip.x - kSlack) {
                return "which the list cuts at its left, resting at its start";
            }
            return nullptr;
        case ScrollView::Movement::Unrestricted:
            return nullptr;
    }
    return nullptr;
}

void CheckEdges(Screen& screen, const Widget& widget) {
    const auto* label = ComponentCast<Label>(&widget);
    if (label != nullptr ? label->Text().empty()
                         : !IsControl(widget) || ScreenSized(widget, screen.rect)) {
        return;
    }
    Rect shown = label != nullptr ? TextExtent(*label) : widget.WorldRect();
    const std::string what = label != nullptr ? "its text" : "the control";
    // Outer clips cut first: what the screen then shows of the widget is what counts.
    const std::vector<const Panel*> clips = ClipsAbove(widget);
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
        const Panel& panel = **it;
        const Rect clip = panel.WorldClipRect();
        if (!Overlaps(shown, clip)) {
            return;
        }
        const auto* view = panel.Owner()->GetComponent<ScrollView>();
        const std::string cut = what + " spans " + screen.Span(shown) + " past the clip of " +
                                panel.Owner()->Path() + " (" + screen.Span(clip) + ")";
        if (view == nullptr && !Inside(shown, clip)) {
            screen.Add(*widget.Owner(), ScreenCheck::kPastClip, cut);
            return;
        }
        if (view != nullptr) {
            if (const char* why = ScrollCut(*view, panel, shown, clip)) {
                screen.Add(*widget.Owner(), ScreenCheck::kPastClip, cut + ", " + why);
                return;
            }
        }
        shown = Intersect(shown, clip);
    }
    if (!Overlaps(shown, screen.rect)) {
        return;
    }
    if (!Inside(shown, screen.rect)) {
        screen.Add(*widget.Owner(), ScreenCheck::kPastScreen,
                   what + " spans " + screen.Span(shown) + " on a screen of " +
                       screen.Span(screen.rect));
    }
}

bool HasPlaceholder(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() &&
            (text[i + 1] == 's' || text[i + 1] == 'd' ||
             (text[i + 1] >= '0' && text[i + 1] <= '9' && i + 2 < text.size() &&
              text[i + 2] == '$'))) {
            return true;
        }
        if (text[i] != '{') {
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) != 0 ||
                                     text[end] == '_')) {
            ++end;
        }
        if (end < text.size() && text[end] == '}') {
            return true;
        }
    }
    return false;
}

// Letters of any script: ASCII ones, and whatever is written outside ASCII (Hangul, kana, Han,
// accented Latin, emoji), which no one types as a symbol by mistake.
bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalpha(u) != 0;
    });
}

// The control a label is the caption of: the nearest one at or a few objects above it.
const Widget* CaptionOf(const Label& label) {
    int steps = 0;
    for (const GameObject* o = label.Owner(); o != nullptr && steps < 3; o = o->Parent(), ++steps) {
        if (const Widget* w = Widget::On(*o); w != nullptr && w != &label && IsControl(*w)) {
            return w;
        }
    }
    return nullptr;
}

bool ShowsPicture(const Widget& widget) {
    if (!Shown(widget)) {
        return false;
    }
    if (const auto* sprite = ComponentCast<Sprite>(&widget)) {
        return !sprite->AtlasName().empty() && !sprite->SpriteName().empty();
    }
    if (const auto* texture = ComponentCast<Texture>(&widget)) {
        return texture->HasContent();
    }
    return false;
}

// Whether the control says what it does besides `caption`: a picture of its own (an icon) or
// another text in words ("Free" over a price of "0").
bool SaysOtherwise(const Widget& control, const Label& caption) {
    std::vector<Widget*> widgets;
    control.Owner()->GetComponentsInChildren<Widget>(widgets);
    return std::any_of(widgets.begin(), widgets.end(), [&](const Widget* w) {
        if (w->Owner() == control.Owner() || w == &caption) {
            return false;
        }
        if (const auto* label = ComponentCast<Label>(w)) {
            return Shown(*label) && HasLetter(VisibleText(*label));
        }
        return ShowsPicture(*w);
    });
}

// A whole number written at `at`, its thousands grouped by commas or not; `end` after it.
bool ReadNumber(std::string_view text, size_t at, long long& value, size_t& end) {
    value = 0;
    end = at;
    bool digits = false;
    while (end < text.size()) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            value = std::min<long long>(value * 10 + (c - '0'), 1'000'000'000'000LL);
            digits = true;
            ++end;
        } else if (c == ',' && digits && end + 1 < text.size() && text[end + 1] >= '0' &&
                   text[end + 1] <= '9') {
            ++end;
        } else {
            break;
        }
    }
    return digits;
}

// Whether `text` at `at` begins with a word in `words` (after spaces), the next character being
// no ASCII letter ("d" but not "dress").
bool UnitAt(std::string_view text, size_t at, std::initializer_list<std::string_view> words) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    for (const std::string_view word : words) {
        if (text.substr(at).starts_with(word)) {
            const size_t after = at + word.size();
            const bool ascii = static_cast<unsigned char>(word.front()) < 0x80;
            if (!ascii || after >= text.size() ||
                std::isalpha(static_cast<unsigned char>(text[after])) == 0) {
                return true;
            }
        }
    }
    return false;
}

// A time left longer than any season or event runs: a clock past a year of hours
// ("639917:15:13"), or more than a year of days or hours ("26662 days left", "9000h"). How long
// ago something was may well be longer ("400 days ago").
bool LongCountdown(std::string_view text) {
    constexpr long long kYearDays = 366;
    constexpr long long kYearHours = kYearDays * 24;
    for (const std::string_view ago : {"ago", "\xec\xa0\x84", "\xe5\x89\x8d"}) {  // ago, 전, 前
        if (text.find(ago) != std::string_view::npos) {
            return false;
        }
    }
    for (size_t at = 0; at < text.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(text[at])) == 0) {
            continue;
        }
        long long value = 0;
        size_t end = at;
        ReadNumber(text, at, value, end);
        const bool clock = end + 3 < text.size() && text[end] == ':' &&
                           std::isdigit(static_cast<unsigned char>(text[end + 1])) != 0 &&
                           std::isdigit(static_cast<unsigned char>(text[end + 2])) != 0 &&
                           text[end + 3] == ':';
        if (clock && value > kYearHours) {
            return true;
        }
        // day, 일, 日, 天
        if (value > kYearDays &&
            UnitAt(text, end, {"days", "day", "d", "\xec\x9d\xbc", "\xe6\x97\xa5", "\xe5\xa4\xa9"})) {
            return true;
        }
        // hours, 시간, 時間, 小时, 小時
        if (value > kYearHours &&
            UnitAt(text, end, {"hours", "hour", "h", "\xec\x8b\x9c\xea\xb0\x84", "\xe6\x99\x82\xe9\x96\x93",
                               "\xe5\xb0\x8f\xe6\x97\xb6", "\xe5\xb0\x8f\xe6\x99\x82"})) {
            return true;
        }
        at = end;
    }
    return false;
}

bool NamedAsTitle(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("title") != std::string::npos;
}

void CheckText(Screen& screen, const Label& label) {
    const std::string text = VisibleText(label);
    const Widget* control = CaptionOf(label);
    if (text.find_first_not_of(" \n\t") == std::string::npos) {
        // An empty caption is the control's to answer for (blank control) when nothing else on
        // it speaks; a title has nothing else.
        if (NamedAsTitle(label.Owner()->Name()) && label.Width() > 0.0f) {
            screen.Add(*label.Owner(), ScreenCheck::kEmptyText, "the title shows nothing");
        }
        return;
    }
    if (HasPlaceholder(text)) {
        screen.Add(*label.Owner(), ScreenCheck::kPlaceholder, "it reads \"" + text + "\"");
    }
    if (LongCountdown(text)) {
        screen.Add(*label.Owner(), ScreenCheck::kLongCountdown,
                   "it reads \"" + text + "\", longer than a year");
    }
    if (control != nullptr && !HasLetter(text) && !SaysOtherwise(*control, label)) {
        screen.Add(*label.Owner(), ScreenCheck::kRawLabel,
                   "the caption of " + control->Owner()->Path() + " reads \"" + text +
                       "\", which says nothing of what it does");
    }
}

bool Speaks(const Widget& widget) {
    if (const auto* label = ComponentCast<Label>(&widget)) {
        return Shown(*label) && label->Text().find_first_not_of(" \n\t") != std::string::npos;
    }
    return ShowsPicture(widget);
}

float Area(const Rect& r) {
    return r.width * r.height;
}

// A widget drawn on the screen that says something (a text or a picture), with what of it the
// clips above it leave, and the page or bar it is part of.
struct Speaker {
    const Widget* widget;
    Rect shown;
    const GameObject* layer;
};

// The speakers among the drawn widgets, found once for every control to look among. What a clip
// hides wholly (a figure's legs below its portrait's frame) says nothing.
std::vector<Speaker> SpeakersOf(const std::vector<Widget*>& drawn) {
    std::vector<Speaker> speakers;
    for (const Widget* w : drawn) {
        if (w->Owner() == nullptr || !Speaks(*w)) {
            continue;
        }
        const auto* label = ComponentCast<Label>(w);
        const Rect shown = Clipped(*w, label != nullptr ? TextExtent(*label) : w->WorldRect());
        if (Area(shown) > kSlack * kSlack) {
            speakers.push_back({w, shown, LayerOf(*w->Owner())});
        }
    }
    return speakers;
}

// Whether anything the player sees on the control says what it does: a text or a picture drawn
// on it, below it in the tree or beside it on the same page (a slot's button lies over the slot's
// icon); a page or bar drawn under this one speaks for none of its controls. A picture much
// larger than the control is the page's ground, not the control's look.
bool SaysSomething(const Widget& control, const std::vector<Speaker>& speakers) {
    const Rect area = control.WorldRect();
    const GameObject* layer = LayerOf(*control.Owner());
    return std::any_of(speakers.begin(), speakers.end(), [&](const Speaker& speaker) {
        if (Below(speaker.widget->Owner(), control.Owner())) {
            return true;
        }
        const Rect& shown = speaker.shown;
        return speaker.layer == layer &&
               Area(Intersect(shown, area)) >= 0.25f * std::min(Area(area), Area(shown)) &&
               Area(shown) <= 4.0f * Area(area);
    });
}

// A block drawn in colour alone: a plain widget, or a sprite that names no picture.
bool IsPlainBlock(const Widget& widget) {
    if (ComponentCast<Label>(&widget) != nullptr || ComponentCast<Texture>(&widget) != nullptr) {
        return false;
    }
    const auto* sprite = ComponentCast<Sprite>(&widget);
    return sprite == nullptr || sprite->AtlasName().empty() || sprite->SpriteName().empty();
}

// A box made to hold a text that holds none: a plain block whose own labels are all empty, with
// nothing else on it that speaks (a bar for the club's name left with no name in it).
bool IsEmptyTextBox(const Widget& widget, const std::vector<Speaker>& speakers) {
    if (!IsPlainBlock(widget)) {
        return false;
    }
    const GameObject& object = *widget.Owner();
    bool holdsLabel = false;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = *object.Child(i);
        const auto* label = child.GetComponent<Label>();
        if (label != nullptr && child.ActiveInHierarchy() && label->Enabled()) {
            holdsLabel = true;
        }
    }
    return holdsLabel && !SaysSomething(widget, speakers);
}

// Whether a scroll view's window cuts part of the widget off: a cell scrolled half in shows what
// it holds once scrolled on.
bool CutByScrolling(const Widget& widget) {
    const Rect whole = widget.WorldRect();
    for (const GameObject* o = widget.Owner(); o != nullptr; o = o->Parent()) {
        for (const Panel* panel : o->GetComponents<Panel>()) {
            if (panel->Enabled() && panel->Clips() && o->GetComponent<ScrollView>() != nullptr &&
                !Inside(whole, panel->WorldClipRect())) {
                return true;
            }
        }
    }
    return false;
}

void CheckBlank(Screen& screen, const Widget& widget, const std::vector<Speaker>& speakers) {
    // What the clips or the screen's edges hide wholly shows nothing blank, nor does a cell whose
    // words or picture lie in the part a list has not scrolled in yet.
    if (ScreenSized(widget, screen.rect) ||
        Area(Intersect(Clipped(widget, widget.WorldRect()), screen.rect)) <= kSlack * kSlack ||
        CutByScrolling(widget)) {
        return;
    }
    // A bar's look is its fill, which is colour by nature.
    if (IsControl(widget) && widget.Owner()->GetComponent<Slider>() == nullptr &&
        !SaysSomething(widget, speakers)) {
        screen.Add(*widget.Owner(), ScreenCheck::kBlankControl,
                   "it shows neither words nor a picture");
    } else if (!IsControl(widget) && IsEmptyTextBox(widget, speakers)) {
        screen.Add(*widget.Owner(), ScreenCheck::kBlankControl,
                   "a box for a text that shows none");
    }
}

// The control a widget is a part of (its face, its icon, its caption): the nearest one at or a
// few objects above it that `is` says is one.
template <class Is>
const Widget* PartOf(const Widget& widget, Is&& is) {
    int steps = 0;
    for (const GameObject* o = widget.Owner(); o != nullptr && steps < 4;
         o = o->Parent(), ++steps) {
        if (const Widget* w = Widget::On(*o); w != nullptr && is(*w)) {
            return w;
        }
    }
    return nullptr;
}

const Widget* PartOfControl(const Widget& widget) {
    return PartOf(widget, [](const Widget& w) { return IsControl(w); });
}

// How much of the widget's colour reaches the screen.
float Opacity(const Widget& widget) {
    return widget.FinalAlpha() * widget.GetColor().a;
}

// A control of a page or bar drawn over a control of another that is drawn before it: the lobby's
// side menu left open over a page opened above the lobby covers that page's buttons. Each
// covered control is named once, with the first part of another page lying over it. A popup's
// backdrop between them makes what lies under it out of reach on purpose.
void CheckDrawnOver(Screen& screen, const std::vector<Widget*>& drawn) {
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Widget& control = *drawn[i];
        const auto* text = ComponentCast<Label>(&control);
        const bool reads = text != nullptr && HasLetter(VisibleText(*text));
        if (control.Owner() == nullptr || !Shown(control) ||
            !(reads || IsControl(control, true)) || ScreenSized(control, screen.rect)) {
            continue;
        }
        const Rect area = Intersect(
            Clipped(control, reads ? TextExtent(*text) : control.WorldRect()), screen.rect);
        if (Area(area) <= kSlack * kSlack) {
            continue;
        }
        const GameObject* layer = LayerOf(*control.Owner());
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Widget& above = *drawn[j];
            if (above.Owner() == nullptr || !Shown(above) || Opacity(above) < 0.3f) {
                continue;
            }
            if (ScreenSized(above, screen.rect)) {
                break;
            }
            // What takes no touch of its own (a toast, a tutorial's words) only passes over.
            const GameObject* aboveLayer = LayerOf(*above.Owner());
            if (aboveLayer == layer || PartOf(above, [&screen](const Widget& w) {
                                           return w.GetHitMode() == HitMode::Consume &&
                                                  !ScreenSized(w, screen.rect);
                                       }) == nullptr) {
                continue;
            }
            const auto* label = ComponentCast<Label>(&above);
            if (label != nullptr && VisibleText(*label).find_first_not_of(" \n\t") ==
                                        std::string::npos) {
                continue;
            }
            const Rect over = Clipped(above, label != nullptr ? TextExtent(*label)
                                                              : above.WorldRect());
            if (Area(Intersect(over, area)) >= 0.15f * Area(area)) {
                screen.Add(*control.Owner(), ScreenCheck::kDrawnOver,
                           std::string(reads ? "its text" : "the control") + " at " +
                               screen.Span(area) + " lies under " +
                               above.Owner()->Path() + ", of another page drawn over it");
                break;
            }
        }
    }
}

// A control's own picture (its arrow, its icon) under an opaque block of colour drawn after it:
// the player sees a blank square where the picture belongs.
void CheckHiddenPictures(Screen& screen, const std::vector<Widget*>& drawn) {
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Widget& picture = *drawn[i];
        if (picture.Owner() == nullptr || !ShowsPicture(picture)) {
            continue;
        }
        const Widget* control = PartOfControl(picture);
        if (control == nullptr || control == &picture) {
            continue;
        }
        const Rect area = Intersect(Clipped(picture, picture.WorldRect()), screen.rect);
        if (Area(area) <= kSlack * kSlack) {
            continue;
        }
        // A popup's window over the page hides the page's pictures as it means to; what another
        // page or bar draws over it is the drawn-over rule's.
        const GameObject* layer = LayerOf(*picture.Owner());
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Widget& above = *drawn[j];
            if (above.Owner() == nullptr || !Shown(above)) {
                continue;
            }
            if (ScreenSized(above, screen.rect) && Opacity(above) > 0.05f) {
                break;
            }
            if (!IsPlainBlock(above) || Opacity(above) < 0.9f || LayerOf(*above.Owner()) != layer) {
                continue;
            }
            if (Area(Intersect(Clipped(above, above.WorldRect()), area)) >= 0.5f * Area(area)) {
                screen.Add(*picture.Owner(), ScreenCheck::kHiddenPicture,
                           "the picture of " + control->Owner()->Path() + " lies under " +
                               above.Owner()->Path() + ", a plain block drawn over it");
                break;
            }
        }
    }
}

// The pictures a cell of a strip shows, as one key: each shown sprite's atlas and name, each
// texture's name (or the image itself); and whether words name the cell.
struct CellLook {
    std::string pictures;
    bool named = false;
};

std::string PictureName(const Texture& texture) {
    if (!texture.TextureName().empty() || texture.Image() == nullptr) {
        return texture.TextureName();
    }
    if (!texture.Image()->Name().empty()) {
        return texture.Image()->Name();
    }
    // A picture made at run time without a name is itself only.
    char image[32];
    std::snprintf(image, sizeof image, "%p", static_cast<const void*>(texture.Image().get()));
    return image;
}

CellLook LookOf(const GameObject& cell) {
    std::vector<Widget*> widgets;
    cell.GetComponentsInChildren<Widget>(widgets);
    std::vector<std::string> pictures;
    CellLook look;
    for (const Widget* w : widgets) {
        if (!Shown(*w) || Area(Clipped(*w, w->WorldRect())) <= kSlack * kSlack) {
            continue;
        }
        if (const auto* label = ComponentCast<Label>(w)) {
            look.named = look.named ||
                         VisibleText(*label).find_first_not_of(" \n\t") != std::string::npos;
        } else if (const auto* sprite = ComponentCast<Sprite>(w); sprite != nullptr &&
                                                                  ShowsPicture(*sprite)) {
            pictures.push_back(sprite->AtlasName() + ":" + sprite->SpriteName());
        } else if (const auto* texture = ComponentCast<Texture>(w); texture != nullptr &&
                                                                    ShowsPicture(*texture)) {
            pictures.push_back(PictureName(*texture));
        }
    }
    std::sort(pictures.begin(), pictures.end());
    for (const std::string& picture : pictures) {
        look.pictures += picture + ";";
    }
    return look;
}

// The control a cell of a strip is: the cell's own, or that of one of its children.
const Widget* CellControl(const GameObject& cell) {
    if (const Widget* w = Widget::On(cell); w != nullptr && IsControl(*w)) {
        return w;
    }
    for (size_t i = 0; i < cell.ChildCount(); ++i) {
        if (const Widget* w = Widget::On(*cell.Child(i)); w != nullptr && IsControl(*w)) {
            return w;
        }
    }
    return nullptr;
}

// A strip of like cells, each a control that only its picture names (a tab of categories), that
// tells some cells apart by their pictures and shows one picture on several others: those the
// player cannot tell apart. Cells named by a text may well share a picture (each day of a board
// with the same reward), and so may a strip of one picture throughout (empty slots) or a field
// of like tiles with one turned.
void CheckStrip(Screen& screen, const GameObject& strip) {
    constexpr size_t kAlike = 3;
    std::vector<std::pair<const GameObject*, std::string>> cells;
    Vec2 size;
    for (size_t i = 0; i < strip.ChildCount(); ++i) {
        const GameObject& cell = *strip.Child(i);
        const Widget* control = cell.ActiveInHierarchy() ? CellControl(cell) : nullptr;
        if (control == nullptr || !Shown(*control)) {
            continue;
        }
        const Rect r = control->WorldRect();
        if (cells.empty()) {
            size = {r.width, r.height};
        } else if (std::fabs(r.width - size.x) > 0.1f * size.x ||
                   std::fabs(r.height - size.y) > 0.1f * size.y) {
            return;
        }
        const CellLook look = LookOf(cell);
        if (look.named || look.pictures.empty()) {
            return;
        }
        cells.emplace_back(&cell, look.pictures);
    }
    if (cells.size() < kAlike) {
        return;
    }
    std::unordered_map<std::string, size_t> counts;
    for (const auto& cell : cells) {
        ++counts[cell.second];
    }
    // The strip tells cells apart by their pictures when two or more have one of their own; a
    // field of like tiles with one dug up does not.
    const auto own = std::count_if(counts.begin(), counts.end(),
                                   [](const auto& look) { return look.second == 1; });
    if (own < 2) {
        return;
    }
    for (const auto& [picture, count] : counts) {
        if (count >= kAlike) {
            std::string pictureName = picture.substr(0, picture.size() - 1);
            screen.Add(strip, ScreenCheck::kSamePicture,
                       std::to_string(count) + " of its " + std::to_string(cells.size()) +
                           " cells show the same " + pictureName +
                           ", and nothing else tells them apart");
        }
    }
}

void CheckStrips(Screen& screen, const std::vector<Widget*>& drawn) {
    std::vector<const GameObject*> strips;
    for (const Widget* w : drawn) {
        if (w->Owner() == nullptr || !IsControl(*w)) {
            continue;
        }
        // A control is a strip's cell, or the control of one (a slot's button on its slot).
        const GameObject* cell = w->Owner();
        for (int up = 0; up < 2 && cell != nullptr && cell->Parent() != nullptr; ++up) {
            const GameObject* strip = cell->Parent();
            if (std::find(strips.begin(), strips.end(), strip) == strips.end()) {
                strips.push_back(strip);
            }
            cell = strip;
        }
    }
    for (const GameObject* strip : strips) {
        CheckStrip(screen, *strip);
    }
}

void CheckPictureSet(Screen& screen, const Widget& widget) {
    const auto* texture = ComponentCast<Texture>(&widget);
    if (texture != nullptr && !texture->HasContent() && widget.Width() > 0.0f &&
        widget.Height() > 0.0f) {
        screen.Add(*widget.Owner(), ScreenCheck::kNoPicture, "a texture with nothing to show");
    }
}

}  // namespace

std::string ScreenFinding::Line() const {
    return picture + ": " + rule + " at " + path + ": " + detail;
}

std::vector<ScreenFinding> ScreenCheck::Run(const std::string& picture) {
    RenderStats stats;
    Renderer::Screen(&stats);
    return Run(picture, stats);
}

std::vector<ScreenFinding> ScreenCheck::Run(const std::string& picture, const RenderStats& stats) {
    std::vector<ScreenFinding> findings = OfTree(picture);
    AddDrawn(picture, stats, findings);
    return findings;
}

std::vector<ScreenFinding> ScreenCheck::OfTree(const std::string& picture) {
    Screen screen;
    screen.picture = picture;
    const Vec2 size = UIRoot::ScreenSize();
    screen.rect = {0.0f, 0.0f, size.x, size.y};
    CheckCovered(screen);
    const std::vector<Widget*> drawn = WidgetTree::DrawOrder();
    const std::vector<Speaker> speakers = SpeakersOf(drawn);
    for (const Widget* widget : drawn) {
        if (!Shown(*widget) || widget->Owner() == nullptr) {
            continue;
        }
        CheckEdges(screen, *widget);
        if (const auto* label = ComponentCast<Label>(widget)) {
            CheckText(screen, *label);
        }
        CheckPictureSet(screen, *widget);
        CheckBlank(screen, *widget, speakers);
    }
    CheckDrawnOver(screen, drawn);
    CheckHiddenPictures(screen, drawn);
    CheckStrips(screen, drawn);
    return std::move(screen.findings);
}

void ScreenCheck::AddDrawn(const std::string& picture, const RenderStats& stats,
                           std::vector<ScreenFinding>& findings) {
    for (size_t i = 0; i < stats.missingPictureNames.size(); ++i) {
        const std::string path =
            i < stats.missingPicturePaths.size() ? stats.missingPicturePaths[i] : std::string();
        findings.push_back({picture, path, std::string(kNoPicture),
                            stats.missingPictureNames[i] + " did not load"});
    }
    for (const RenderStats::BrokenWord& broken : stats.brokenWords) {
        findings.push_back({picture, broken.path, std::string(kBrokenWord),
                            "a line breaks at \"" + broken.where + "\""});
    }
}

}  // namespace engine
