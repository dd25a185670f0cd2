/*
 * Shows a vending machine's published chances as a tree of folding rows, in an ordinary and a pity
 * form. SetData stores the parameters and InitializeUi adds a single root node to the grid; when
 * that row is first updated, MakeChildrenData builds the whole tree from the notice tables. Each
 * node carries the clip panel, row template and change callback of its parent, so nested grids can
 * make further rows of the same kind. A click on a fold button flips the node's opened flag and
 * runs that callback, which lays the rows out again from the popup's grid and then updates the
 * scrollbars. Heights therefore come from the layout pass and not from the click.
 */
#include "core/WebAddress.h"
#include "shop/vending/UIPopupProbability.h"

#include "core/TextFormat.h"
#include "engine/build_config.h"
#include "engine/log.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/platform.h"
#include "engine/widgets/panel.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupProbability";
// Notice type that holds the pity table. The ordinary table takes the types below it, so a notice
// row of type 3 or more does not show there.
constexpr int kPityType = 3;
constexpr int kLimitedType = 1;
// Added both above and below a group row, so such a row is 10 higher than its label.
constexpr int kGroupPadding = 5;

std::string GroupName(int groupId) {
    const auto& groups = TableManager::Instance().vendingProbGroupDic;
    const auto found = groups.find(groupId);
    if (found == groups.end()) {
        // A group without its name row still lists its rewards.
        engine::Log::Warning(kTag, "can not found prob group id : " + std::to_string(groupId));
        return {};
    }
    return Text(found->second.name);
}

using UIRefs::SetShown;

using Node = UIProbNodeCell::Data;
using NodePtr = std::shared_ptr<Node>;
using CellType = UIPopupProbability::CellType;

// Appends a node to the parent and hands down what the whole tree shares. is_pity is not handed
// down: the caller sets it where SetView needs it. The sibling index is the child count before the
// append, so the first child gets 0. The link back to the parent is weak because the parent owns
// the child, and two owning links would keep both alive for good.
NodePtr Child(const NodePtr& parent, CellType type, CellType childType) {
    auto child = std::make_shared<Node>();
    child->cellType = type;
    child->childCellType = childType;
    child->siblingIdx = static_cast<int>(parent->childrenData.size());
    child->vending_id = parent->vending_id;
    child->onChanged = parent->onChanged;
    child->clipPanel = parent->clipPanel;
    child->itemPrefab = parent->itemPrefab;
    child->parentData = parent;
    parent->childrenData.push_back(child);
    return child;
}

// The reward rows of one branch, in file order.
void AddRewards(const NodePtr& parent, int type, int groupId) {
    // The flat list is scanned because it keeps the file order; machine, type and group must all
    // match for a row to belong to this branch.
    for (const TableManager::VendingProbNotice& row : TableManager::Instance().vendingProbNoticeList) {
        if (row.vending_id != parent->vending_id || row.type != type || row.group_id != groupId) {
            continue;
        }
        NodePtr reward = Child(parent, CellType::ItemProb, CellType::ItemProb);
        reward->group_1 = type;
        reward->group_2 = groupId;
        reward->id = row.id;
        reward->textItemProb_name = Text(row.reward_name);
        reward->textItemProb_prob = UIPopupProbability::ProbText(row.prob);
    }
}

template <class Rows>
int SumOf(const Rows& rows) {
    // Sums the raw chances, so rounding happens once, on the total: three rows of 3333 each read
    // "0.33%", but their sum of 9999 reads "1.00%".
    int sum = 0;
    for (const auto& [id, row] : rows) {
        sum += row.prob;
    }
    return sum;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The popup

std::string UIPopupProbability::ProbText(int prob) {
    // 12,345 becomes 1.2345 and reads "1.23%"; 1,000,000 reads "100.00%".
    return TextFormat::Format("{0:0.00}%", {static_cast<float>(prob) / 10000.0f});
}

// Both fields must be set before InitializeUi, which picks the texts and the table by them.
// Without parameters they fall back to machine 0 and the ordinary table.
void UIPopupProbability::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    vending_id = UIParam::GetOr(param, 0, 0);
    is_pity = UIParam::GetOr(param, 1, false);
    InitializeUi();
}

