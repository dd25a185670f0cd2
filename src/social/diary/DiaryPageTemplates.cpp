// The templates of the diary's pages past the hub: the page viewer, the question-and-answer page
// with its three answer rows, the confirmation page, the layout chooser with its row, the follow
// manager and the content chooser; and the page layouts, each at full size, as a thumbnail
// ("_s") and as a share picture ("_share"), one step component per step of the layout.

#include "social/diary/DiaryPageTemplates.h"
#include "social/diary/DiaryTemplates.h"

#include "core/ResourceManager.h"
#include "engine/render/camera.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget.h"
#include "social/CaptureDiary.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/DiaryPageSlot.h"
#include "social/diary/UIDiaryDetail.h"
#include "social/diary/UIDiaryPageEdit.h"
#include "social/diary/UIDiaryPopups.h"
#include "social/diary/UIDiaryQnA.h"
#include "tables/TableText.h"
#include "ui/CustomButton.h"
#include "ui/UIDecoCard.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The colours the builders below share. Ink puts kInk on every label it makes, and kPaper backs
// the sheets, the rows and the author bar, so a change to either shows in all of those places at
// once.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kPaper{0.99f, 0.95f, 0.97f, 1.0f};
constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
constexpr Color kGrey{0.7f, 0.7f, 0.74f, 1.0f};
constexpr Color kLilac{0.82f, 0.76f, 0.93f, 1.0f};

// Dark text at depth 2, the depth Action also gives its captions. The label is returned so that
// the caller can store it in a page field, or chain SetText for fixed words as "lbLiked" does.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(2);
    return label;
}

// A button with a sign picture in place of a caption. T is deduced from the target and from the
// method, so both must name the same class; BuildLayoutSelect shows the cast an inherited method
// needs.
template <class T>
CustomButton* Signed(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color colour, T* target,
                     void (T::*click)(), const char* sign) {
    CustomButton* made = kit::Button(name, parent, at, size);
    // Counts on kit::Button putting an engine::Sprite on the button's own object, as Action and
    // the row builders do too.
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    kit::Sign(made, sign);
    kit::Bind(made, target, click);
    return made;
}

// A button with a caption. Words known here are passed as fixed; where the page writes them
// itself, caption hands the label to one of its fields instead. With both null the label keeps
// whatever the kit gave it.
template <class T>
CustomButton* Action(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color colour, T* target,
                     void (T::*click)(), engine::Ref<engine::Label>* caption = nullptr,
                     const char* fixed = nullptr) {
    // The caption's name is given here and looked up again by kit::Caption below, so the two
    // strings have to stay equal.
    CustomButton* made = kit::Button(name, parent, at, size, "lbCaption");
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    engine::Label* label = kit::Caption(made, "lbCaption");
    label->SetDepth(2);
    if (caption != nullptr) *caption = label;
    if (fixed != nullptr) label->SetText(fixed);
    kit::Bind(made, target, click);
    return made;
}

// Root of a grid row. Its pivot is the top left corner, so the cell runs right from x 0 and down
// from y 0. The row builders therefore hang a body at half the width and minus half the height,
// and place the other parts from that centre.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// ---- page layouts ----

struct LayoutShape {
    // Serves as a name too: Rows registers the layout's three templates under it, and the viewer
    // and the confirmation page get it in layoutList. Renaming one here renames all of these
    // together.
    const char* image;
    // How many step components BuildLayout makes, and so how many equal bands the sheet is cut
    // into.
    int steps;
};
// The sample content's layouts; each step a band of the page from the top.
constexpr LayoutShape kLayouts[] = {{"diary_layout_01", 2}, {"diary_layout_02", 3}};

