// The templates of the room visit, the guestbook with its cell and write popup, and the capture
// page.
#include "engine/widgets/input_field.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "room/RoomTemplates.h"
#include "tables/TableText.h"
#include "engine/templates.h"
#include "room/UICaptureMyspace.h"
#include "room/UIMyspaceGuestbook.h"
#include "room/UIMyspaceVisitRoom.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/CommonAllinoneSlot.h"
#include "ui/CustomButton.h"
#include "ui/IProfileThumbnail.h"
#include "ui/UICommonGrid.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// Shared palette of these pages: paper backs panels, rose marks the main actions, grey marks
// secondary or unavailable ones, and ink is the text colour. The paper is slightly see-through at
// alpha 0.96.
constexpr engine::Color kPaper{1.0f, 0.97f, 0.98f, 0.96f};
constexpr engine::Color kRose{0.93f, 0.45f, 0.62f, 1.0f};
constexpr engine::Color kGrey{0.7f, 0.68f, 0.7f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.2f, 0.25f, 1.0f};

// A label in the ink colour at depth 4. The fixed depth puts it over the backgrounds made here
// with no depth of their own, and over the nickname texture, which is at depth 3.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(4);
    return label;
}

// A button tinted with one colour. The last argument is the name of the caption object, not the
// text shown; callers fetch the label by that name and set its text, or hand it to the page. The
// button's object must carry a sprite, as the tint is applied without a null check.
CustomButton* Pill(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                   engine::Color color, const std::string& caption) {
    CustomButton* button = kit::Button(name, parent, at, size, caption);
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(color);
    return button;
}

// One menu of the visit page (the own room's, or another's): profile, friend request (another's
// room only), guestbook.
GameObject* VisitMenu(UIMyspaceVisitRoom* page, GameObject* parent, const std::string& name,
                      bool withFriend) {
    // Both menus are built at the same place inside the opened menu, so the page has to show one
    // at a time.
    GameObject* menu = kit::Object(name, parent, {0.0f, 0.0f}, {200.0f, 300.0f});
    CustomButton* profile = Pill("btnProfile", menu, {0.0f, 90.0f}, {190.0f, 64.0f}, kRose,
                                 "profileLabel");
    // Labels are collected in lists because this function runs once for each menu. After both
    // calls there are two profile and two guestbook labels, the own room's first, and a new text
    // must be written to every entry.
    page->profileLabels.push_back(kit::Caption(profile, "profileLabel"));
    kit::Bind(profile, page, &UIMyspaceVisitRoom::OnClickOwnerProfileBtn);
    // Unlike the label lists, the friend roots and the pending label are single fields. They are
    // written only for the menu with the friend entry, and a second such menu would overwrite
    // them.
    if (withFriend) {
        GameObject* add = kit::Object("addFriend", menu, {0.0f, 10.0f}, {190.0f, 64.0f});
        CustomButton* active = Pill("btnAddFriend", add, {}, {190.0f, 64.0f}, kRose, "addFriendLabel");
        page->addFriendLabels.push_back(kit::Caption(active, "addFriendLabel"));
        kit::Bind(active, page, &UIMyspaceVisitRoom::OnClickAddFriendBtn);
        page->addFriendActiveRoot = active->Owner();
        // Lies exactly over the active button as its alternative and has no handler, so a request
        // that is already pending cannot be sent again from here.
        CustomButton* inactive = Pill("btnAddFriendOff", add, {}, {190.0f, 64.0f}, kGrey, "pendingLabel");
        page->addFriendPendingLabel = kit::Caption(inactive, "pendingLabel");
        page->addFriendInactiveRoot = inactive->Owner();
    }
    // Entries are 80 apart and 64 high, which leaves gaps of 16. With the friend entry the slots
    // are 90, 10 and -70; without it the guestbook moves up to 10 so that no hole remains.
    CustomButton* book = Pill("btnGuestbook", menu, {0.0f, withFriend ? -70.0f : 10.0f},
                              {190.0f, 64.0f}, kRose, "guestbookLabel");
    page->guestbookLabels.push_back(kit::Caption(book, "guestbookLabel"));
    kit::Bind(book, page, &UIMyspaceVisitRoom::OnClickGuestBookBtn);
    return menu;
}

