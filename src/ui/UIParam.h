#pragma once
// Reading the positional parameter array of a page or popup (ParameterArray, core/Utils.h).
// Items are read by position and by exact type: a text is a std::string, an action one of the
// callback types below. A missing item, or one of another type, reads as absent.

#include <any>
#include <cstddef>
#include <functional>
#include <string>

#include "core/Utils.h"

// A parameterless action, as the common popups take them.
using UIAction = std::function<void()>;
// An action taking a number (the chosen count of the count popup).
using UIIntAction = std::function<void(int)>;
// An action taking a text (the typed text of the input popup).
using UITextAction = std::function<void(const std::string&)>;

namespace UIParam {

// The item at `index` when it holds a T; null otherwise.
template <class T>
const T* Get(const ParameterArray& param, std::size_t index) {
    if (index >= param.size()) {
        return nullptr;
    }
    return std::any_cast<T>(&param[index]);
}

// The item at `index` when it holds a T, else `fallback`.
template <class T>
T GetOr(const ParameterArray& param, std::size_t index, T fallback) {
    const T* value = Get<T>(param, index);
    return value != nullptr ? *value : fallback;
}

// The text at `index`, or the empty text when the item is no text.
inline std::string Text(const ParameterArray& param, std::size_t index) {
    return GetOr<std::string>(param, index, std::string());
}

// Whether the item at `index` is a set action of type F (an empty std::function reads unset).
template <class F>
bool HasAction(const ParameterArray& param, std::size_t index) {
    const F* action = Get<F>(param, index);
    return action != nullptr && static_cast<bool>(*action);
}

}  // namespace UIParam