// Builds every part a step could need, whatever its kind, because the kind comes with the page
// data and not with the template. Places and sizes are given for full size and multiplied by
// scale: at 0.5 the question label sits at y 75 and is 300 by 20.
DiarySlotComponentCtrl* Component(GameObject* parent, int step, Vec2 at, float scale, bool editable) {
    // Object names count from one while step counts from zero: step 0 is "step1".
    GameObject* holder = kit::Object("step" + std::to_string(step + 1), parent, at);
    auto* component = holder->AddComponent<DiarySlotComponentCtrl>();
    // The font does not shrink in proportion. A thumbnail at scale 0.5 gets 13, where half of 22
    // would be 11.
    const int font = scale < 0.6f ? 13 : 22;
    component->questionLabel = Ink("questionLabel", holder, {0.0f, 150.0f * scale}, {600.0f * scale, 40.0f * scale}, font);
    component->answerLabel = Ink("answerLabel", holder, {0.0f, 100.0f * scale}, {600.0f * scale, 40.0f * scale}, font);
    component->questionTexture = kit::Texture("questionTexture", holder, {-240.0f * scale, 150.0f * scale},
                                              {60.0f * scale, 60.0f * scale});
    component->answerTexture = kit::Texture("answerTexture", holder, {0.0f, 20.0f * scale}, {120.0f * scale, 120.0f * scale});
    // Same place and size as answerTexture, so a step can show one or the other but not both side
    // by side.
    component->wearParts = kit::Texture("wearParts", holder, {0.0f, 20.0f * scale}, {120.0f * scale, 120.0f * scale});
    // The figure is a template of its own. If none comes back, uICharacter stays empty and the
    // rest of the step is still built.
    if (GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", holder)) {
        figure->GetTransform().localPosition = {0.0f, -60.0f * scale};
        // The figure's own scale is multiplied in: 0.35 on a full page, 0.175 on a thumbnail.
        figure->GetTransform().localScale = {0.35f * scale, 0.35f * scale};
        component->uICharacter = figure->GetComponent<UIMultiRoleCharacter>();
    }
    // The colour answers tint the band's ribbon.
    auto* colour = holder->AddComponent<LayoutColorOption>();
    colour->syringeTexture = kit::Texture("syringeTexture", holder, {-300.0f * scale, 150.0f * scale},
                                          {20.0f * scale, 40.0f * scale});
    // The picture is set once here; LayoutColorOption then has only the colour to change.
    colour->syringeTexture->SetImage(ResourceManager::Instance().GetOtherIconTexture("Icon_Deco/deco_ribbon_middle", true));
    // Clear until a colour answer tints it.
    colour->syringeTexture->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Stored as the base type, so the step passes its answer through SetOption without knowing
    // which add-on it carries.
    component->slotOption = colour;
    // On the other layouts editBtnObj stays empty, so code that uses it must allow for that.
    if (editable) {
        // The place follows scale but the size is fixed at 90 by 44, which suits the full size,
        // the one scale at which layouts are built editable.
        CustomButton* edit = Action("btnEdit", holder, {260.0f * scale, 150.0f * scale}, {90.0f, 44.0f}, kLilac,
                                    component, &DiarySlotComponentCtrl::OnCilckEditBtn, nullptr, "Edit");
        component->editBtnObj = edit->Owner();
        // Starts hidden, so a page that is merely being viewed shows no edit buttons unless
        // SetEditBtn asks for them.
        component->editBtnObj->SetActive(false);
    }
    return component;
}

// Builds one layout in any of its three forms. The scale sets the size, and share adds the capture
// parts and leaves out the edit buttons; everything else is the same, so the forms cannot drift
// apart.
GameObject* BuildLayout(GameObject* parent, const std::string& name, int steps, float scale, bool share) {
    GameObject* root = kit::BeginRoot(name, parent);
    // The share form carries its own camera, frame and a paper backdrop of 720 by 1280, the size
    // of a whole screen, while the sheet itself is 660 by 1000.
    if (share) {
        auto* capture = root->AddComponent<CaptureDiary>();
        capture->captureCam = engine::GameObject::Create("captureCam", root)->AddComponent<engine::Camera>();
        capture->texFrame = kit::Texture("texFrame", root, {}, {720.0f, 1280.0f});
        kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPaper);
    }
    GameObject* page = kit::Object("DiaryPageSlot", root);
    auto* slot = page->AddComponent<DiaryPageSlot>();
    kit::Sprite("sheet", page, {}, {660.0f * scale, 1000.0f * scale}, kPaper);
    // The sheet is 1000 high at full size and centred on 0. Two steps give bands of 500 with
    // centres at 250 and -250; three give bands of about 333 with centres at about 333, 0 and
    // -333. A two-step thumbnail has bands of 250 centred at 125 and -125.
    const float band = 1000.0f * scale / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        const Vec2 at{0.0f, 500.0f * scale - band * (static_cast<float>(step) + 0.5f)};
        // Pushed from the top band down, so the index in qnaCtrl is the step number. Edit buttons
        // go to the full-size page alone: the thumbnail fails the scale test and the share form
        // the share test.
        slot->qnaCtrl.push_back(Component(page, step, at, scale, !share && scale > 0.6f));
    }
    return kit::Finish(root);
}

