#include "brandzone/UIBrandAmbassador.h"

void UIBrandAmbassador::SetCannotVote() {
    canVote = false;
    Refresh();
}
