/*
 * Reads the live UI managers and writes the page stack, then the current page with its popups,
 * then a line of overlays if there are any. The managers are fetched through IsExist and tested
 * for null, so a missing one only drops its own part. The lines come back as one string for the
 * screen printer to put above the tree.
 */
#include "app/ui_stack_printer.h"

#include <sstream>

#include "engine/widgets/label.h"
#include "lobby/UIHUD.h"
#include "net/NetworkManager.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"

namespace app {
namespace {

// A dash stands in for a missing component or one without an owner, so the line keeps its three
// fields.
std::string NameOf(const engine::Component* component) {
    return component != nullptr && component->Owner() != nullptr ? component->Owner()->Name()
                                                                 : std::string("-");
}

}  // namespace

std::string PrintUIStack() {
    UIManager* ui = UIManager::IsExist();
    if (ui == nullptr) {
        return {};
    }
    std::ostringstream out;
    out << "pages:";
    if (ui->uiBaseInfoList.empty()) {
        out << " (empty)";
    }
    for (size_t i = 0; i < ui->uiBaseInfoList.size(); ++i) {
        const auto& entry = ui->uiBaseInfoList[i];
        // Pages come in list order: two pages, the second with one popup in its dictionary, read
        // `pages: A > B [1 popup kept]`.
        out << (i == 0 ? " " : " > ") << UIPageName(entry->pageEnum);
        if (!entry->popupDic.empty()) {
            out << " [" << entry->popupDic.size() << " popup"
                << (entry->popupDic.size() == 1 ? "" : "s") << " kept]";
        }
    }
    out << "\n";
    const auto current = ui->GetCurrentUIBaseInfo();
    out << "page: " << (current ? NameOf(current->pageInstance.Get()) : std::string("-"))
        << "   popup: " << (current ? NameOf(current->popupInstance.Get()) : std::string("-"))
        << "   small popup: " << NameOf(ui->commonSelectPopup.Get()) << "\n";

    // Collected apart from the main text, so the word "overlays:" is written only when something
    // is up.
    std::ostringstream overlays;
    if (engine::GameObject* toast = engine::GameObject::Find(UIManager::kToastLayer)) {
        for (size_t i = 0; i < toast->ChildCount(); ++i) {
            // The toast layer can exist with nothing in it; only a child with a label counts as a
            // toast.
            if (auto* label = toast->Child(i)->GetComponentInChildren<engine::Label>()) {
                overlays << " toast \"" << label->Text() << "\"";
            }
        }
    }
    if (LoadingManager* loading = LoadingManager::IsExist(); loading && loading->IndicatorCount()) {
        overlays << " loading x" << loading->IndicatorCount();
    }
    if (UIHUD* hud = ui->PeekUserInformationUI(); hud != nullptr && hud->IsTouchBlocked()) {
        overlays << " touch-block";
    }
    if (NetworkManager* network = NetworkManager::IsExist();
        network != nullptr && network->networkBlock && network->networkBlock->ActiveInHierarchy()) {
        // Tested through the hierarchy: a block switched on under an inactive parent is not
        // listed.
        overlays << " network-block";
    }
    if (!overlays.str().empty()) {
        out << "overlays:" << overlays.str() << "\n";
    }
    return out.str();
}

}  // namespace app
