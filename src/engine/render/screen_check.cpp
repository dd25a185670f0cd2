#include "engine/render/screen_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>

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
bool IsControl(const Widget& widget) {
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
            ComponentCast<TouchListener>(c) != nullptr) {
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
        const bool scrolls = panel.Owner()->GetComponent<ScrollView>() != nullptr;
        if (!scrolls && !Inside(shown, clip)) {
            screen.Add(*widget.Owner(), ScreenCheck::kPastClip,
                       what + " spans " + screen.Span(shown) + " past the clip of " +
                           panel.Owner()->Path() + " (" + screen.Span(clip) + ")");
            return;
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

// A widget drawn on the screen that says something (a text or a picture), with where it shows.
struct Speaker {
    const Widget* widget;
    Rect shown;
};

// The speakers among the drawn widgets, found once for every control to look among.
std::vector<Speaker> SpeakersOf(const std::vector<Widget*>& drawn) {
    std::vector<Speaker> speakers;
    for (const Widget* w : drawn) {
        if (w->Owner() == nullptr || !Speaks(*w)) {
            continue;
        }
        const auto* label = ComponentCast<Label>(w);
        speakers.push_back({w, label != nullptr ? TextExtent(*label) : w->WorldRect()});
    }
    return speakers;
}

// Whether anything the player sees on the control says what it does: a text or a picture drawn
// on it, below it in the tree or beside it (a slot's button lies over the slot's icon). A picture
// much larger than the control is the page's ground, not the control's look.
bool SaysSomething(const Widget& control, const std::vector<Speaker>& speakers) {
    const Rect area = control.WorldRect();
    return std::any_of(speakers.begin(), speakers.end(), [&](const Speaker& speaker) {
        if (Below(speaker.widget->Owner(), control.Owner())) {
            return true;
        }
        const Rect& shown = speaker.shown;
        return Area(Intersect(shown, area)) >= 0.25f * std::min(Area(area), Area(shown)) &&
               Area(shown) <= 4.0f * Area(area);
    });
}

void CheckBlank(Screen& screen, const Widget& widget, const std::vector<Speaker>& speakers) {
    // A bar's look is its fill, which is colour by nature.
    if (IsControl(widget) && widget.Owner()->GetComponent<Slider>() == nullptr &&
        !ScreenSized(widget, screen.rect) && !SaysSomething(widget, speakers)) {
        screen.Add(*widget.Owner(), ScreenCheck::kBlankControl,
                   "it shows neither words nor a picture");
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
