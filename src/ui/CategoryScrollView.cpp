/*
 * Shows, tints and badges a strip of category tabs, and separately moves a plate behind one button
 * of a row. Init comes first on the strip: it collects the red-dot badges, sets which tabs are
 * active and stores the callback for clicks. A click only passes its index to that callback, so
 * the tint changes when RefreshSelectState is called. The plate is one object, reparented from
 * button to button.
 */
#include "ui/CategoryScrollView.h"

#include <functional>
#include <string>

#include "core/Utils.h"
#include "engine/log.h"

namespace {

// Searches depth first, the object before its children, and returns the first badge met; a second
// one in the same tab is not collected.
UINewNotice* FindNotice(engine::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* notice = object->GetComponent<UINewNotice>()) {
        return notice;
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        if (UINewNotice* found = FindNotice(object->Child(i))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void CategoryScrollView::Init(const std::vector<int>& activeTypes, std::function<void(int)> action) {
    newNotices.clear();
    for (const auto& tab : categoryObjArr) {
        if (UINewNotice* notice = FindNotice(tab.Get())) {
            notice->SetEventNotice(false);
            newNotices.emplace_back(notice);
        }
    }
    // Hiding everything first makes the outcome depend on the list alone: with {2, 2, 40} and
    // eleven tabs, tab 2 is shown, 40 is skipped and the other ten stay hidden.
    CategoryInactiveAll();
    for (int type : activeTypes) {
        if (type >= 0 && type < static_cast<int>(categoryObjArr.size())) {
            if (engine::GameObject* tab = categoryObjArr[static_cast<size_t>(type)].Get()) {
                tab->SetActive(true);
            }
        }
    }
    ClickAction = std::move(action);
    if (engine::Grid* grid = categoryGrid.Get()) {
        grid->Reposition();
    }
}

// A type that matches no shown tab, such as -1, leaves every shown tab grey.
void CategoryScrollView::RefreshSelectState(int type) {
    for (size_t i = 0; i < categoryObjArr.size(); ++i) {
        engine::GameObject* tab = categoryObjArr[i].Get();
        if (tab == nullptr || !tab->ActiveSelf()) {
            continue;
        }
        if (auto* sprite = tab->GetComponent<engine::Sprite>()) {
            sprite->SetColor(Utils::HexToColor(static_cast<int>(i) == type ? kSelectedTint : kOtherTint));
        }
    }
}

// idx counts the badges Init collected, which equals the tab number while every tab up to it has a
// badge. Until Init has filled the list the call does nothing.
void CategoryScrollView::SetNotice(int idx, bool enable) {
    if (idx < 0 || idx >= static_cast<int>(newNotices.size())) {
        return;
    }
    if (UINewNotice* notice = newNotices[static_cast<size_t>(idx)].Get()) {
        notice->SetEventNotice(enable);
    }
}

void CategoryScrollView::OnClickCategory(int i) {
    if (ClickAction) {
        ClickAction(i);
    }
}

void CategoryScrollView::CategoryInactiveAll() {
    for (const auto& tab : categoryObjArr) {
        if (engine::GameObject* live = tab.Get()) {
            live->SetActive(false);
        }
    }
}

void CategoryButtonBackImg::Start() {
    if (!backImg) {
        CreateBackImg();
    }
}

// Hangs the plate under the first live button and stops. With no live button backImg stays empty,
// and the next valid click tries again.
void CategoryButtonBackImg::CreateBackImg() {
    if (backImg) {
        return;
    }
    for (const auto& button : CategoryBtns) {
        engine::GameObject* parent = button.Get();
        if (parent == nullptr) {
            continue;
        }
        engine::GameObject* plate = engine::GameObject::Create("CategoryButtonBackImg", parent);
        plate->GetTransform().localPosition = {};
        plate->GetTransform().localScale = {1.0f, 1.0f};
        auto* sprite = plate->AddComponent<engine::Sprite>();
        sprite->SetSpriteName("dot_16");
        sprite->SetColor(engine::Color{0.18359375f, 0.265625f, 0.23046875f, 1.0f});
        sprite->SetType(engine::Sprite::Type::Sliced);
        // Behind the button it marks.
        sprite->SetDepth(-1);
        backImg = plate;
        return;
    }
}

void CategoryButtonBackImg::OnClickCategoryBtn(int idx) {
    engine::Log::Warning("CategoryButtonBackImg", "OnClickCategoryBtn Idx : " + std::to_string(idx));
    if (idx < 0 || idx >= static_cast<int>(CategoryBtns.size())) {
        return;
    }
    for (size_t i = 0; i < CategoryBtns.size(); ++i) {
        engine::GameObject* button = CategoryBtns[i].Get();
        auto* sprite = button != nullptr ? button->GetComponent<engine::Sprite>() : nullptr;
        if (sprite != nullptr) {
            engine::Color color = sprite->GetColor();
            // Only the alpha changes, so each button keeps its own colour.
            color.a = static_cast<int>(i) == idx ? 1.0f : 0.5859375f;
            sprite->SetColor(color);
        }
    }
    if (!backImg) {
        CreateBackImg();
    }
    if (engine::GameObject* plate = backImg.Get()) {
        plate->SetParent(CategoryBtns[static_cast<size_t>(idx)].Get());
        plate->GetTransform().localPosition = {};
    }
}