GameObject* BuildVisitRoom(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceVisitRoom", parent);
    auto* page = root->AddComponent<UIMyspaceVisitRoom>();
    GameObject* room = kit::Object("space", root, {}, {720.0f, 1280.0f});
    page->space = room->AddComponent<UIMyspaceSpaceWidget>();
    // The box spans y 475 to 565. The name takes 520 to 560 and the score 483 to 517, so both
    // lines fit with a small gap between them.
    kit::Sprite("nameBg", root, {0.0f, 520.0f}, {360.0f, 90.0f}, kPaper);
    page->nicknameLabel = Ink("nicknameLabel", root, {0.0f, 540.0f}, {340.0f, 40.0f}, 28);
    page->scoreLabel = Ink("scoreLabel", root, {0.0f, 500.0f}, {340.0f, 34.0f}, 24);
    // The menu: closed, a single button; opened, the owner's actions over it.
    GameObject* closed = kit::Object("closedMenuRoot", root, {260.0f, -420.0f}, {120.0f, 90.0f});
    page->closedMenuRoot = closed;
    CustomButton* open = Pill("btnMenu", closed, {}, {110.0f, 80.0f}, kRose, "menuLabel");
    kit::Sign(open, "icon_sidemenu");
    // The opening and the closing button call the same handler, which therefore has to work out
    // from the page's state which way to switch.
    kit::Bind(open, page, &UIMyspaceVisitRoom::OnClickMenuBtn);
    GameObject* opened = kit::Object("openedMenuRoot", root, {240.0f, -260.0f}, {220.0f, 420.0f});
    // Neither menu root is switched off here; the page must set the starting state through these
    // two fields.
    page->openedMenuRoot = opened;
    kit::Sprite("menuBg", opened, {0.0f, 0.0f}, {220.0f, 400.0f}, kPaper);
    CustomButton* close = Pill("btnMenuClose", opened, {0.0f, -160.0f}, {110.0f, 64.0f}, kGrey, "closeLabel");
    kit::Caption(close, "closeLabel")->SetText("x");
    kit::Bind(close, page, &UIMyspaceVisitRoom::OnClickMenuBtn);
    page->myMenuRoot = VisitMenu(page, opened, "myMenuRoot", false);
    page->otherMenuRoot = VisitMenu(page, opened, "otherMenuRoot", true);
    // The like: active, or used up for today.
    GameObject* like = kit::Object("like", root, {-230.0f, -420.0f}, {200.0f, 90.0f});
    // The order matters to users of the lists: entry 0 of the name and count labels belongs to the
    // active button and entry 1 to the used-up one. Both buttons lie on the same spot and need the
    // same texts.
    for (const bool active : {true, false}) {
        CustomButton* button = Pill(active ? "btnLike" : "btnLikeOff", like, {}, {200.0f, 86.0f},
                                    active ? kRose : kGrey, "likeNameLabel");
        engine::Label* name = kit::Caption(button, "likeNameLabel");
        // The caption is lifted by 16 to make room for the count, whose box covers -35 to -5 in a
        // button reaching down to -43.
        name->Owner()->GetTransform().localPosition = {0.0f, 16.0f};
        page->likeNameLabels.push_back(name);
        page->likeCountLabels.push_back(kit::Label("likeCountLabel", button->Owner(), {0.0f, -20.0f},
                                                   {180.0f, 30.0f}, 22));
        page->likeCountLabels.back()->SetDepth(4);
        // Only the active button gets the handler, so the grey one shows the count but sends no
        // like.
        if (active) {
            kit::Bind(button, page, &UIMyspaceVisitRoom::OnClickLikeBtn);
            page->likeActiveRoot = button->Owner();
        } else {
            page->likeInactiveRoot = button->Owner();
        }
    }
    // The bottom row shares y -420: the like covers x -330 to -130, capture -105 to 45, album 55
    // to 165 and the menu button 205 to 315. Only 10 lie between capture and album, so widening
    // either means moving the other.
    CustomButton* capture = Pill("btnCapture", root, {-30.0f, -420.0f}, {150.0f, 86.0f}, kRose, "captureLabel");
    kit::Sign(capture, "icon_camera");
    kit::Bind(capture, page, &UIMyspaceVisitRoom::OnClickMoveToCaptureBtn);
    CustomButton* album = Pill("btnAlbum", root, {110.0f, -420.0f}, {110.0f, 86.0f}, kGrey, "albumLabel");
    page->albumLabel = kit::Caption(album, "albumLabel");
    // The text is read from the table when the page is built, so a later change of language
    // reaches this label only if the page writes it again.
    page->albumLabel->SetText(TableText::GetString("txt_myspace_album"));
    kit::Bind(album, page, &UIMyspaceVisitRoom::OnClickAlbumBtn);
    return kit::Finish(root);
}