void UIPopupProbability::InitializeUi() {
    if (lbTitle) {
        lbTitle->SetText(Text(is_pity ? "txt_vending_pity_prob_info" : "txt_vending_prob_info"));
    }
    if (lbDesc) {
        lbDesc->SetText(Text("txt_vending_pity_prob_desc"));
        lbDesc->Owner()->SetActive(is_pity);
    }
    if (lbDesc2) {
        lbDesc2->SetText(Text("txt_vending_pity_prob_desc_02"));
    }
    if (!grid) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    if (!tables.vendingProbNoticeDic.contains(vending_id)) {
        // Nothing published for the machine: the popup shows its texts over an empty list.
        engine::Log::Warning(kTag, "no prob notice for vending id " + std::to_string(vending_id));
        return;
    }
    // The root draws no text of its own. It carries the settings that Child copies down to all the
    // other nodes, so they have to be complete before the tree is built.
    auto root = std::make_shared<UIProbNodeCell::Data>();
    root->cellType = CellType::Root;
    root->childCellType = CellType::Group1;
    root->vending_id = vending_id;
    root->is_pity = is_pity;
    root->clipPanel = grid->panel;
    root->itemPrefab = grid->cellPrefab;
    // The callback is copied into each node of the tree, so it holds a reference to the popup and
    // tests it before use.
    engine::Ref<UIPopupProbability> self(this);
    root->onChanged = [self] {
        if (self) {
            self->OnChanged();
        }
    };
    // Set before the root is added, so that the handler is in place when the grid first fills a
    // cell. A cell without data is passed over.
    grid->onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
    grid->AddItem(root, true);
}

// Runs after a fold. The rows are laid out first, so the scrollbars are updated against the new
// content height.
void UIPopupProbability::OnChanged() {
    if (grid) {
        grid->UpdateAndApplyAllCells(false, true);
    }
    if (scrollView) {
        scrollView->UpdateScrollbars(true);
    }
}

// The address comes from the build configuration. A missing entry gives an empty text, which
// matches neither prefix and ends in the warning.
void UIPopupProbability::OnClickCafeLink() {
    const std::string address = engine::BuildConfig::GetString("community_url", "");
    // Only web addresses leave the game for the browser.
    if (address.starts_with("https://") || address.starts_with("http://")) {
        WebAddress::OpenInBrowser(address);
    } else {
        engine::Log::Warning(kTag, "no community address set");
    }
}

// ---------------------------------------------------------------------------------------------
// The rows

void UIProbNodeCell::MakeChildrenData(const NodePtr& root) {
    const auto& byMachine = TableManager::Instance().vendingProbNoticeDic;
    const auto machine = byMachine.find(root->vending_id);
    if (machine == byMachine.end()) {
        return;
    }
    // The pity tree has one level less: its groups stand directly under the root and carry the
    // summed chance themselves. A machine without pity rows leaves the root childless.
    if (root->is_pity) {
        const auto pity = machine->second.find(kPityType);
        if (pity == machine->second.end()) {
            return;
        }
        for (const auto& [groupId, rows] : pity->second) {
            NodePtr group = Child(root, CellType::Group1, CellType::ItemProb);
            group->is_pity = true;
            group->group_1 = kPityType;
            group->group_2 = groupId;
            group->textGroup1 = "\xC2\xB7 " + GroupName(groupId);
            group->paddingTop = kGroupPadding;
            group->paddingBottom = kGroupPadding;
            group->textItemProb_prob = UIPopupProbability::ProbText(SumOf(rows));
            AddRewards(group, kPityType, groupId);
        }
        return;
    }
    // With types 1, 2 and 3 published, 1 becomes the limited branch, 2 the normal one, and 3 is
    // left to the pity mode.
    for (const auto& [type, groups] : machine->second) {
        if (type >= kPityType) {
            continue;
        }
        // This level gets no chance text, so SetView writes an empty one for it; the sums stand on
        // the groups below.
        NodePtr kind = Child(root, CellType::Group1, CellType::Group2);
        kind->is_pity = root->is_pity;
        kind->group_1 = type;
        kind->textGroup1 = type == kLimitedType ? "\xC2\xB7 Limited item" : "\xC2\xB7 Normal item";
        for (const auto& [groupId, rows] : groups) {
            NodePtr group = Child(kind, CellType::Group2, CellType::ItemProb);
            group->group_1 = type;
            group->group_2 = groupId;
            group->textGroup2 = GroupName(groupId);
            group->paddingTop = kGroupPadding;
            group->paddingBottom = kGroupPadding;
            group->textItemProb_prob = UIPopupProbability::ProbText(SumOf(rows));
            AddRewards(group, type, groupId);
        }
    }
}

// Null when the cell has no data yet or its data is not a tree node, which is why callers test the
// result.
UIProbNodeCell::Data* UIProbNodeCell::Node() const {
    return dynamic_cast<Data*>(_data.get());
}

// Height of the row without its children: the label that belongs to its level plus the paddings. A
// group label 30 high with paddings of 5 and 5 gives 40. The root, or a row whose label is not
// set, adds no label height.
float UIProbNodeCell::BaseHeight(const Data& data) const {
    const engine::Ref<engine::Label>* label = nullptr;
    switch (data.cellType) {
        case CellType::Root: return 0.0f;
        case CellType::Group1: label = &lbGroup1; break;
        case CellType::Group2: label = &lbGroup2; break;
        case CellType::ItemProb: label = &lbItemProb_name; break;
    }
    const float height = label != nullptr && *label ? (*label)->Height() : 0.0f;
    return height + static_cast<float>(data.paddingTop + data.paddingBottom);
}

