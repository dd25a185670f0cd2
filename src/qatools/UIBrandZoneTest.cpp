/*
 * Shows one grid row per designer with its favor points, and lets a tester click the character,
 * click the link or give a gift. The page fetches all records into DataManager and builds the rows
 * from there. Each row action sends a request and, on code 0, fetches that designer's record again
 * and writes it to both the store and the row. Gifts take a detour through a popup, which hands
 * the item and count back through a function. Callbacks hold weak references, since the page or
 * row may be gone when an answer arrives.
 */
#include "qatools/UIBrandZoneTest.h"

#ifdef RUNWAY_QA_TOOLS

#include <charconv>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/eHUDState.h"

namespace {

constexpr const char* kTag = "UIBrandZoneTest";
constexpr int kAlreadyClickedChara = 58001;
constexpr int kAlreadyClickedLink = 58002;
constexpr int kNotAGift = 58003;
constexpr int kNoSuchItem = 58004;
constexpr int kTooFewItems = 58005;

int Code(const ParameterArray& results) {
    // An answer without an int in front reads as -1, which matches neither success nor a known
    // refusal.
    return UIParam::GetOr<int>(results, 0, -1);
}

void Toast(const std::string& text) {
    UIManager::Instance().SetToastPopup(text);
}

std::string FavorText(const ServerDesignerFavor& favor) {
    return "현재 호감도: " + favor.favor_point;
}

// A whole decimal number and nothing else.
bool ReadWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that does not belong, so "12a" reads 12 but fails the
    // end check. "-5" is accepted; "+5", " 5" and a number too large for int are not.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

void UIBrandZoneTest::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BOTH_BACK_HOME_BTN);
    }
    engine::Ref<UIBrandZoneTest> weak(this);
    NetworkManager::Instance().RequestGetDesignerFavorAll([weak](const ParameterArray& results) {
        const auto* list = UIParam::Get<std::vector<ServerDesignerFavor>>(results, 1);
        if (Code(results) != 0 || list == nullptr) {
            return;
        }
        // The store is filled before InitUi, which builds its rows from it. This happens even if
        // the page has been closed meanwhile.
        DataManager::Instance().UpdateServerDesignerFavorData(*list);
        if (UIBrandZoneTest* live = weak.Get()) {
            live->InitUi();
        }
    });
}

void UIBrandZoneTest::InitUi() {
    UICommonGrid2* cells = grid.Get();
    if (cells == nullptr) {
        return;
    }
    cells->ClearAbsolutely();
    // Gives a cell its own record to draw; a cell with no record is left alone, since the pointer
    // is dereferenced here.
    cells->onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
    for (const auto& [designerId, favor] : DataManager::Instance().serverDesignerFavorDataDic) {
        // Each row gets its own record holding a copy of the favor, so a change in the store does
        // not reach the row by itself.
        auto row = std::make_shared<UIBrandZoneTestCell::Data>();
        row->designerFavorData = favor;
        cells->AddItem(row, false, false);
    }
    cells->ResizeGrid();
    cells->UpdateAndApplyAllCells(false, false);
}

// ---- the row ----

int UIBrandZoneTestCell::DesignerId() const {
    // A cell with no row bound answers 0, so callers need no null check.
    return row_ ? row_->designerFavorData.designer_id : 0;
}

void UIBrandZoneTestCell::UpdateCell(const UICommonGridCell2::Data& record) {
    UICommonGridCell2::UpdateCell(record);
    // The base call comes first, then the record is taken from data() as this cell's own type. A
    // record of another type leaves row_ empty, and the labels keep their text.
    row_ = std::dynamic_pointer_cast<Data>(data());
    if (!row_) {
        return;
    }
    const ServerDesignerFavor& favor = row_->designerFavorData;
    const auto& table = TableManager::Instance().designerFavorPointDic;
    const auto found = table.find(favor.designer_id);
    // A designer missing from the table is shown with id 0.
    const int brandId = found != table.end() ? found->second.brand_id : 0;
    if (lbBrandName) {
        lbBrandName->SetText(
            Utils::CreateStringBuilderStrFormat("디자이너 id: {0}", {std::to_string(brandId)}));
    }
    if (lbBrandFavorPoint) {
        lbBrandFavorPoint->SetText(FavorText(favor));
    }
}

void UIBrandZoneTestCell::OnClickChara() {
    engine::Ref<UIBrandZoneTestCell> weak(this);
    NetworkManager::Instance().RequestDesignerFavorClickChara(
        DesignerId(), [weak](const ParameterArray& results) {
            const int code = Code(results);
            engine::Log::Debug(kTag, "code : " + std::to_string(code));
            if (code == kAlreadyClickedChara) {
                Toast("오늘 이미 NPC 클릭함!");
            } else if (code == 0) {
                // Only success fetches the record again; the known refusal gets a toast, and other
                // codes leave just the debug line.
                if (UIBrandZoneTestCell* live = weak.Get()) live->FetchAndRefresh();
            }
        });
}

