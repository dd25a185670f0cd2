#pragma once
// The templates of the personal room's pages and popups.

#include <vector>

#include "ui/UITemplateList.h"

class UIMyspacePlacedPropListWidget;
class UIMyspaceCharacterListWidget;
namespace engine {
class GameObject;
}

namespace RoomTemplates {

// Every template of the personal room, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();
// The room view's parts (RoomViewTemplates.cpp), and the editor's and inventory's pages
// (RoomPageTemplates.cpp); Rows gathers them.
std::vector<UITemplateRow> ViewRows();
std::vector<UITemplateRow> PageRows();
// The visit, guestbook and capture pages (RoomVisitTemplates.cpp).
std::vector<UITemplateRow> VisitRows();
// The widgets the editor and the capture page share, built under a page's root.
UIMyspacePlacedPropListWidget* BuildPlacedList(engine::GameObject* parent);
UIMyspaceCharacterListWidget* BuildCharacterList(engine::GameObject* parent);

}  // namespace RoomTemplates