// ---- the guestbook ----

// One of a cell's lists: a column of all-in-one rows hanging from its top-left corner at `at`,
// closed until its button opens it. The grid's own widget, sized to its rows, is their frame.
UICommonGrid* CellList(GameObject* body, const std::string& name, Vec2 at) {
    // Width of the coloured border. The padding keeps the rows this far from the grid's edge on
    // all four sides, and the sprite behind them shows through there.
    constexpr float kFrame = 2.0f;
    GameObject* root = kit::Object(name, body, at);
    GameObject* object = kit::Object("grid", root);
    auto* frame = object->AddComponent<engine::Sprite>();
    frame->SetColor(engine::Color{0.85f, 0.62f, 0.72f, 1.0f});
    // Above the labels at depth 4 and the portrait's tap area at depth 6, so an opened list covers
    // the cell's content.
    frame->SetDepth(9);
    auto* grid = object->AddComponent<UICommonGrid>();
    grid->cellPrefab = engine::Templates::Get(CommonAllinoneSlot::kTemplate);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->cellWidth = CommonAllinoneSlot::kSize.x;
    grid->cellHeight = CommonAllinoneSlot::kSize.y;
    grid->paddingTop = grid->paddingBottom = grid->paddingLeft = grid->paddingRight = kFrame;
    // Switches off the outer object but returns the grid inside it. Callers that open or close the
    // list need the grid owner's parent, not the grid's own object.
    root->SetActive(false);
    return grid;
}