// The style page has a single step in the middle of a full-size sheet and is never editable. Its
// name must match the entry in Rows and the styleObj that BuildPageEdit hands out.
GameObject* BuildStylePage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("diary_style_page", parent);
    GameObject* page = kit::Object("DiaryPageSlot", root);
    auto* slot = page->AddComponent<DiaryPageSlot>();
    kit::Sprite("sheet", page, {}, {660.0f, 1000.0f}, kPaper);
    slot->qnaCtrl.push_back(Component(page, 0, {}, 1.0f, false));
    return kit::Finish(root);
}

// ---- answer rows and layout rows ----

GameObject* BuildAnswerRow(GameObject* parent, const char* name, bool picture, bool text, Vec2 size) {
    // One builder for the three kinds of answer row. The flags decide which parts exist: without
    // picture, imageTexture stays empty, and without text, answerLabel does.
    GameObject* root = CellRoot(name, parent, size);
    auto* slot = root->AddComponent<DiaryAnswerSlot>();
    // Moves the origin from the cell's top left corner to its centre: a row of 580 by 150 has its
    // body at 290, -75.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    // Ten less than the cell each way, which leaves a margin of 5 on every side between
    // neighbouring rows.
    CustomButton* face = kit::Button("btnSlot", body, {}, {size.x - 10.0f, size.y - 10.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &DiaryAnswerSlot::OnClickSlot);
    GameObject* on = face->Owner();
    slot->checkIcon = kit::Sprite("checkIcon", on, {-size.x * 0.5f + 30.0f, 0.0f}, {30.0f, 30.0f}, kRose)->Owner();
    // One above the depth of the labels.
    slot->checkIcon->GetComponent<engine::Sprite>()->SetDepth(3);
    slot->choiceNumLabel = Ink("choiceNumLabel", on, {-size.x * 0.5f + 70.0f, 0.0f}, {40.0f, 30.0f}, 20);
    if (picture) {
        // With text below it the picture moves up by 30; alone it is centred.
        slot->imageTexture = kit::Texture("imageTexture", on, {0.0f, text ? 30.0f : 0.0f}, {160.0f, 160.0f});
    }
    if (text) {
        // Under a picture the text sits 30 above the row's lower edge, at y -120 in a row 300
        // high; without one it is centred. In a row 580 wide it is 420 wide and starts at x -170,
        // to the right of the tick and the number.
        slot->answerLabel = Ink("answerLabel", on, {40.0f, picture ? -size.y * 0.5f + 30.0f : 0.0f},
                                {size.x - 160.0f, 36.0f}, 22);
    }
    slot->hasPageObj = kit::Sprite("hasPageObj", on, {size.x * 0.5f - 30.0f, 0.0f}, {24.0f, 24.0f}, kGrey)->Owner();
    return kit::Finish(root);
}

GameObject* BuildTextAnswer(GameObject* parent) {
    // The name given here must match the entry in Rows and the path that BuildQnA and
    // BuildLayoutSelect use.
    return BuildAnswerRow(parent, "DiaryAnswerSlotText", false, true, {580.0f, 150.0f});
}
GameObject* BuildImageAnswer(GameObject* parent) {
    // Taller than the text row, to hold a picture 160 high.
    return BuildAnswerRow(parent, "DiaryAnswerSlotImage", true, false, {580.0f, 230.0f});
}
GameObject* BuildImageTextAnswer(GameObject* parent) {
    // Taller again, as the text goes below the picture.
    return BuildAnswerRow(parent, "DiaryAnswerSlotImageText", true, true, {580.0f, 300.0f});
}

// Has the same 580 by 150 size as the text answer row, so the layout chooser's grid can use either
// in the same cells.
GameObject* BuildLayoutRow(GameObject* parent) {
    const Vec2 size{580.0f, 150.0f};
    GameObject* root = CellRoot("DiaryLayoutSelectSlot", parent, size);
    auto* slot = root->AddComponent<DiaryLayoutSelectSlot>();
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    CustomButton* face = kit::Button("btnSlot", body, {}, {570.0f, 140.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &DiaryLayoutSelectSlot::OnClickSlot);
    GameObject* on = face->Owner();
    slot->backGroundSprite = kit::Icon("backGroundSprite", on, {-200.0f, 0.0f}, {110.0f, 110.0f}, {}, kLilac);
    slot->backGroundSprite->SetDepth(2);
    // The enabled and disabled marks lie on the same spot and neither is switched off here, so the
    // slot has to show one and hide the other.
    slot->enableObj = kit::Sprite("enableObj", on, {230.0f, 0.0f}, {40.0f, 40.0f}, kRose)->Owner();
    slot->disableObj = kit::Sprite("disableObj", on, {230.0f, 0.0f}, {40.0f, 40.0f}, kGrey)->Owner();
    slot->hasPageObj = kit::Sprite("hasPageObj", on, {170.0f, 0.0f}, {30.0f, 30.0f}, kGrey)->Owner();
    return kit::Finish(root);
}

// ---- pages ----

GameObject* BuildQnA(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDiaryQnA", parent);
    auto* page = root->AddComponent<UIDiaryQnA>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.93f, 0.96f, 1.0f});
    page->layoutLabel = Ink("layoutLabel", root, {0.0f, 560.0f}, {600.0f, 44.0f}, 30);
    page->progressCountLabel = Ink("progressCountLabel", root, {280.0f, 500.0f}, {120.0f, 36.0f}, 24);
    page->qeustionLabel = Ink("qeustionLabel", root, {0.0f, 420.0f}, {640.0f, 80.0f}, 28);
    // The white box is both the background and the holder of the input field; the typed text is
    // drawn by the label inside it.
    GameObject* box = kit::Sprite("answerInput", root, {0.0f, 250.0f}, {600.0f, 70.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f})->Owner();
    auto* field = box->AddComponent<engine::InputField>();
    field->SetLabel(Ink("lbInput", box, {}, {580.0f, 60.0f}, 24));
    page->answerInput = field;
    // The listener holds a reference it can test, not the bare page pointer, and calls the page
    // only while Get still returns it. The typed text is not passed on, as OnTypingText takes no
    // argument.
    engine::Ref<UIDiaryQnA> weak(page);
    field->AddChangeListener([weak](const std::string&) {
        if (UIDiaryQnA* live = weak.Get()) live->OnTypingText();
    });
    // These paths must equal the ones Rows registers. They are set before the grid is made because
    // the grid takes textAnswerSlot as its first row template.
    page->textAnswerSlot = "UI/Components/DiaryAnswerSlotText";
    page->imageAnswerSlot = "UI/Components/DiaryAnswerSlotImage";
    page->imageTextAnswerSlot = "UI/Components/DiaryAnswerSlotImageText";
    // The cell height of 160 goes with the text row, which is 150 high; the picture rows are 230
    // and 300.
    page->reuseGrid = kit::ReuseGrid(root, {0.0f, -60.0f}, {600.0f, 800.0f}, {580.0f, 160.0f},
                                     page->textAnswerSlot, "reuseGrid");
    page->nextButton = Action("btnNext", root, {0.0f, -560.0f}, {260.0f, 76.0f}, kRose, page,
                              &UIDiaryQnA::OnClickNext, &page->nextBtnLabel)->Owner();
    // Lies exactly over btnNext, so the page shows one of the two at a time. Both objects are kept
    // in fields for that.
    page->editButton = Action("btnEdit", root, {0.0f, -560.0f}, {260.0f, 76.0f}, kMint, page,
                              &UIDiaryQnA::OnClickEdit, &page->editBtnLabel)->Owner();
    return kit::Finish(root);
}

