// The screen check on planted screens: each builds the little it takes to show one fault (or to
// show that a look-alike is none), and the check must name exactly the objects and rules planted.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/screen_check.h"
#include "engine/widgets/drag_surface.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scene_piece.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_handler.h"
#include "engine/widgets/touch_listener.h"
#include "test_widget_fixture.h"

namespace enginetest {
namespace {

using engine::ScreenCheck;
using engine::Vec2;

// The planted screens' builders use these from outside the fixture.
class ScreenCheckTest : public UiTest {
public:
    using UiTest::Box;

    // Cases that need words to run over an edge pass an empty size with ResizeFreely, so the text
    // itself makes the extent. The default, Shrink, is for labels that should cause no finding of
    // their own.
    engine::Label* Text(engine::GameObject* parent, const std::string& name, Vec2 position,
                        Vec2 size, const std::string& text,
                        engine::Label::Overflow overflow = engine::Label::Overflow::Shrink) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->GetTransform().localPosition = position;
        auto* label = object->AddComponent<engine::Label>();
        label->SetSize(size);
        label->SetOverflow(overflow);
        label->SetText(text);
        return label;
    }
    // A button that says what it does, unless it is given no words.
    engine::GameObject* Control(engine::GameObject* parent, const std::string& name,
                                Vec2 position, Vec2 size = {160.0f, 60.0f}, int depth = 0,
                                const std::string& caption = "Go") {
        // The button is built first because the caption hangs below it as "lbl"; findings about
        // the words therefore read "tab2/lbl", while findings about the button read "tab2". The
        // caption box is 10 units smaller each way, so a 160 by 60 button holds a 150 by 50 label.
        engine::GameObject* button = ButtonBox(parent, name, position, size, clicks, depth)->Owner();
        if (!caption.empty()) {
            Text(button, "lbl", {}, {size.x - 10.0f, size.y - 10.0f}, caption);
        }
        return button;
    }
    // An empty caption makes Control skip the label altogether. That differs from Text with "",
    // which leaves a label object behind that holds no words, and the check has a separate rule
    // for each.
    engine::GameObject* Bare(engine::GameObject* parent, const std::string& name, Vec2 position) {
        return Control(parent, name, position, {160.0f, 60.0f}, 0, "");
    }
    // A clipped scroll view's window of `size` at `position`, scrolled by `scrolled` (the content
    // moved up or left by that much, as a drag leaves it).
    engine::GameObject* List(engine::GameObject* parent, const std::string& name, Vec2 position,
                             Vec2 size, engine::ScrollView::Movement movement,
                             Vec2 scrolled = {}) {
        engine::GameObject* list = engine::GameObject::Create(name, parent);
        // The object moves with its content and the clip offset moves the other way by the same
        // amount, so the window stays at `position`. With position y -100 and scrolled y 60, the
        // object stands at -40 and the offset is -60, which puts the window's middle back at -100.
        // Change one sign without the other and the window drifts off with the content.
        list->GetTransform().localPosition = {position.x - scrolled.x, position.y + scrolled.y};
        auto* panel = list->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
        panel->SetClipRegion({}, size);
        panel->SetClipOffset({scrolled.x, -scrolled.y});
        list->AddComponent<engine::ScrollView>()->SetMovement(movement);
        return list;
    }
    // A layer of the interface (a page layer, the bar above it), which draws whole above the
    // ones before it.
    engine::GameObject* Layer(engine::GameObject* parent, const std::string& name, int order) {
        // The order decides between layers before any widget's depth does: slotMissions on the HUD
        // layer (100) is drawn over btnDispatch on the Page layer (0) though both have depth 0.
        engine::GameObject* layer = engine::GameObject::Create(name, parent);
        auto* panel = layer->AddComponent<engine::Panel>();
        panel->SetSortingOrder(order);
        panel->SetSortingRoot(true);
        return layer;
    }
    // A picture of its own, which needs nothing loaded.
    engine::Texture* Picture(engine::GameObject* parent, const std::string& name,
                             const std::string& picture, Vec2 size = {40.0f, 40.0f},
                             int depth = 1) {
        auto* texture = engine::GameObject::Create(name, parent)->AddComponent<engine::Texture>();
        texture->SetSize(size);
        texture->SetDepth(depth);
        // Each call makes a new 2 by 2 image, so two pictures are alike only through the name
        // given here. The repeated-picture case relies on that: cells given "spool" must count as
        // showing one picture. The default depth of 1 puts the picture above a button of depth 0.
        texture->SetImage(engine::Image(2, 2).ToTexture(picture));
        return texture;
    }
    // The names are set as given, with no look at whether the atlas holds such a sprite, which
    // lets a case plant one that cannot be drawn.
    engine::Sprite* Icon(engine::GameObject* parent, const std::string& name,
                         const std::string& atlas, const std::string& sprite) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* icon = object->AddComponent<engine::Sprite>();
        icon->SetSize({40.0f, 40.0f});
        icon->SetAtlasName(atlas);
        icon->SetSpriteName(sprite);
        return icon;
    }