GameObject* BuildGuestbookCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceGuestbookSlot", parent);
    auto* cell = root->AddComponent<UIMyspaceGuestbookSlot>();
    // The cell's origin is its top-left corner, as the guestbook's grid lays it out, while the
    // parts count from the body's centre. Half of the 660 by 190 cell gives the offset 330, -95.
    // The body is 180 high, so 5 stay free above and below; a new cell size must change this
    // offset too.
    GameObject* body = kit::Object("body", root, {330.0f, -95.0f}, {660.0f, 180.0f});
    kit::Sprite("cellBg", body, {}, {650.0f, 176.0f}, kPaper);
    // The writer's portrait, drawn by the social floor's thumbnail (frame and figure); the cell
    // places it and taps it open. An article names no country: the thumbnail's flag stays off.
    const Vec2 portraitAt{-260.0f, 20.0f};
    // If the thumbnail cannot be made, the cell is still built: userProfileCmp is simply not
    // assigned, and the tap area below remains. Code that uses the field must allow for that.
    if (GameObject* thumbnail = engine::Templates::Instantiate(kProfileThumbnailTemplate, body)) {
        thumbnail->GetTransform().localPosition = portraitAt;
        if (GameObject* flag = thumbnail->FindChild("userProfileCmp/nationalFlag")) {
            flag->SetActive(false);
        }
        cell->userProfileCmp = thumbnail;
    }
    // A fully transparent button laid over the portrait to take its taps. It uses the same
    // position constant as the thumbnail, so the two move together.
    CustomButton* portrait = kit::Button("btnProfile", body, portraitAt, {106.0f, 106.0f});
    portrait->Owner()->GetComponent<engine::Sprite>()->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    portrait->Owner()->GetComponent<engine::Sprite>()->SetDepth(6);
    kit::Bind(portrait, cell, &UIMyspaceGuestbookSlot::OnClickProfile);
    // Picture and label for the nickname share one centre. The texture is at depth 3 and the label
    // at depth 4, so text is drawn over the picture.
    cell->texNickname = kit::Texture("texNickname", body, {-85.0f, 60.0f}, {220.0f, 40.0f});
    cell->texNickname->SetDepth(3);
    cell->nicknameLabel = Ink("nicknameLabel", body, {-85.0f, 60.0f}, {200.0f, 34.0f}, 24);
    // The badge is optional in the same way as the portrait: without its template, appellactionCmp
    // is not assigned here and the rest of the cell is unaffected.
    if (GameObject* badge = engine::Templates::Instantiate("UI/Components/ChatAppellationSlot", body)) {
        badge->GetTransform().localPosition = {115.0f, 60.0f};
        badge->GetTransform().localScale = {0.85f, 0.85f};
        cell->appellactionCmp = badge->GetComponent<AppellactionSlotCmp>();
    }
    cell->bodyLabel = Ink("bodyLabel", body, {40.0f, -5.0f}, {480.0f, 80.0f}, 22);
    cell->ageLabel = Ink("ageLabel", body, {-80.0f, -65.0f}, {240.0f, 28.0f}, 18);
    CustomButton* translate = Pill("btnTranslate", body, {190.0f, -65.0f}, {90.0f, 36.0f}, kGrey, "translateLabel");
    kit::Caption(translate, "translateLabel")->SetText("A/a");
    kit::Bind(translate, cell, &UIMyspaceGuestbookSlot::OnClickTranslate);
    // The two marks are alternatives on one spot, grey for the original text and rose for the
    // translation. As children of the button they move with it; at -52 and 12 wide they end at
    // -46, just outside the pill's left edge at -45.
    cell->untranslatedIcon = kit::Sprite("untranslatedIcon", translate->Owner(), {-52.0f, 0.0f}, {12.0f, 12.0f}, kGrey)->Owner();
    cell->translatedIcon = kit::Sprite("translatedIcon", translate->Owner(), {-52.0f, 0.0f}, {12.0f, 12.0f}, kRose)->Owner();
    CustomButton* menu = Pill("btnMenu", body, {280.0f, 60.0f}, {60.0f, 40.0f}, kGrey, "menuLabel");
    kit::Sign(menu, "icon_sidemenu");
    kit::Bind(menu, cell, &UIMyspaceGuestbookSlot::OnClickMenu);
    cell->menuBtn = menu->Owner();
    // Under the menu button, its right edge with the button's; over the cell below when long.
    cell->menuList = CellList(body, "menuRoot", {306.0f - CommonAllinoneSlot::kSize.x, 38.0f});
    // CellList returns the grid, so the object to switch is one step up: the grid's parent, named
    // "menuRoot".
    cell->menuRoot = cell->menuList->Owner()->Parent();
    // Beside the portrait, whose figure draws above the cell, and under the name box.
    cell->profilePopupList = CellList(body, "profilePopupRoot", {-202.0f, 38.0f});
    cell->profilePopupRoot = cell->profilePopupList->Owner()->Parent();
    return kit::Finish(root);
}

// Lays out the title, the clipped list of entries and the write button. The cells are not built
// here; the grid makes them from the cell template as its prefab.
GameObject* BuildGuestbook(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspaceGuestbook", parent);
    auto* page = root->AddComponent<UIMyspaceGuestbook>();
    kit::Sprite("background", root, {}, {720.0f, 1280.0f}, engine::Color{0.97f, 0.93f, 0.95f, 1.0f});
    page->titleLabel = Ink("titleLabel", root, {0.0f, 500.0f}, {500.0f, 50.0f}, 32);
    GameObject* scroll = kit::Object("ScrollView", root);
    auto* clip = scroll->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    // The visible window is centred at y -20 and 900 high, so it runs from -470 to 430. The title
    // at 500 and the write button, whose top is at -500, stay outside it and are not scrolled
    // over.
    clip->SetClipRegion({0.0f, -20.0f}, {680.0f, 900.0f});
    kit::SortAboveEnclosingPanel(*clip);
    page->scrollView = scroll->AddComponent<UICommonScrollView>();
    page->scrollView->SetMovement(UICommonScrollView::Movement::Vertical);
    // The grid starts at the top edge of the clip region. Its 660 wide cells cover -330 to 330 and
    // leave a margin of 10 on each side of the 680 wide region.
    GameObject* gridObject = kit::Object("grid", scroll, {-330.0f, 430.0f});
    auto* grid = gridObject->AddComponent<UICommonGrid2>();
    // The grid is given the same panel that clips and scrolls, so its view of what is visible
    // agrees with the scroll view.
    grid->panel = clip;
    grid->cellPrefab = engine::Templates::Get(UIMyspaceGuestbook::kCellTemplate);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    // These sizes must match BuildGuestbookCell, whose body is offset by exactly half of them.
    grid->cellWidth = 660.0f;
    grid->cellHeight = 190.0f;
    grid->arrangement = eArrangement::Vertical;
    page->grid = grid;
    page->emptyLabel = Ink("emptyLabel", root, {0.0f, 0.0f}, {600.0f, 40.0f}, 24);
    CustomButton* write = Pill("btnWrite", root, {0.0f, -540.0f}, {300.0f, 80.0f}, kRose, "writeLabel");
    kit::Caption(write, "writeLabel")->SetText("Write");
    kit::Bind(write, page, &UIMyspaceGuestbook::OnClickWrite);
    return kit::Finish(root);
}

