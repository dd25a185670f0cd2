// The collection-set page's testers' buttons: the two fixed test gifts to the brand's designer.
#include "closet/UICollectionSetSelect.h"

#ifdef RUNWAY_QA_TOOLS

#include "net/NetworkManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

// A refused gift calls nothing (the request's own rule), so this runs only for a sent one.
void ShowSent(const ParameterArray&) {
    UIManager::Instance().SetCommonNoticePopup("전송 성공", "",
                                               TableText::GetString("common_confirm"), [] {});
}

}  // namespace

void UICollectionSetSelect::OnClickCharacter_Test() {
    NetworkManager::Instance().RequestTestApi(currCollectionSetData->brandId, ShowSent);
}

void UICollectionSetSelect::OnClickCharacter_Test2() {
    NetworkManager::Instance().RequestTestApi2(currCollectionSetData->brandId, ShowSent);
}

#endif  // RUNWAY_QA_TOOLS
