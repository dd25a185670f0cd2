#pragma once
// The wear-category tab strip of the shop, design and collection pages: up to eleven tabs (one
// per eType), of which the owner shows the types present in what it lists, tints the selected
// one and lights red dots on some. And the highlight plate that sits behind the selected button
// of a row of category buttons and dims the others.

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/sprite.h"
#include "ui/UINewNotice.h"

class CategoryScrollView : public engine::Component {
public:
    enum class eType {
        dye = 0, hair = 1, top = 2, bottom = 3, one_piece = 4, outer = 5, socks = 6, shoes = 7,
        makeup = 8, deco = 9, effect = 10
    };
    static constexpr const char* kSelectedTint = "EDBA20";
    static constexpr const char* kOtherTint = "AAAAAA";

    std::vector<engine::Ref<engine::GameObject>> categoryObjArr;
    engine::Ref<engine::Grid> categoryGrid;
    std::function<void(int)> ClickAction;
    std::vector<engine::Ref<UINewNotice>> newNotices;

    // Shows the listed tabs (duplicates allowed), hides the others, finds and clears the badges.
    void Init(const std::vector<int>& activeTypes, std::function<void(int)> action);
    // Tints the shown tabs: the selected one gold, the others grey; hidden tabs keep theirs.
    void RefreshSelectState(int type);
    void SetNotice(int idx, bool enable);
    void OnClickCategory(int i);
    void CategoryInactiveAll();
};

class CategoryButtonBackImg : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> CategoryBtns;
    engine::Ref<engine::GameObject> backImg;

    void Start() override;
    void CreateBackImg();
    void OnClickCategoryBtn(int idx);
};