// A popup with the recipient's name, a multi-line text field, a character count and one confirming
// button. The field reports edits to the popup through a listener.
GameObject* BuildWriteGuestbook(GameObject* parent) {
    const Vec2 size{620.0f, 620.0f};
    GameObject* root = kit::BeginRoot("UIPopupMyspaceWriteGuestbook", parent);
    auto* popup = root->AddComponent<UIPopupMyspaceWriteGuestbook>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->toLabel = Ink("toLabel", window, {-200.0f, 240.0f}, {80.0f, 36.0f}, 24);
    popup->ownerNameLabel = Ink("ownerNameLabel", window, {40.0f, 240.0f}, {360.0f, 36.0f}, 26);
    engine::Sprite* fieldBg = kit::Sprite("bodyInput", window, {0.0f, 40.0f}, {540.0f, 300.0f},
                                          engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // 20 less than the background in both directions, which leaves a margin of 10 around the text.
    engine::Label* typed = Ink("lbInput", fieldBg->Owner(), {}, {520.0f, 280.0f}, 24);
    auto* field = fieldBg->Owner()->AddComponent<engine::InputField>();
    field->SetLabel(typed);
    field->SetMultiLine(true);
    popup->bodyInput = field;
    // The listener belongs to the input field and may be called when the popup no longer exists,
    // so it holds a reference that can be tested instead of the raw pointer. It drops the text it
    // is given, since OnChangeBodytext takes no argument.
    engine::Ref<UIPopupMyspaceWriteGuestbook> self(popup);
    field->AddChangeListener([self](const std::string&) {
        if (self) {
            self->OnChangeBodytext();
        }
    });
    popup->countLabel = Ink("countLabel", window, {200.0f, -140.0f}, {160.0f, 30.0f}, 20);
    CustomButton* ok = Pill("btnOk", window, {0.0f, -230.0f}, {260.0f, 76.0f}, kRose, "okLabel");
    popup->okLabel = kit::Caption(ok, "okLabel");
    kit::Bind(ok, popup, &UIPopupMyspaceWriteGuestbook::OnClickOkBtn);
    return kit::Finish(root);
}

// ---- the capture page ----

GameObject* BuildCapture(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICaptureMyspace", parent);
    auto* page = root->AddComponent<UICaptureMyspace>();
    // The room the capture renders: its panel "propPanel" (the room view) and, beside the props'
    // container, the capture camera.
    GameObject* spaceRoot = kit::Object("space", root, {}, {720.0f, 1280.0f});
    // The page keeps both levels: spaceRoot is the outer object and space the widget on the panel
    // inside it. The camera is a child of that panel, so it moves along with the room view.
    page->spaceRoot = spaceRoot;
    GameObject* panel = kit::Object("propPanel", spaceRoot, {}, {720.0f, 1280.0f});
    page->space = panel->AddComponent<UIMyspaceSpaceWidget>();
    GameObject* camera = kit::Object("captureCamera", panel);
    page->captureCamera = camera->AddComponent<engine::Camera>();
    // Disabled from the start, so the camera does not draw in the normal course of frames; the
    // page keeps the pointer and decides when it renders.
    page->captureCamera->SetEnabled(false);
    kit::Sprite("nameBg", root, {0.0f, 560.0f}, {360.0f, 60.0f}, kPaper);
    page->roomNameLabel = Ink("roomNameLabel", root, {0.0f, 560.0f}, {340.0f, 40.0f}, 26);
    CustomButton* reset = Pill("btnReset", root, {250.0f, 560.0f}, {110.0f, 60.0f}, kRose, "resetLabel");
    kit::Sign(reset, "icon_reset");
    kit::Bind(reset, page, &UICaptureMyspace::OnClickResetBtn);
    // These two widgets come from the shared builders, which create them under this page's root.
    // They are added after the room and before the flash and the preview, so check the overlap
    // with those when moving this step.
    page->placedPropListWidget = RoomTemplates::BuildPlacedList(root);
    page->characterListWidget = RoomTemplates::BuildCharacterList(root);
    CustomButton* capture = Pill("btnCapture", root, {0.0f, -360.0f}, {220.0f, 80.0f}, kRose, "captureBtnLabel");
    page->captureBtnLabel = kit::Caption(capture, "captureBtnLabel");
    kit::Bind(capture, page, &UICaptureMyspace::OnClickCapture);
    GameObject* flash = kit::Object("flash", root, {}, {720.0f, 1280.0f});
    page->flash = flash->AddComponent<engine::Widget>();
    page->flash->SetSize({720.0f, 1280.0f});
    // The flash covers the full page, buttons included. Alpha 0 only hides it from sight, so its
    // hit mode is set as well to keep it out of the way of touches.
    page->flash->SetAlpha(0.0f);
    page->flash->SetHitMode(engine::HitMode::Invisible);
    // The preview: the picture over a dimmed room, with save, share, close and up buttons.
    GameObject* preview = kit::Object("previewRoot", root);
    // Everything made under this object, from the backdrop to the buttons, is shown and hidden
    // together by switching it.
    page->previewRoot = preview;
    kit::Backdrop(preview, 0.8f);
    page->previewTexture = kit::Texture("previewTexture", preview, {0.0f, 100.0f}, {720.0f, 400.0f});
    page->previewTexture->SetDepth(20);
    // A small table keeps each button's name, text, place and handler in one row, so adding a
    // button means adding one line. The places are 200 apart for a width of 170, which leaves gaps
    // of 30 and spans -285 to 285.
    const struct {
        const char* name;
        const char* text;
        float x;
        void (UICaptureMyspace::*action)();
    } buttons[] = {{"btnSave", "Save", -200.0f, &UICaptureMyspace::OnClickSaveBtn},
                   {"btnShare", "Share", 0.0f, &UICaptureMyspace::OnClickShareBtn},
                   {"btnClosePreview", "Close", 200.0f, &UICaptureMyspace::OnClickClosePreview}};
    for (const auto& b : buttons) {
        CustomButton* button = Pill(b.name, preview, {b.x, -250.0f}, {170.0f, 76.0f}, kRose,
                                    std::string(b.name) + "Label");
        // The caption name is composed again exactly as it was for Pill, for example
        // "btnSaveLabel" from "btnSave". If one expression changes, the other has to follow.
        kit::Caption(button, std::string(b.name) + "Label")->SetText(b.text);
        kit::Bind(button, page, b.action);
    }
    // Clear of the top bar's back button (over the preview's corner) and the reset button.
    CustomButton* up = Pill("btnUp", preview, {250.0f, 480.0f}, {110.0f, 60.0f}, kGrey, "upLabel");
    kit::Sign(up, "icon_arrow_left");
    kit::Bind(up, page, &UICaptureMyspace::OnClickUpbtnPreview);
    // Done last, once the whole preview is filled and bound: the page opens on the live room, and
    // the preview appears only when previewRoot is switched on.
    preview->SetActive(false);
    return kit::Finish(root);
}

}  // namespace

namespace RoomTemplates {

// Pages and popups are keyed by their enum values, while the guestbook cell is keyed by the path
// that BuildGuestbook passes to Templates::Get. Dropping the cell's row would leave that grid
// without its prefab.
std::vector<UITemplateRow> VisitRows() {
    return {
        UITemplateRow::Page(eUIPage::UIMyspaceVisitRoom, BuildVisitRoom),
        {UIMyspaceGuestbook::kCellTemplate, BuildGuestbookCell},
        UITemplateRow::Page(eUIPage::UIMyspaceGuestbook, BuildGuestbook),
        UITemplateRow::Popup(eUIPopup::UIPopupMyspaceWriteGuestbook, BuildWriteGuestbook),
        UITemplateRow::Page(eUIPage::UICaptureMyspace, BuildCapture),
    };
}

}  // namespace RoomTemplates
