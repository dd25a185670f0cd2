#pragma once
// The outfit keys: how every request that submits the worn outfit writes it into its body.

#include <boost/json/object.hpp>

// Appends one key per entry of DataManager's wearCurrentDic other than `none`, in the map's order,
// named by the wear type's value name ("hair", "top" ... "skin") and valued with the wear id as a
// JSON number, 0 for an empty slot. A request that counts the worn wears writes its own count.
void AppendOutfitKeys(boost::json::object& body);
