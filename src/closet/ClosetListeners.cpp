#include "closet/ClosetListeners.h"

#include "closet/UICollectionSetSelect.h"
#include "core/GameManager.h"

void RegisterClosetListeners(std::vector<engine::Connection>& kept) {
    // A report whose answer never comes back (a failed request drops its callback, and its
    // notice starts the game again from the title) would stay in flight for good: the set would
    // never be reported again while the app runs. The reset ends every report.
    kept.push_back(GameManager::Resetting(GameManager::eResetTurn::UI).Connect([] {
        UICollectionSetSelect::CompletionsInFlight().clear();
    }));
}
