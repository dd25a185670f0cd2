#pragma once
// The mail box popup. So far the tab its openers pass first; the popup itself comes with the mail
// box's work.

#include "ui/UIPopup.h"

enum class MailBoxState { SYSTEM = 0 };

class UIPopupMailBox : public UIPopup {};
