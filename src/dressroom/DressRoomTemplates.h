#pragma once
// The templates of the dress room: the page, its cells, the save popups, the needed-wear popup,
// the stand-alone styled character, and the content's wear templates.

namespace DressRoomTemplates {

void Register();

}  // namespace DressRoomTemplates
