#pragma once
// The mail box popup. So far the tab its openers pass first; the popup itself comes with the mail
// box's work.

#include "social/eMailBoxState.h"
#include "ui/UIPopup.h"

class UIPopupMailBox : public UIPopup {};