// The confirmation page. It holds no layout itself: it gets the names of those it may create and
// an empty createPos to put one under.
GameObject* BuildPageEdit(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDiaryPageEdit", parent);
    auto* page = root->AddComponent<UIDiaryPageEdit>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.93f, 0.96f, 1.0f});
    page->layoutNameLabel = Ink("layoutNameLabel", root, {0.0f, 580.0f}, {600.0f, 44.0f}, 30);
    page->pageCountDescLabel = Ink("pageCountDescLabel", root, {-80.0f, 530.0f}, {200.0f, 30.0f}, 20);
    page->pageCountValueLabel = Ink("pageCountValueLabel", root, {60.0f, 530.0f}, {80.0f, 30.0f}, 20);
    // Same order as kLayouts, and the same list BuildDetail fills, so both pages know the same
    // layouts.
    for (const LayoutShape& layout : kLayouts) page->layoutList.emplace_back(layout.image);
    page->styleObj = "diary_style_page";
    // A full-size sheet centred here spans y 490 to -510, between the count labels, whose lower
    // edge is at 515, and the confirm button, whose upper edge is at -542.
    page->createPos = kit::Object("createPos", root, {0.0f, -10.0f});
    Action("btnConfirm", root, {0.0f, -580.0f}, {280.0f, 76.0f}, kRose, page, &UIDiaryPageEdit::OnClickConfirmBtn,
           &page->confirmBtnLabel);
    return kit::Finish(root);
}

