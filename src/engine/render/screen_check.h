#pragma once
// What a player would see wrong on the screen as it stands: the faults a person notices on a
// picture that no request, log line or page stack shows. The runner runs it on every `shot`, the
// road tests fail on any finding, and a test can run it on the screen it built.
//
// The rules, each named in its findings:
//   covered            a control that takes taps (a button, toggle, slider, field; not a scroll
//                      area or a drag surface) whose centre another widget takes: a tap there
//                      reaches the other one. Not when a widget as large as the screen lies
//                      between them (a popup's backdrop, a touch block): that one is meant to.
//                      Nor a piece of a scene the player arranges (a room's prop under another).
//   past the screen    a control or a label's text that shows in part, running past the screen's
//                      edge; wholly outside counts as not shown.
//   past its clip      the same against the clip of a panel that does not scroll; and against a
//                      scroll view's window where no scrolling shows the rest: across the way the
//                      list moves (a side menu narrower than its labels), or the first row cut at
//                      the start of a list that rests at its start. A row cut where the list goes
//                      on, or scrolled wholly out of sight, is what scrolling is for.
//   placeholder        a label showing an unfilled placeholder: "{0}", "{name}", "%s", "%d".
//   raw label          a control's caption with no letter in it ("2", "[ ]", "<>", "-") while the
//                      control shows no picture and no other words that say what it does.
//   empty text         a label named as a title left empty.
//   blank control      a control that shows neither words nor a picture: a plain block of colour
//                      that says nothing of what it does. What a clip hides, or what another page
//                      or bar shows where it lies, says nothing for it. Also a plain box made to
//                      hold a text that holds none (a bar whose label is empty).
//   no picture         a sprite or texture that names a picture that did not load, an icon that
//                      names none, or a texture with nothing to show.
//   broken word        text that the wrapping broke inside a word ("Traini / ng").
//   long countdown     a time left longer than a year: a clock past a year of hours
//                      ("639917:15:13"), more than a year of days or hours ("26662 days left"),
//                      in each language's words; not how long ago something was.
//   drawn over         a control or a text of one page, popup or bar (the objects on each layer
//                      of the interface) that a part of another, drawn after it, covers in part:
//                      the lobby's side menu over the page opened above the lobby, the top bar
//                      over a page's title. Not under a popup's backdrop, nor under what takes no
//                      touches (a toast).
//   hidden picture     a control's own picture (its arrow, its icon) under an opaque plain block
//                      of its own page drawn after it: a blank square where the picture belongs.
//   same picture       a strip of like cells named by their pictures alone (a tab of categories)
//                      that tells two or more apart by pictures of their own and shows one picture
//                      on three or more others. Cells named by a text may share one (days with one
//                      reward), and so may a strip of one picture throughout (empty slots) or a
//                      field of like tiles with one turned.
// Only what is shown counts: present, visible, and with its final alpha above nothing.
//
// Main thread only, as all drawing is; it reads the tree and never changes it (but AddDrawn, which
// reads only the stats it is given).

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct ScreenFinding {
    std::string picture;  // the shot's file, or whatever the caller calls the screen
    std::string path;     // the object's path from its scene root
    std::string rule;     // one of the names above
    std::string detail;   // what it shows, and what is in the way

    // "PICTURE: RULE at PATH: DETAIL", the line the runner prints.
    std::string Line() const;
    bool operator==(const ScreenFinding&) const = default;
};

class ScreenCheck {
public:
    static constexpr std::string_view kCovered = "covered";
    static constexpr std::string_view kPastScreen = "past the screen";
    static constexpr std::string_view kPastClip = "past its clip";
    static constexpr std::string_view kPlaceholder = "placeholder";
    static constexpr std::string_view kRawLabel = "raw label";
    static constexpr std::string_view kEmptyText = "empty text";
    static constexpr std::string_view kBlankControl = "blank control";
    static constexpr std::string_view kNoPicture = "no picture";
    static constexpr std::string_view kBrokenWord = "broken word";
    static constexpr std::string_view kLongCountdown = "long countdown";
    static constexpr std::string_view kDrawnOver = "drawn over";
    static constexpr std::string_view kHiddenPicture = "hidden picture";
    static constexpr std::string_view kSamePicture = "same picture";

    // The screen as it stands, drawn once for what only drawing finds (pictures that do not
    // load, words the real glyphs' wrapping breaks).
    static std::vector<ScreenFinding> Run(const std::string& picture);
    // The same with the stats of a render of this very screen (Renderer::Screen), so a caller
    // that has just drawn it does not draw it again.
    static std::vector<ScreenFinding> Run(const std::string& picture, const RenderStats& stats);
    // The two halves of that: what the tree shows, found now (main thread), and then what the
    // render of it found, added after (any thread, from the stats alone).
    static std::vector<ScreenFinding> OfTree(const std::string& picture);
    static void AddDrawn(const std::string& picture, const RenderStats& stats,
                         std::vector<ScreenFinding>& findings);
};

}  // namespace engine
