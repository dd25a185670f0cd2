/*
 * Fills one brand button and passes its click on: Set stores the id and draws the logo,
 * SetSelectState flips the overlay, and OnClickedSlot hands the stored id to the download page.
 */
#include "story/DownloadResourceBtn.h"

#include <string>

#include "engine/log.h"
#include "story/UIResourceDownload.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

void DownloadResourceBtn::Set(int brandId) {
    // Stored before the table check, so a click after an unknown brand still passes that id on.
    _brandId = brandId;
    TableManager& tables = TableManager::Instance();
    if (!tables.clientBrandDataDic.contains(brandId)) {
        engine::Log::Error("DownloadResourceBtn",
                           "can not found brand id : " + std::to_string(brandId));
        return;
    }
    if (sprIcon) {
        sprIcon->SetSpriteName(tables.GetStringBrandLogoSpriteName(brandId));
    }
    if (objDeactive) {
        objDeactive->SetActive(false);
    }
}

void DownloadResourceBtn::SetSelectState(bool active) {
    if (objDeactive) {
        objDeactive->SetActive(!active);
    }
}

void DownloadResourceBtn::OnClickedSlot() {
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIResourceDownload>()) {
        page->OnClickedBrandSlot(_brandId);
    }
}