// The bar over the page: who wrote it, and what the viewer can do about it. It fills fields of the
// page, so it needs the component to exist already.
void DetailAuthorBar(UIDiaryDetail* page, GameObject* root) {
    GameObject* bar = kit::Sprite("authorBar", root, {0.0f, 560.0f}, {700.0f, 90.0f}, kPaper)->Owner();
    // Clear of the top bar's back button, which keeps the corner.
    page->levelLabel = Ink("levelLabel", bar, {-160.0f, 0.0f}, {90.0f, 30.0f}, 20);
    page->nicknameLabel = Ink("nicknameLabel", bar, {-30.0f, 0.0f}, {140.0f, 34.0f}, 24);
    page->otherUserBtnObj = Signed("btnOtherUser", bar, {75.0f, 0.0f}, {60.0f, 54.0f}, kLilac, page,
                                   &UIDiaryDetail::OnClickOtherUser, "icon_bookmark")->Owner();
    // Follow, unfollow and edit share this spot and size. Their objects are stored separately so
    // that the page can pick the one that fits the author.
    page->followBtnObj = Action("btnFollow", bar, {185.0f, 0.0f}, {140.0f, 54.0f}, kMint, page,
                                &UIDiaryDetail::OnClickFollowBtn, &page->followLabel)->Owner();
    page->unFollowBtnObj = Action("btnUnFollow", bar, {185.0f, 0.0f}, {140.0f, 54.0f}, kGrey, page,
                                  &UIDiaryDetail::OnClickUnFollowBtn, &page->unFollowLabel)->Owner();
    page->editBtnObj = Action("btnEdit", bar, {185.0f, 0.0f}, {140.0f, 54.0f}, kLilac, page,
                              &UIDiaryDetail::OnClickEditButton, &page->editBtnLabel)->Owner();
    // The share button is the one button of this bar whose object is not kept, so the page has no
    // field to hide it by.
    Signed("btnShare", bar, {305.0f, 0.0f}, {70.0f, 54.0f}, kLilac, page, &UIDiaryDetail::OnClickSareButton,
           "icon_share");
}

// The row under the page: turning to the previous or next page, the page number, and the like or
// delete button.
void DetailFoot(UIDiaryDetail* page, GameObject* root) {
    GameObject* foot = kit::Object("foot", root, {0.0f, -590.0f});
    page->prevBtnObj = Signed("btnPrev", foot, {-290.0f, 0.0f}, {90.0f, 70.0f}, kLilac, page,
                              &UIDiaryDetail::OnClickPrevBtn, "icon_arrow_left")->Owner();
    page->nextBtnObj = Signed("btnNext", foot, {290.0f, 0.0f}, {90.0f, 70.0f}, kLilac, page,
                              &UIDiaryDetail::OnClickNextBtn, "icon_arrow_right")->Owner();
    page->pageIndexLabel = Ink("pageIndexLabel", foot, {-120.0f, 0.0f}, {120.0f, 34.0f}, 24);
    CustomButton* like = Action("btnLike", foot, {80.0f, 0.0f}, {150.0f, 70.0f}, kRose, page,
                                &UIDiaryDetail::OnClickLikeBtn, nullptr, "Like");
    page->likeBtnCollider = like->Owner();
    // The own page's delete takes the like's place: a page is never both.
    page->deleteBtnObj = Action("btnDelete", foot, {80.0f, 0.0f}, {150.0f, 70.0f}, kGrey, page,
                                &UIDiaryDetail::OnClickPageDeleteBtn, nullptr, "Delete")->Owner();
    // Covers the like button at the same size once the page is liked.
    page->likedObj = kit::Sprite("likedObj", foot, {80.0f, 0.0f}, {150.0f, 70.0f}, Color{0.9f, 0.3f, 0.4f, 1.0f})->Owner();
    // The label hangs from likedObj, so it shows and hides with it; the field must be filled
    // before this line.
    Ink("lbLiked", page->likedObj.Get(), {}, {140.0f, 40.0f}, 22)->SetText("Liked");
    page->likeCountLabel = Ink("likeCountLabel", foot, {190.0f, 0.0f}, {80.0f, 34.0f}, 24);
    // Filled last, since both objects must exist. The author bar is not in the list, so whatever
    // is done to hideObjArr leaves it alone.
    page->hideObjArr = {foot, page->likedObj};
}

