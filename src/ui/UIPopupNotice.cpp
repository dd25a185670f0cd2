/*
 * Sets the texts, actions and auto-close flags of a reusable notice and then shows it. Both
 * SetNoticePopupInfo forms go through SetCommon for the left button and end in Show; the button
 * handlers run the stored action and then hide the notice if their flag says so.
 */
#include "ui/UIPopupNotice.h"

#include <algorithm>
#include <cctype>

#include "engine/ascii.h"
#include "tables/TableText.h"

namespace {

// Strips white space at both ends and lower-cases the rest: "  Msg " gives "msg".
std::string TrimmedLower(const std::string& text) {
    // Taken as unsigned char because std::isspace is undefined for negative values, which bytes of
    // non-ASCII text can be.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto first = std::find_if(text.begin(), text.end(), notSpace);
    auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    // For a text of white space alone, first is the end and last the beginning, so the test fails
    // and the end is not dereferenced.
    return first < last ? engine::Ascii::Lower(std::string_view(&*first, last - first))
                        : std::string();
}

}  // namespace

void UIPopupNotice::SetCommon(const std::string& title, const std::string& text,
                              const std::string& leftText, UIAction leftAction) {
    if (titleText) {
        titleText->SetText(title);
    }
    if (descriptionText) {
        descriptionText->SetText(
            TrimmedLower(text) == "msg" ? TableText::GetString("server_error_400") : text);
    }
    if (leftBtnText) {
        leftBtnText->SetText(leftText);
    }
    leftBtnFunc = std::move(leftAction);
}

void UIPopupNotice::Show() {
    // Laid out only after the caller has switched the right button on or off, so the row fits the
    // buttons in use.
    if (grid) {
        grid->Reposition();
    }
    if (Owner() != nullptr) {
        Owner()->SetActive(true);
    }
    PlayOpenAnimation();
}

void UIPopupNotice::SetNoticePopupInfo(const std::string& title, const std::string& text,
                                       const std::string& buttonText, UIAction action) {
    SetCommon(title, text, buttonText, std::move(action));
    // Drops the action a former two-button notice may have left behind.
    rightBtnFunc = {};
    if (rightBtnObj) {
        rightBtnObj->SetActive(false);
    }
    isAutoClose = true;
    isAutoCloseLeft = true;
    Show();
}

void UIPopupNotice::SetNoticePopupInfo(const std::string& title, const std::string& text,
                                       const std::string& leftText, UIAction leftAction,
                                       const std::string& rightText, UIAction rightAction,
                                       bool _autoClose, bool _autoCloseLeft) {
    SetCommon(title, text, leftText, std::move(leftAction));
    if (rightBtnText) {
        rightBtnText->SetText(rightText);
    }
    rightBtnFunc = std::move(rightAction);
    if (rightBtnObj) {
        rightBtnObj->SetActive(true);
    }
    isAutoClose = _autoClose;
    isAutoCloseLeft = _autoCloseLeft;
    Show();
}

void UIPopupNotice::OnClickedLeftBtn() {
    // Runs a copy, so an action that sets up this notice again can replace the stored one while it
    // is still running.
    if (UIAction action = leftBtnFunc) {
        action();
    }
    if (isAutoCloseLeft) {
        Back();
    }
}

void UIPopupNotice::OnClickedRightBtn() {
    if (UIAction action = rightBtnFunc) {
        action();
    }
    if (isAutoClose) {
        Back();
    }
}

void UIPopupNotice::Back() {
    if (Owner() != nullptr) {
        Owner()->SetActive(false);
    }
}

// Also false when the notice itself is active but an object above it is not.
bool UIPopupNotice::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}