    int clicks = 0;
};

// What an empty list leaves: the surface its cells are dragged by, with nothing on it.
class DragSurface : public engine::Component,
                    public engine::TouchHandler,
                    public engine::DragSurface {};

// A prop of a room the player furnishes: another may stand over it.
class Piece : public engine::Component,
              public engine::TouchHandler,
              public engine::ScenePiece {};

// One screen and all that the check may say about it. The builder fills an empty root; an empty
// findings list means the check must stay silent. The rules are views, so they have to refer to
// text that outlives the table, as the ScreenCheck constants do.
struct Planted {
    const char* what;
    std::function<void(ScreenCheckTest&, engine::GameObject* root)> build;
    // Path below "UI Root/" and rule of each finding, in the check's order.
    std::vector<std::pair<std::string, std::string_view>> findings;
};

// The whole ordered list is compared for each case, so a finding too many fails just as a missing
// one does. That is why most cases mix a fault with look-alikes: the look-alikes prove the rule
// does not reach too far.
TEST_F(ScreenCheckTest, NamesEachPlantedFaultAndNothingElse) {
    const std::vector<Planted> cases = {
        {"a clean screen: a captioned button, a label, a backdrop over a page",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             t.Control(root, "btnBuy", {0, -300}, {160, 60}, 0, "Buy 100");
             t.Text(root, "lbMessage", {0, 200}, {600, 60}, "Welcome back");
             t.Control(root, "btnUnder", {0, 0});
             // The backdrop is as large as the screen and consumes hits, so it takes the centre of
             // btnUnder at (0, 0). No finding is expected: a page shut off by a popup's backdrop
             // is meant to be out of reach.
             auto* backdrop = engine::Widget::On(*t.Box(root, "Backdrop", {}, {720, 1280}));
             backdrop->SetHitMode(engine::HitMode::Consume);
             t.Control(root, "btnPopup", {0, 400});
         },
         {}},
        {"a button on a larger card, and a popup's button over a page's under its backdrop",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             t.Control(root, "cardSlot", {0, 300}, {300, 300});
             // The small button sits on the card's very centre, (0, 300), yet the card is not
             // reported. The button spans -50 to 50 across and lies wholly within the card's -150
             // to 150, leaving plenty of the card to tap.
             t.Control(root, "btnOnCard", {0, 300}, {100, 60}, 2);
             t.Control(root, "btnPage", {0, -300});
             auto* backdrop = engine::Widget::On(*t.Box(root, "Backdrop", {}, {720, 1280}, 5));
             backdrop->SetHitMode(engine::HitMode::Consume);
             // Same place and size as btnPage, with the backdrop's depth of 5 between their 0 and
             // 6. Without the backdrop in between, this would be one button plainly lying on
             // another.
             t.Control(root, "btnPopup", {0, -300}, {160, 60}, 6);
         },
         {}},
        {"a button whose centre another takes",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             t.Control(root, "btnScreenshot", {0, 0});
             // Spans -30 to 70 across and -40 to 60 up, which takes in btnScreenshot's centre at
             // (0, 0), and depth 5 beats 0. Unlike the button on the card, it reaches past the
             // 60-high button below it. Only the lower of the two is reported.
             t.Control(root, "btnSideMenu", {20, 10}, {100, 100}, 5);
         },
         {{"btnScreenshot", ScreenCheck::kCovered}}},
        {"a control and a label running off the screen's right edge",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             // The screen is 720 wide with its origin in the middle, so its right edge is at 360.
             // This button runs from 250 to 410 and loses its last 50 units.
             t.Control(root, "btnReplay", {330, 0}, {160, 60}, 0, "Replay");
             t.Text(root, "lbAttendance", {330, 200}, {}, "Attendance",
                    engine::Label::Overflow::ResizeFreely);
             // Nothing of this label touches the screen, so it counts as parked outside rather
             // than cut, and no finding is expected.
             t.Text(root, "lbFarAway", {2000, 0}, {}, "Offscreen",
                    engine::Label::Overflow::ResizeFreely);
         },
         {{"btnReplay", ScreenCheck::kPastScreen},
          {"lbAttendance", ScreenCheck::kPastScreen}}},
        {"a label past a fixed clip, and one cut by a scroll view",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             engine::GameObject* box = t.Box(root, "Box", {0, 0}, {200, 200});
             auto* panel = box->AddComponent<engine::Panel>();
             panel->SetClipping(engine::Clipping::Clip);
             t.Text(box, "lbCut", {90, 0}, {}, "Chapter title",
                    engine::Label::Overflow::ResizeFreely);
             engine::GameObject* list = t.List(root, "List", {0, 400}, {200, 200},
                                               engine::ScrollView::Movement::Vertical);
             // The row spans -110 to -70 and the window ends at -100, so its lowest 10 units are
             // cut. A vertical list goes on in that direction, so scrolling can show the rest and
             // the cut is no fault, unlike the one in the fixed clip above.
             t.Text(list, "lbRow", {0, -90}, {180, 40}, "A row half shown");
         },
         {{"Box/lbCut", ScreenCheck::kPastClip}}},
        {"texts that show their makings",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             // The unfilled "{0}" is the fault. The "100%" below it has a symbol too, but reads as
             // finished text and must pass.
             t.Text(root, "lbTopUp", {0, 300}, {600, 60}, "Not enough {0}. Go to the shop?");
             t.Text(root, "lbPercent", {0, 200}, {600, 60}, "100%");
             // A lone digit tells a player nothing about the tab. The finding names the label, not
             // the control, because the label is what holds the poor text.
             t.Control(root, "tab2", {-200, 0}, {160, 60}, 0, "2");
             t.Control(root, "btnWear", {0, 0}, {160, 60}, 0, "[ ]");
             // Symbols beside an icon: the icon says what the control does.
             engine::GameObject* plus = t.Bare(root, "btnPlus", {200, 0});
             t.Text(plus, "lbl", {}, {150, 50}, "+");
             auto* icon = engine::GameObject::Create("icon", plus)->AddComponent<engine::Texture>();
             icon->SetSize({40, 40});
             icon->SetImage(engine::Image(2, 2).ToTexture("coin"));
             // A price beside words: "Free" says what the "0" is.
             engine::GameObject* pick = t.Control(root, "btnPick", {-200, -400}, {160, 90}, 0, "Free");
             t.Text(pick, "lbPrice", {0, -30}, {150, 30}, "0");
             // No caption means no label, so the control itself is reported as blank. The title on
             // the next line does have a label, only an empty one, and falls under kEmptyText
             // instead.
             t.Control(root, "btnTab", {0, -200}, {160, 60}, 0, "");
             t.Text(root, "lbTitle", {0, 500}, {400, 50}, "");
         },
         {{"lbTopUp", ScreenCheck::kPlaceholder},
          {"tab2/lbl", ScreenCheck::kRawLabel},
          {"btnWear/lbl", ScreenCheck::kRawLabel},
          {"btnTab", ScreenCheck::kBlankControl},
          {"lbTitle", ScreenCheck::kEmptyText}}},
        {"an empty list's drag surface is no control, a bare button beside it is",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             // The unqualified name is the component declared above in this namespace, not
             // engine::DragSurface, which is one of its bases. The surface is as wordless as
             // btnBare, so only its kind can keep it out of the findings.
             t.Box(root, "Touch_Panel", {0, 200}, {600, 400})->AddComponent<DragSurface>();
             t.Bare(root, "btnBare", {0, -300});
         },
         {{"btnBare", ScreenCheck::kBlankControl}}},
        {"a prop under the one placed over it is the room's arrangement, a button is covered",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             engine::GameObject* sofa = t.Box(root, "sofa", {0, 300}, {300, 200});
             // This component is what excuses the sofa. The jukebox spans -40 to 160 across and
             // takes the sofa's centre at 0, just as btnOver, spanning -20 to 80, takes that of
             // btnShop; only btnShop is reported.
             sofa->AddComponent<Piece>();
             t.Text(sofa, "lbl", {}, {280, 180}, "Sofa");
             t.Control(root, "jukebox", {60, 300}, {200, 150}, 5, "Music");
             t.Control(root, "btnShop", {0, -300});
             t.Control(root, "btnOver", {30, -300}, {100, 100}, 5);
         },
         {{"btnShop", ScreenCheck::kCovered}}},
        {"pictures that do not draw",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             t.Icon(root, "iconLost", "UI/Atlas/Common", "no_such_sprite");
             auto* portrait = engine::GameObject::Create("texJudge", root)
                                  ->AddComponent<engine::Texture>();
             // The texture gets a size but never an image, so it holds a place on the screen and
             // has nothing to show there.
             portrait->SetSize({100, 100});
         },
         {{"texJudge", ScreenCheck::kNoPicture}, {"iconLost", ScreenCheck::kNoPicture}}},
        {"text a scroll view cuts where no scrolling shows it, not where the list goes on",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             using Movement = engine::ScrollView::Movement;
             // A side menu narrower than its labels cuts them on both sides.
             engine::GameObject* menu = t.List(root, "Menu", {250, 0}, {130, 400}, Movement::Vertical);
             // The window is 130 wide and the menu moves only up and down, so no scrolling can
             // bring the cut ends of the words into view. The direction of the cut matters here,
             // not merely that a scroll view makes it.
             t.Text(menu, "lbMissions", {0, 100}, {}, "Missions and more",
                    engine::Label::Overflow::ResizeFreely);
             // A list at its start whose first row sticks out of its top.
             engine::GameObject* atStart =
                 t.List(root, "AtStart", {-200, 300}, {300, 200}, Movement::Vertical);
             // The window's top is at 100 and the row spans 80 to 120, so 20 units stick out. The
             // list is at its start with nothing scrolled, so there is no earlier position that
             // would show them.
             t.Text(atStart, "lbFirst", {0, 100}, {280, 40}, "The first row");
             // The same row once the list is dragged down the way: scrolling shows it again.
             engine::GameObject* scrolled =
                 t.List(root, "Scrolled", {-200, -100}, {300, 200}, Movement::Vertical, {0, 60});
             t.Text(scrolled, "lbPassing", {0, 160}, {280, 40}, "A row scrolled past");
             t.Text(scrolled, "lbGone", {0, 400}, {280, 40}, "A row scrolled away");
             // A strip moving sideways cuts its last cell where it goes on.
             engine::GameObject* strip =
                 t.List(root, "Strip", {-100, -450}, {300, 100}, Movement::Horizontal);
             // The cell spans 100 to 200 and the window ends at 150, so half of it is hidden. That
             // is where a sideways strip continues, so it passes.
             t.Text(strip, "lbLast", {150, 0}, {100, 40}, "Next cell");
         },
         {{"Menu/lbMissions", ScreenCheck::kPastClip}, {"AtStart/lbFirst", ScreenCheck::kPastClip}}},
        {"a bar's menu drawn over a page's button; the bar's own button beside it, a toast over it",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             engine::GameObject* page = engine::GameObject::Create("UIChapter", t.Layer(root, "Page", 0));
             engine::GameObject* hud = engine::GameObject::Create("UIHUD", t.Layer(root, "HUD", 100));
             engine::GameObject* toast = engine::GameObject::Create("UIToast", t.Layer(root, "TOAST", 200));
             // Spans -100 to 100. The slot over it spans 60 to 120 and hides the last 40 units but
             // not the centre at 0, so the rule is kDrawnOver and not kCovered.
             t.Control(page, "btnDispatch", {0, -500}, {200, 60}, 0, "Dispatch");
             // Over the button's right end, clear of its centre: no tap tells, only the picture.
             t.Control(hud, "slotMissions", {90, -500}, {60, 60}, 0, "Missions");
             t.Control(page, "btnLevel", {0, 500}, {200, 60}, 0, "Level");
             t.Control(hud, "btnHelp", {300, 500}, {80, 80}, 0, "Help");
             // A menu's entry tapped through a listener, not a button, over a stage of the page.
             t.Control(page, "btnStage", {-200, -300}, {100, 100}, 0, "Stage");
             // Spans -175 to -65, over the last 25 units of btnStage, which ends at -150. The
             // listener added next makes it something to tap, so the rule must not depend on the
             // upper object being a button.
             engine::GameObject* entry = t.Box(hud, "icon_bingo", {-120, -300}, {110, 110});
             entry->AddComponent<engine::TouchListener>();
             t.Text(entry, "nameLabel", {0, -40}, {110, 26}, "Bingo");
             // The toast's 600 by 80 panel hides this button completely, yet it is not reported.
             // Being drawn over by a layer is a fault for the bar's entries in this case but not
             // for a toast.
             t.Control(page, "btnShare", {0, 0}, {200, 60}, 0, "Share");
             // A bottom menu's entry, tapped through a listener too, half under the menu's last.
             engine::GameObject* more = t.Box(page, "bottomMenu5", {250, -580}, {130, 90});
             more->AddComponent<engine::TouchListener>();
             t.Text(more, "labelUnselected", {}, {120, 30}, "More");
             // Spans 235 to 345 across and -615 to -505 up, so it holds even the centre of
             // bottomMenu5 at (250, -580). That entry is still expected under kDrawnOver alone,
             // with no second finding as covered.
             t.Control(hud, "icon_weekSets", {290, -560}, {110, 110}, 0, "Week Sets");
             // The top bar's goods over the page's title; the bar's own words over its panel.
             t.Text(page, "lbTitle", {0, 560}, {300, 50}, "Clubs");
             // Spans 550 to 600 up against the title's 535 to 585, so 35 of the title's 50 units
             // are hidden. A plain label is reported here too, not only things to tap.
             t.Control(hud, "topGoods", {0, 575}, {320, 50}, 0, "Coins");
             t.Text(page, "lbFree", {0, 300}, {300, 50}, "Free to join");
             t.Text(t.Box(toast, "sprBG", {0, 0}, {600, 80}), "lbMsg", {}, {580, 60}, "Saved.");
         },
         {{"Page/UIChapter/btnDispatch", ScreenCheck::kDrawnOver},
          {"Page/UIChapter/btnStage", ScreenCheck::kDrawnOver},
          {"Page/UIChapter/bottomMenu5", ScreenCheck::kDrawnOver},
          {"Page/UIChapter/lbTitle", ScreenCheck::kDrawnOver}}},
        {"a time left past a year, in any language; a year, a clock, a time ago are fine",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             // The first five are past a year and must be found: 639917 hours are over 26,000
             // days, and 9000 hours are 375. The other five must pass: 366 days still counts as a
             // year, two are short clocks, "ago" is no time left, and 1200 has no unit of time.
             const std::vector<std::pair<std::string, std::string>> texts = {
                 {"lbLuckyDay", "639917:15:13"},       {"lbSeason", "26662 days left"},
                 {"lbSeasonJp", "\u6b8b\u308a26662\u65e5"}, {"lbEvent", "1,200d 3h left"},
                 {"lbHours", "9000h 10m left"},         {"lbYear", "366 days left"},
                 {"lbClock", "23:59:59"},               {"lbTimer", "04:40"},
                 {"lbSeen", "400 days ago"},            {"lbCount", "Dress 1200"},
             };
             // The labels go down in steps of 100, from 550 to -350, and are 40 high, so none
             // touches another or leaves the screen and no other rule can join in.
             float y = 550;
             for (const auto& [name, text] : texts) {
                 t.Text(root, name, {0, y}, {600, 40}, text);
                 y -= 100;
             }
         },
         {{"lbLuckyDay", ScreenCheck::kLongCountdown},
          {"lbSeason", ScreenCheck::kLongCountdown},
          {"lbSeasonJp", ScreenCheck::kLongCountdown},
          {"lbEvent", ScreenCheck::kLongCountdown},
          {"lbHours", ScreenCheck::kLongCountdown}}},
        {"blank boxes: a button beside what a clip hides or another page shows, an empty bar",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             engine::GameObject* page = engine::GameObject::Create("UIProfile", t.Layer(root, "Page", 0));
             engine::GameObject* hud = engine::GameObject::Create("UIHUD", t.Layer(root, "HUD", 100));
             // A portrait's figure runs below its frame, over a button of the page.
             engine::GameObject* frame = t.Box(hud, "frame", {-300, 500}, {70, 70});
             auto* clip = frame->AddComponent<engine::Panel>();
             clip->SetClipping(engine::Clipping::Clip);
             // The figure's box runs from 500 down to 200, while the frame ends at 465. It
             // therefore lies across btnWish (365 to 435) and tabInfo (222 to 278), and would
             // count as their picture if the check went by boxes without regard to the clip.
             t.Picture(frame, "figure", "figure", {70, 300})->Owner()->GetTransform().localPosition = {0, -150};
             t.Control(hud, "btnWish", {-300, 400}, {100, 70}, 0, "");
             t.Control(page, "tabInfo", {-300, 250}, {100, 56}, 0, "");
             // A bar made for the club's name, left with none.
             t.Text(t.Box(page, "clubNoneBox", {100, 0}, {260, 40}), "lbClubNone", {}, {250, 30}, "");
             // The neighbours: a bar with its text, a slot's bare button over the slot's icon.
             t.Text(t.Box(page, "clubBox", {100, -200}, {260, 40}), "lbClub", {}, {250, 30}, "Club");
             // The icon is a sibling of the button, not its child, but shares its centre and its
             // layer. That is enough for the button not to be blank, so the check must look at
             // what is seen there and not only at the button's children.
             t.Picture(page, "slotIcon", "hat", {80, 80})->Owner()->GetTransform().localPosition = {0, -400};
             t.Bare(page, "slotButton", {0, -400});
         },
         {{"Page/UIProfile/tabInfo", ScreenCheck::kBlankControl},
          {"Page/UIProfile/clubNoneBox", ScreenCheck::kBlankControl},
          {"HUD/UIHUD/btnWish", ScreenCheck::kBlankControl}}},
        {"a button's picture under a plain block; one dimmed by a shade is fine",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             engine::GameObject* up = t.Bare(root, "btnUp", {-200, 500});
             t.Picture(up, "arrow", "arrow");
             // The block is 100 by 100 at depth 5 and wholly hides the 40 by 40 arrow at depth 1.
             // The finding names the arrow, the thing that is lost, not the block.
             auto* marker = engine::Widget::On(*t.Box(up, "marker", {}, {100, 100}, 5));
             marker->SetHitMode(engine::HitMode::Invisible);
             // A popup's window over a page's icon, above the popup's backdrop.
             engine::GameObject* page = engine::GameObject::Create("UIPage", t.Layer(root, "Page", 0));
             t.Picture(t.Bare(page, "btnShop", {0, -300}), "icon", "shop");
             engine::GameObject* popup = engine::GameObject::Create("UIPopup", t.Layer(root, "Popup", 100));
             t.Box(popup, "objBackdrop", {}, {720, 1280})->GetComponent<engine::Widget>()->SetColor({0, 0, 0, 0.6f});
             // The window hides the shop icon below it as fully as the marker hides the arrow, but
             // it belongs to a popup in a higher layer, so the page's icon is no fault.
             t.Box(popup, "sprWindow", {0, -300}, {500, 300});
             engine::GameObject* locked = t.Bare(root, "btnLocked", {200, 500});
             t.Picture(locked, "icon", "shop");
             engine::Widget* dim = engine::Widget::On(*t.Box(locked, "dim", {}, {160, 60}, 5));
             // Alpha is 0.5, so the icon still shows through, darkened. This is what sets the
             // shade apart from the marker over btnUp.
             dim->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
             dim->SetHitMode(engine::HitMode::Invisible);
         },
         {{"btnUp/arrow", ScreenCheck::kHiddenPicture}}},
        {"a strip of tabs repeating one picture; days sharing a reward, empty slots, a field are fine",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             // Cells are 80 wide and 100 apart, so they leave gaps of 20 and never cover one
             // another. The row is an object of its own because a repeated picture is reported
             // against the row, not against a cell.
             const auto strip = [&t, root](const std::string& name, float y,
                                          const std::vector<std::string>& pictures,
                                          bool captions) {
                 engine::GameObject* row = engine::GameObject::Create(name, root);
                 row->GetTransform().localPosition = {0, y};
                 for (size_t i = 0; i < pictures.size(); ++i) {
                     engine::GameObject* cell =
                         t.Control(row, "cell" + std::to_string(i),
                                   {-300.0f + 100.0f * float(i), 0}, {80, 80}, 0,
                                   captions ? std::to_string(i + 1) : "");
                     // With captions on, the label is a mere digit, which earlier counts as a raw
                     // label on tab2. The picture beside it is what lets it pass here.
                     t.Picture(cell, "icon", pictures[i]);
                 }
             };
             // Only this row is at fault: three spools in a line among differing pictures, with
             // nothing else to tell those tabs apart. The attendance days repeat a coin three
             // times but carry numbers, the empty slots are all alike, and the field has no more
             // than two of a kind in a row.
             strip("typeTabs", 400, {"hair", "top", "spool", "spool", "spool", "makeup"}, false);
             strip("attendance", 0, {"coin", "coin", "coin", "gem"}, true);
             strip("emptySlots", -200, {"plus", "plus", "plus", "plus"}, false);
             strip("field", -400, {"undug", "undug", "dug", "undug", "undug"}, false);
         },
         {{"typeTabs", ScreenCheck::kSamePicture}}},
        {"a word broken by a narrow label, not a long text wrapped at its spaces",
         [](ScreenCheckTest& t, engine::GameObject* root) {
             // One word with no space to wrap at is too wide for 80 units, so it is split inside.
             // The longer text below has spaces and room for each word, so its wrapping is normal.
             t.Text(root, "lbNarrow", {0, 0}, {80, 100}, "Training",
                    engine::Label::Overflow::Clamp);
             t.Text(root, "lbWide", {0, 300}, {300, 200}, "Training every day helps a lot",
                    engine::Label::Overflow::Clamp);
         },
         {{"lbNarrow", ScreenCheck::kBrokenWord}}},
    };
    for (const Planted& c : cases) {
        engine::GameObject* planted = engine::GameObject::Create("Planted", RootObject());
        c.build(*this, planted);
        // The check reads the screen as it stands after a frame, so one has to run between
        // building and checking.
        engine.RunFrames(1);
        // Copies: the findings are gone once the loop has read them.
        std::vector<std::pair<std::string, std::string>> found;
        for (const engine::ScreenFinding& f : ScreenCheck::Run("planted.png")) {
            EXPECT_EQ(f.picture, "planted.png");
            // The prefix is cut without being compared, so findings must come from below the
            // planted root. One from elsewhere would give a mangled path and fail the comparison,
            // and a path shorter than the prefix would make substr throw.
            found.emplace_back(f.path.substr(std::string("UI Root/Planted/").size()), std::string(f.rule));
        }
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& [path, rule] : c.findings) {
            expected.emplace_back(path, rule);
        }
        EXPECT_EQ(found, expected) << c.what;
        // The frame after this lets the destruction take effect before the next case builds its
        // own "Planted"; otherwise leftovers could show up in its findings.
        engine::Destroy(planted);
        engine.RunFrames(1);
    }
}

// A finding says where to look as a person reads the picture: top-left origin, y downwards.
TEST_F(ScreenCheckTest, AFindingGivesThePictureThePathAndThePointAsTheShotShowsIt) {
    // Scene coordinates start at the middle of the 720 by 1280 screen with y upwards, so (0, -540)
    // becomes x = 360 + 0 and y = 640 + 540, the (360, 1180) expected below.
    Control(RootObject(), "btnLow", {0, -540});
    Control(RootObject(), "btnOver", {0, -540}, {200, 100}, 3);
    engine.RunFrames(1);
    const std::vector<engine::ScreenFinding> findings = ScreenCheck::Run("lobby.png");
    // An assertion rather than an expectation, since the next check indexes the first finding and
    // must not run on an empty list.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Line(),
              "lobby.png: covered at UI Root/btnLow: its centre (360, 1180) is taken by "
              "UI Root/btnOver");
}

}  // namespace
}  // namespace enginetest
