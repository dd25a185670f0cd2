#pragma once
// How the tutorial actions find what a step works on: the live page, popup, array element or grid
// cell. A missing one throws, which ends the step with the message as its error line.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/object.h"
#include "ui/UIManager.h"
#include "ui/UIReuseGrid.h"

namespace tutorial_support {

template <class T>
T& LivePage(const std::string& message) {
    auto* page = UIManager::Instance().GetCurrentPageInstance<T>();
    if (page == nullptr) {
        throw std::runtime_error(message);
    }
    return *page;
}

template <class T>
T& LivePopup(const std::string& message) {
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<T>();
    if (popup == nullptr) {
        throw std::runtime_error(message);
    }
    return *popup;
}

template <class T>
T& Need(T* found, const std::string& what) {
    if (found == nullptr) {
        throw std::runtime_error(what + " not found");
    }
    return *found;
}

template <class T, size_t N>
T& Element(const std::array<engine::Ref<T>, N>& items, int index, const std::string& what) {
    if (index < 0 || index >= static_cast<int>(N)) {
        throw std::runtime_error(what + " " + std::to_string(index) + " out of range");
    }
    return Need(items[static_cast<size_t>(index)].Get(), what);
}

template <class T>
T& LiveCellAt(UIReuseGrid& grid, int index, const std::string& what) {
    if (index < 0 || index >= static_cast<int>(grid.m_cellList.size())) {
        throw std::runtime_error("live cell " + std::to_string(index) + " of " + what + " out of range");
    }
    return Need(dynamic_cast<T*>(grid.m_cellList[static_cast<size_t>(index)].Get()), what);
}

}  // namespace tutorial_support