void UIBrandZoneTestCell::OnClickLinkBtn() {
    engine::Ref<UIBrandZoneTestCell> weak(this);
    NetworkManager::Instance().RequestDesignerFavorClickLink(
        DesignerId(), [weak](const ParameterArray& results) {
            const int code = Code(results);
            engine::Log::Debug(kTag, "code : " + std::to_string(code));
            if (code == kAlreadyClickedLink) {
                Toast("오늘 이미 링크 클릭함!");
            } else if (code == 0) {
                if (UIBrandZoneTestCell* live = weak.Get()) live->FetchAndRefresh();
            }
        });
}

void UIBrandZoneTestCell::OnClickGiftBtn() {
    engine::Ref<UIBrandZoneTestCell> weak(this);
    // The full std::function type is spelled out because the popup looks its parameter up under
    // that same type; a bare lambda has a type of its own.
    std::function<void(int, int)> gift = [weak](int itemId, int cnt) {
        if (UIBrandZoneTestCell* live = weak.Get()) {
            live->GiftCallback(itemId, cnt);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBrandZoneTestGift, Utils::ToParameter(gift));
}

void UIBrandZoneTestCell::GiftCallback(int itemId, int cnt) {
    engine::Ref<UIBrandZoneTestCell> weak(this);
    NetworkManager::Instance().RequestDesignerFavorGivePresent(
        DesignerId(), itemId, cnt, [weak](const ParameterArray& results) {
            // Codes not listed, -1 among them, end without a toast or a refresh.
            switch (Code(results)) {
                case 0:
                    if (UIBrandZoneTestCell* live = weak.Get()) live->FetchAndRefresh();
                    break;
                case kNotAGift: Toast("아이템 타입이 37이 아님!"); break;
                case kNoSuchItem: Toast("해당 아이템 없음!"); break;
                case kTooFewItems: Toast("해당 아이템 수량 모자람!"); break;
                default: break;
            }
        });
}

void UIBrandZoneTestCell::FetchAndRefresh() {
    engine::Ref<UIBrandZoneTestCell> weak(this);
    NetworkManager::Instance().RequestGetDesignerFavor(
        DesignerId(), [weak](const ParameterArray& results) {
            const auto* favor = UIParam::Get<ServerDesignerFavor>(results, 1);
            UIBrandZoneTestCell* live = weak.Get();
            // All three must hold: a success code, a record in the answer and a row that still
            // exists. Otherwise the old figure stays on screen.
            if (Code(results) == 0 && favor != nullptr && live != nullptr) {
                live->Refresh(*favor);
            }
        });
}

void UIBrandZoneTestCell::Refresh(const ServerDesignerFavor& favor) {
    if (!row_) {
        return;
    }
    // The store keeps the record under the row's designer, whatever id the answer carries.
    const int designerId = row_->designerFavorData.designer_id;
    // The store and the row hold separate copies, so both are written. Updating the row's record
    // as well keeps a later redraw from bringing back the old points.
    DataManager::Instance().serverDesignerFavorDataDic.insert_or_assign(designerId, favor);
    row_->designerFavorData = favor;
    if (lbBrandFavorPoint) {
        lbBrandFavorPoint->SetText(FavorText(favor));
    }
}

// ---- the gift popup ----

void UIPopupBrandZoneTestGift::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const auto* gift = UIParam::Get<std::function<void(int, int)>>(param, 0);
    // A missing function empties the member, so a popup that is shown again does not keep the
    // handler of an earlier row.
    onClickGiftFunc = gift != nullptr ? *gift : std::function<void(int, int)>{};
}

void UIPopupBrandZoneTestGift::OnClickGift() {
    // With nobody to receive the gift, the popup just closes and does not look at the input.
    if (!onClickGiftFunc) {
        OnClose();
        return;
    }
    int itemId = 0;
    int cnt = 0;
    const std::string idText = itemIdField ? itemIdField->Text() : std::string();
    const std::string cntText = itemCntField ? itemCntField->Text() : std::string();
    // Both fields must parse before anything is sent. On bad input, which includes a missing
    // field, the popup stays open so that the values can be corrected.
    if (!ReadWhole(idText, itemId) || !ReadWhole(cntText, cnt)) {
        engine::Log::Error(kTag, "입력한 id나 cnt의 값이 잘못됨.");
        return;
    }
    onClickGiftFunc(itemId, cnt);
    OnClose();
}

#endif  // RUNWAY_QA_TOOLS