// The parts a style page needs beyond a question page: the magazine card, its tags and buttons,
// and the full-screen preview.
void DetailStyle(UIDiaryDetail* page, GameObject* root) {
    GameObject* card = kit::Object("magazine", root, {0.0f, -10.0f});
    page->magazineBgTr = kit::Object("magazineBgTr", card);
    // About 9 to 16, close to the shape of the 720 by 1280 preview.
    page->magazineBgTexture = kit::Texture("magazineBgTexture", page->magazineBgTr.Get(), {}, {560.0f, 996.0f});
    page->magazineCreatePos = kit::Object("magazineCreatePos", card);
    page->frameCreatePos = kit::Object("frameCreatePos", card);
    // As with the figure in a step, a missing template leaves decoCard empty and the page is still
    // built.
    if (GameObject* deco = engine::Templates::Instantiate(UIDecoCard::kTemplate, card)) {
        page->decoCard = deco->GetComponent<UIDecoCard>();
    }
    // The style page's own controls show with its tags, on style pages only.
    GameObject* attr = kit::Object("magazineAttrObj", root, {0.0f, 480.0f});
    page->magazineAttrObj = attr;
    Signed("btnScreenChange", attr, {-300.0f, -60.0f}, {60.0f, 60.0f}, kLilac, page, &UIDiaryDetail::OnClickScreenChange,
           "icon_camera");
    Signed("btnHide", attr, {-300.0f, -130.0f}, {60.0f, 60.0f}, kLilac, page, &UIDiaryDetail::OnClickMagazineUIHide,
           "icon_swap");
    page->tag1Label = Ink("tag1Label", attr, {-150.0f, 0.0f}, {260.0f, 30.0f}, 20);
    page->tag2Label = Ink("tag2Label", attr, {150.0f, 0.0f}, {260.0f, 30.0f}, 20);
    page->themeBtnObj = Action("btnTheme", attr, {300.0f, 0.0f}, {90.0f, 44.0f}, kLilac, page,
                               &UIDiaryDetail::OnClickThemeSelect, nullptr, "Tags")->Owner();
    // Starts hidden; the page turns it on through themeBtnObj.
    page->themeBtnObj->SetActive(false);
    GameObject* preview2 = kit::Object("previewObj", root);
    page->previewObj = preview2;
    page->previewBgTexture = kit::Texture("previewBgTexture", preview2, {}, {720.0f, 1280.0f});
    page->previewTexture = kit::Texture("previewTexture", preview2, {}, {720.0f, 1280.0f});
    // A full-screen button with a clear sprite, so a tap anywhere closes the preview. It calls the
    // same method as btnScreenChange, which therefore has to work in both directions.
    CustomButton* back = kit::Button("btnPreviewClose", preview2, {}, {720.0f, 1280.0f});
    back->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0, 0, 0, 0});
    kit::Bind(back, page, &UIDiaryDetail::OnClickScreenChange);
    // Must start hidden, or its full-screen button would lie over the page from the start.
    preview2->SetActive(false);
}

GameObject* BuildDetail(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDiaryDetail", parent);
    auto* page = root->AddComponent<UIDiaryDetail>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.93f, 0.96f, 1.0f});
    // Half of the 1280 height, the upper edge of the screen.
    page->topAnchorTr = kit::Object("topAnchor", root, {0.0f, 640.0f});
    for (const LayoutShape& layout : kLayouts) page->layoutList.emplace_back(layout.image);
    page->createPos = kit::Object("createPos", root, {0.0f, -10.0f});
    // The three helpers fill different fields of the same page, so the component is added before
    // any of them runs.
    DetailStyle(page, root);
    DetailAuthorBar(page, root);
    DetailFoot(page, root);
    return kit::Finish(root);
}

// ---- popups ----

GameObject* BuildLayoutSelect(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupDiaryLayoutSelect", parent);
    auto* popup = root->AddComponent<UIPopupDiaryLayoutSelect>();
    const Vec2 size{640.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    // Two row templates for one grid: the popup can list layouts or text answers. Both paths are
    // registered in Rows, and the grid starts with the layout row.
    popup->layoutSlotObj = "UI/Components/DiaryLayoutSelectSlot";
    popup->answerSlotObj = "UI/Components/DiaryAnswerSlotText";
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, 20.0f}, {600.0f, 660.0f}, {580.0f, 150.0f},
                                      popup->layoutSlotObj, "reuseGrid");
    // OnClickConfirm is named through UIPopup, so the target is cast to that class too; otherwise
    // Action would deduce two different types for T and not compile.
    Action("btnConfirm", window, {0.0f, -380.0f}, {240.0f, 70.0f}, kRose, static_cast<UIPopup*>(popup),
           &UIPopup::OnClickConfirm, &popup->confirmBtnLabel);
    return kit::Finish(root);
}

