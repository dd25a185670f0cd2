/*
 * Connects three signals to lobby code and appends each connection to the caller's list in a fixed
 * order. An earned mark arrives as a kind and an id, and a switch turns it into one setter call on
 * the mark manager.
 */
#include "lobby/LobbyListeners.h"

#include "core/GameManager.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/GetRouteManager.h"
#include "player/DataManager.h"
#include "ui/UIPage.h"

namespace {

// The id matters only for ClosetItem and Wear; the other cases ignore it. A mark without a case
// changes nothing.
void KeepEarnedMark(eNewMark mark, int id) {
    CorvenaNewMarkManager& marks = CorvenaNewMarkManager::Instance();
    switch (mark) {
        case eNewMark::ProfileNametag:
            marks.SetProfileNametag();
            break;
        case eNewMark::ProfileFrame:
            marks.SetProfileFrame();
            break;
        case eNewMark::ClosetItem:
            marks.SetClosetItemNewMark(id, true);
            break;
        case eNewMark::Wear:
            marks.SetWearNewMark(id, true);
            break;
        case eNewMark::StyleArenaEvent:
            marks.SetStypeArenaEvent(true);
            break;
    }
}

}  // namespace

void RegisterLobbyListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<GetRouteManager>(GameManager::eResetTurn::GetRoute));
    kept.push_back(UIPage::MoveUpRequested().Connect(
        [] { GetRouteManager::Instance().DeleteToPreGetRouteBaseInfo(); }));
    kept.push_back(DataManager::NewMarkEarned().Connect(&KeepEarnedMark));
}