void UIProbNodeCell::PlaceChildGrid(const Data& data) {
    if (grid) {
        // The child grid hangs below the row's own part, so a base height of 40 puts it at y =
        // -40.
        grid->Owner()->GetTransform().localPosition = {0.0f, -BaseHeight(data)};
    }
}

void UIProbNodeCell::SetView(const Data& data) {
    // The nested grid gets the same panel, template and handler as the popup's grid, which lets
    // the tree go down to any depth with one cell class.
    if (grid) {
        grid->panel = data.clipPanel;
        grid->cellPrefab = data.itemPrefab;
        grid->onCellChanged = [](int, UICommonGridCell2* cell) {
            if (cell != nullptr && cell->data()) {
                cell->UpdateCell(*cell->data());
            }
        };
    }
    const bool item = data.cellType == CellType::ItemProb;
    SetShown(objGroup, !item);
    SetShown(objItemProb, item);
    if (lbGroup1) {
        lbGroup1->Owner()->SetActive(data.cellType == CellType::Group1);
        lbGroup1->SetText(data.textGroup1);
    }
    if (lbGroup2) {
        lbGroup2->Owner()->SetActive(data.cellType == CellType::Group2);
        lbGroup2->SetText(data.textGroup2);
    }
    if (lbItemProb_name) {
        lbItemProb_name->Owner()->SetActive(item);
        lbItemProb_name->SetText(data.textItemProb_name);
    }
    if (lbItemProb_prob) {
        lbItemProb_prob->Owner()->SetActive(true);
        lbItemProb_prob->SetText(data.textItemProb_prob);
        // The group sums sit centred on their row, the other chances at its top.
        const bool sum = (data.is_pity && data.cellType == CellType::Group1) ||
                         (!data.is_pity && data.cellType == CellType::Group2);
        lbItemProb_prob->SetPivot(sum ? engine::Vec2{1.0f, 0.5f} : engine::Vec2{1.0f, 1.0f});
    }
    const bool group2 = data.cellType == CellType::Group2;
    SetShown(objGroup2Icon_opened, group2);
    SetShown(objGroup2Icon_closed, group2);
    SetShown(objOpened, data.opened);
    SetShown(objClosed, !data.opened);
}

// A folded node counts only its own row: with a base height of 40 and children 120 high it is 160
// open and 40 folded. The child grid must be laid out before this call, since its height is read
// here.
void UIProbNodeCell::ComputeSize(Data& data) {
    const float children = grid && data.opened ? grid->widget()->Height() : 0.0f;
    data.height = BaseHeight(data) + children;
    data.width = grid ? grid->widget()->Width() : data.width;
}

void UIProbNodeCell::UpdateCell(const UICommonGridCell2::Data& record) {
    // The record is this cell's own (shared) data: the base copy would copy it onto itself.
    if (_data.get() != &record) {
        UICommonGridCell2::UpdateCell(record);
    }
    Data* data = Node();
    if (data == nullptr) {
        return;
    }
    // The flag belongs to the node's data. The first pass sets the texts and adds the child rows;
    // later passes only place and measure, so the fold state survives them.
    if (!data->initialized) {
        // Decided before SetView and ComputeSize, which both read it. Second-level groups start
        // folded, all other rows open.
        data->opened = data->cellType != CellType::Group2;
        PlaceChildGrid(*data);
        SetView(*data);
        if (data->cellType == CellType::Root) {
            // The tree has to exist before the loop below hands the children to the grid. The cast
            // is sound because Node() has already found the data to be of this type.
            MakeChildrenData(std::static_pointer_cast<Data>(_data));
        }
        if (grid) {
            grid->ClearAbsolutely();
            for (const std::shared_ptr<Data>& child : data->childrenData) {
                grid->AddItem(child, false);
            }
            grid->UpdateAndApplyAllCells(false, true);
            grid->Owner()->SetActive(data->opened);
        }
        ComputeSize(*data);
        data->initialized = true;
        return;
    }
    // Only the layout is refreshed here: children may have changed height after a fold, so they
    // are updated before this row is measured.
    PlaceChildGrid(*data);
    if (grid && !data->childrenData.empty()) {
        grid->UpdateAndApplyAllCells(false, false);
    }
    ComputeSize(*data);
}

void UIProbNodeCell::OnClickFoldBtn() {
    Data* data = Node();
    if (data == nullptr) {
        return;
    }
    const bool open = !data->opened;
    SetShown(objOpened, open);
    SetShown(objClosed, !open);
    if (data->cellType == CellType::Group2) {
        SetShown(objGroup2Icon_opened, open);
        SetShown(objGroup2Icon_closed, !open);
    }
    // Must be stored before onChanged runs, because the layout it starts reads the flag in
    // ComputeSize to count or leave out the children.
    data->opened = open;
    if (grid) {
        grid->Owner()->SetActive(open);
    }
    if (data->onChanged) {
        data->onChanged();
    }
    // Comes last, once the callback has laid the rows out with their new heights.
    if (data->parentGrid) {
        data->parentGrid->InvalidateOnScroll(data->clipPanel.Get(), false);
    }
}