// The follow manager: a search box with its cancel and search buttons over a grid of users.
GameObject* BuildFollowManage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupDiaryFollowManage", parent);
    auto* popup = root->AddComponent<UIPopupDiaryFollowManage>();
    const Vec2 size{660.0f, 960.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    GameObject* box = kit::Sprite("input", window, {-90.0f, 360.0f}, {400.0f, 60.0f}, Color{1, 1, 1, 1})->Owner();
    auto* field = box->AddComponent<engine::InputField>();
    field->SetLabel(Ink("lbInput", box, {}, {380.0f, 50.0f}, 22));
    popup->input = field;
    // Guarded like the input on the question page: a change is dropped when the popup can no
    // longer be reached.
    engine::Ref<UIPopupDiaryFollowManage> weak(popup);
    field->AddChangeListener([weak](const std::string&) {
        if (UIPopupDiaryFollowManage* live = weak.Get()) live->OnChangeSearch();
    });
    // Hangs from the input box, at its right end, while the search button stands beside the box on
    // the window.
    Signed("btnCancel", box, {180.0f, 0.0f}, {40.0f, 40.0f}, kGrey, popup, &UIPopupDiaryFollowManage::OnClickCancelBtn,
           "icon_cancel");
    Signed("btnSearch", window, {200.0f, 360.0f}, {130.0f, 60.0f}, kLilac, popup,
           &UIPopupDiaryFollowManage::OnClickSearchBtn, "icon_search");
    // The row's path comes from DiaryCellTemplates and is not among the rows registered below.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -80.0f}, {620.0f, 760.0f}, {620.0f, 110.0f},
                                      DiaryCellTemplates::kUserSlot, "reuseGrid");
    return kit::Finish(root);
}

// Two large buttons side by side, one for a question page and one for a style page, each 240 wide
// with a gap of 40 between them.
GameObject* BuildContentsSelect(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupDiaryContentsSelect", parent);
    auto* popup = root->AddComponent<UIPopupDiaryContentsSelect>();
    const Vec2 size{600.0f, 520.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    CustomButton* qna = Action("btnSelectPage", window, {-140.0f, -20.0f}, {240.0f, 240.0f}, kLilac, popup,
                               &UIPopupDiaryContentsSelect::OnClickSelectPageBtn, &popup->pageLabel);
    // The count and the new mark are children of the button, so they follow it when it is moved.
    // Both marks are called "newMark" and are told apart by their parents, or by the popup's
    // fields.
    popup->pageCountLabel = Ink("pageCountLabel", qna->Owner(), {0.0f, -80.0f}, {200.0f, 30.0f}, 18);
    popup->pageNewMarkObj = kit::Sprite("newMark", qna->Owner(), {100.0f, 100.0f}, {22.0f, 22.0f}, kRose)->Owner();
    CustomButton* style = Action("btnSelectStyle", window, {140.0f, -20.0f}, {240.0f, 240.0f}, kMint, popup,
                                 &UIPopupDiaryContentsSelect::OnClickSelectStyleBtn, &popup->styleLabel);
    popup->styleCountLabel = Ink("styleCountLabel", style->Owner(), {0.0f, -80.0f}, {200.0f, 30.0f}, 18);
    popup->styleNewMarkObj = kit::Sprite("newMark", style->Owner(), {100.0f, 100.0f}, {22.0f, 22.0f}, kRose)->Owner();
    return kit::Finish(root);
}

GameObject* BuildLikeRewardRow(GameObject* parent) {
    const Vec2 size{550.0f, 180.0f};
    GameObject* root = CellRoot("DiaryLikeRewardSlot", parent, size);
    auto* slot = root->AddComponent<DiaryLikeRewardSlot>();
    // Five smaller than the cell on every side, like the face of the other rows.
    GameObject* body = kit::Sprite("body", root, {size.x * 0.5f, -size.y * 0.5f}, {540.0f, 170.0f}, kPaper)->Owner();
    slot->itemTexture = kit::Texture("itemTexture", body, {-200.0f, 10.0f}, {100.0f, 100.0f});
    slot->itemCountLabel = Ink("itemCountLabel", body, {-200.0f, -60.0f}, {120.0f, 30.0f}, 20);
    slot->itemNameLabel = Ink("itemNameLabel", body, {-20.0f, 40.0f}, {220.0f, 34.0f}, 22);
    // Holds the bar, the fill, the slider and the count, so hiding progressObj takes away the
    // whole gauge.
    GameObject* progress = kit::Object("progressObj", body, {60.0f, -30.0f});
    slot->progressObj = progress;
    kit::Sprite("bar", progress, {}, {260.0f, 20.0f}, kGrey);
    GameObject* fill = kit::Sprite("fill", progress, {}, {260.0f, 20.0f}, kRose)->Owner();
    // Raised so that the fill is drawn over the grey bar, which has the same place and size.
    fill->GetComponent<engine::Sprite>()->SetDepth(2);
    slot->likeProgressSlider = progress->AddComponent<engine::Slider>();
    // The slider works on the fill sprite, so that has to be made first.
    slot->likeProgressSlider->SetForeground(fill->GetComponent<engine::Sprite>());
    slot->likeCountLabel = Ink("likeCountLabel", progress, {170.0f, 0.0f}, {60.0f, 30.0f}, 20);
    slot->rewardObj = Action("btnReward", body, {190.0f, 0.0f}, {140.0f, 64.0f}, kRose, slot,
                             &DiaryLikeRewardSlot::OnClickRewardBtn, &slot->lbGetReward)->Owner();
    // Takes the place of the reward button once the reward is collected, so the slot shows one of
    // them at a time.
    slot->completObj = kit::Sprite("completObj", body, {190.0f, 0.0f}, {140.0f, 64.0f}, kGrey)->Owner();
    slot->lbComplete = Ink("lbComplete", slot->completObj.Get(), {}, {130.0f, 40.0f}, 20);
    return kit::Finish(root);
}

// Turns a template's name into its path. It shares its name with the step builder above; the
// arguments tell the two apart.
std::string Component(const std::string& name) {
    return "UI/Components/" + name;
}

}  // namespace

