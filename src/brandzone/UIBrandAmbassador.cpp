#include "brandzone/UIBrandAmbassador.h"

#include "net/NetworkManager.h"

namespace {

// The server's answer to a vote with none left.
constexpr int kNoVotesLeft = 49002;

}  // namespace

void UIBrandAmbassador::OnAwake() {
    UIPage::OnAwake();
    NetworkManager::lobbyErrorConfirmed.Connect(*this, [this](int code) {
        if (code == kNoVotesLeft) {
            SetCannotVote();
        }
    });
}

void UIBrandAmbassador::BrandCountrySearch(int country) {
    brandCountry = country;
    Refresh();
}

void UIBrandAmbassador::SetCannotVote() {
    canVote = false;
    Refresh();
}
