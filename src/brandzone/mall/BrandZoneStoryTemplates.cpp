// The templates of a brand's story list and of its story player, which is the story page's tree.

#include <string>
#include <vector>

#include "brandzone/mall/UIBrandZoneStory.h"
#include "story/StoryTemplates.h"
#include "ui/BrandZoneTemplateParts.h"
#include "ui/UITemplateKit.h"
#include "ui/UITemplateList.h"

namespace BrandZoneTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;
using namespace BrandZoneTemplateParts;

// One string serves twice: StoryRows registers the slot's builder under it and BuildStoryList
// hands it to its grid as the cell to make, so both must keep using the same path.
constexpr const char* kStorySlot = "UI/Components/UIBrandZoneStorySlot";

GameObject* BuildStorySlot(GameObject* parent) {
    const Vec2 size{660.0f, 240.0f};
    GameObject* root = CellRoot("UIBrandZoneStorySlot", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneStorySlot>();
    // Positions in the slot count from its top left corner, with y running down as negative: {330,
    // -120} is the middle of 660 by 240, and a 650 by 230 button leaves 5 units free on each side.
    CustomButton* tap = kit::Button("btnSlot", root, {330.0f, -120.0f}, {650.0f, 230.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    cell->dragView = tap->Owner()->AddComponent<UICommonDragView>();
    kit::Bind(tap, cell, &UIBrandZoneStorySlot::OnClickSlot);
    GameObject* designer = kit::Object("designer", root, {110.0f, -120.0f}, {200.0f, 230.0f});
    cell->trDesignerPos = kit::Object("trDesignerPos", designer);
    // The scale sits on an inner object, so what is hung under it shrinks to 0.3 while the
    // designer frame keeps its own 200 by 230.
    cell->trDesignerPos->GetTransform().localScale = {0.3f, 0.3f};
    cell->lbTitle = Ink("lbTitle", root, {420.0f, -70.0f}, {440.0f, 40.0f}, 26);
    cell->lbDesc = Ink("lbDesc", root, {420.0f, -150.0f}, {440.0f, 90.0f}, 18);
    cell->lbDesc->SetMaxLineCount(3);
    return kit::Finish(root);
}

GameObject* BuildStoryList(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneStory", parent);
    auto* page = root->AddComponent<UIBrandZoneStory>();
    page->sprBrandLogo = Logo("sprBrandLogo", root, {0.0f, 500.0f}, {240.0f, 130.0f});
    UICommonScrollView* view = nullptr;
    // One column: the 250 step over a 240 high slot leaves 10 units between stories. Grid hands
    // its scroll view back through the last argument.
    page->grid = Grid(root, "stories", {{0.0f, -120.0f}, {660.0f, 1000.0f}, {660.0f, 250.0f}, 1}, kStorySlot, &view);
    page->scrollView = view;
    page->objEmpty = kit::Object("objEmpty", root);
    page->lbEmpty = Ink("lbEmpty", page->objEmpty.Get(), {}, {600.0f, 40.0f}, 24);
    return kit::Finish(root);
}

GameObject* BuildStoryPlay(GameObject* parent) {
    // The shared story builder makes the tree; the callback only decides which page class is
    // attached to its root.
    return StoryTemplates::BuildStoryPage(parent, "UIBrandZoneStoryPlay", [](GameObject* root) {
        return root->AddComponent<UIBrandZoneStoryPlay>();
    });
}

}  // namespace

std::vector<UITemplateRow> StoryRows() {
    return {
        {kStorySlot, BuildStorySlot},
        UITemplateRow::Page(eUIPage::UIBrandZoneStory, BuildStoryList),
        UITemplateRow::Page(eUIPage::UIBrandZoneStoryPlay, BuildStoryPlay),
    };
}

}  // namespace BrandZoneTemplates