namespace DiaryPageTemplates {

// The list that ties each path, page or popup to its builder. Grids and pages refer to templates
// by path text alone, so a name changed here must also change where it is used. Nothing is built
// yet: the builders run when a template is asked for.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        {Component("DiaryAnswerSlotText"), BuildTextAnswer},
        {Component("DiaryAnswerSlotImage"), BuildImageAnswer},
        {Component("DiaryAnswerSlotImageText"), BuildImageTextAnswer},
        {Component("DiaryLayoutSelectSlot"), BuildLayoutRow},
        {Component("diary_style_page"), BuildStylePage},
        {Component("DiaryLikeRewardSlot"), BuildLikeRewardRow},
        UITemplateRow::Page(eUIPage::UIDiaryQnA, BuildQnA),
        UITemplateRow::Page(eUIPage::UIDiaryDetail, BuildDetail),
        UITemplateRow::Page(eUIPage::UIDiaryPageEdit, BuildPageEdit),
        UITemplateRow::Popup(eUIPopup::UIPopupDiaryLayoutSelect, BuildLayoutSelect),
        UITemplateRow::Popup(eUIPopup::UIPopupDiaryFollowManage, BuildFollowManage),
        UITemplateRow::Popup(eUIPopup::UIPopupDiaryContentsSelect, BuildContentsSelect),
    };
    // Each layout adds three rows, so a new entry in kLayouts needs no other change here. The name
    // and step count are captured by value because the builders outlive this loop and the
    // function.
    for (const LayoutShape& layout : kLayouts) {
        const std::string name = layout.image;
        const int steps = layout.steps;
        rows.push_back({Component(name), [name, steps](GameObject* parent) {
                            return BuildLayout(parent, name, steps, 1.0f, false);
                        }});
        // Half size: a sheet of 330 by 500, with the small font and no edit buttons.
        rows.push_back({Component(name + "_s"), [name, steps](GameObject* parent) {
                            return BuildLayout(parent, name + "_s", steps, 0.5f, false);
                        }});
        // Full size like the first form, but with the capture parts.
        rows.push_back({Component(name + "_share"), [name, steps](GameObject* parent) {
                            return BuildLayout(parent, name + "_share", steps, 1.0f, true);
                        }});
    }
    return rows;
}

}  // namespace DiaryPageTemplates
