#pragma once
// The help button of pages and popups: maps the current page (or popup) to its guide and opens
// the guide's web page in the in-app web view. The address is the text of "GUIDE_" + the guide's
// name in the language table, appended as it stands to the game server's v1 base address, so a
// new table changes the page without a new build. The top bar's help button, the page-move popup
// and the game-guide popup use the same mapping.
//
// Failures end in a debug-log line and no web view: no guide ("GuideNotFound"), no text for the
// guide's key ("help page url is empty : " + name), a popup that cannot be named ("CannotFound").
// A web view already open takes no new page.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/eGuideContents.h"

class CorvenaGuideButton : public engine::Component {
public:
    using eJangAdvice = ::eJangAdvice;

    engine::Ref<engine::Label> buttonLabel;

    // The guide of the current page entry; None for a page without one.
    static eGuideContents GetPageGuide();
    // The guide of the current entry's live popup; None for one without (and "CannotFound" when
    // there is no live popup or its name is no popup id).
    static eGuideContents GetPopupGuide();
    // The styling advice about the current page entry; none for a page without one. The dress
    // room's depends on the page it was opened from, the design and chapter pages' on their state,
    // the ambassador page's on the season and whether the player's room was rated.
    static eJangAdvice GetJangAdvice();
    // Opens the guide's page; None logs "GuideNotFound" and opens nothing.
    static void ShowGuideWebView(eGuideContents contents);
    // Opens the page of the guide's key, None's too; false (and the log line) when the key has no
    // text.
    static bool OpenGuidePage(eGuideContents contents);

    void OnClickPageGuide();
    void OnClickPopupGuide();

    void Awake() override;
};
