#pragma once
// The templates of the navigation popups: content unlock, sub contents, game guide and page move
// with its row; registered with the lobby's own.

namespace NavPopupTemplates {

void Register();

}  // namespace NavPopupTemplates
