#pragma once
// The template folders under "UI/": a page, popup, component or prefab template is
// "UI/" + the kind's name + "/" + its name.

#include <boost/describe/enum.hpp>

enum class eUIType {
    Page = 0,
    Popup = 1,
    Components = 2,
    UIPrefabs = 3,
};
BOOST_DESCRIBE_ENUM(eUIType, Page, Popup, Components, UIPrefabs)
