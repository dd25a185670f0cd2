#pragma once
// The wear, body and pose-skin templates of the content: node trees kept as JSON (the text asset
// "Templates/wear_templates"), each registered under its path ("Wear_Lab/Body_Default",
// "Wear_Lab/wear_501" ...) so the resource manager loads them by name like every other template.
//
// A node is {"name", optional "pos" [x, y], "size" [w, h], "texture" (a texture asset name; the
// node then draws that picture at its size), "color" ("RRGGBB" or "RRGGBBAA", the picture's
// tint), "component" ("SkinColorController" for a body) and "children" (nodes)}. A node without
// a texture is a plain object. A size marker ("onepiece_size" and its kin) is just a node with a
// texture under the wear's first child.
//
// A file that does not read, or a node without a name, registers nothing of it and says so in the
// error log. Main thread only.

#include <string_view>

namespace WearTemplates {

// Registers every template of the text asset; the number registered.
int Register(std::string_view assetName = "Templates/wear_templates");

}  // namespace WearTemplates
