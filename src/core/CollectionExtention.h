#pragma once
// Null-tolerant collection tests and conversions, index guards and guarded callbacks.
//
// "Missing" is a null pointer: every test and conversion that accepts a missing collection takes
// it by pointer (a reference form is there for collections that always exist). Conversions of a
// missing collection give nothing (nullopt), never an empty result, so a caller can tell the two
// apart.
//
// Guarded callbacks (the SafeCode family) catch what the callback throws: they log an error made
// of the exception's message, " --- " and where it was thrown from (the component's type or the
// list index; C++ offers no stack trace), and return false. They never rethrow.

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"

class CollectionExtention {
public:
    // True when the collection is missing or has no element: lists, queues, sets, arrays,
    // dictionaries (anything with empty()).
    template <class C>
    static bool isNullOrEmpty(const C* collection) {
        return collection == nullptr || collection->empty();
    }
    template <class C>
    requires(!std::is_pointer_v<C>) static bool isNullOrEmpty(const C& collection) {
        return collection.empty();
    }

    // False for a missing dictionary, else whether the key is present.
    template <class Map, class Key>
    static bool haveKey(const Map* dictionary, const Key& key) {
        return dictionary != nullptr && dictionary->find(key) != dictionary->end();
    }

    // Each element converted, in order; nothing for a missing list.
    template <class T, class Convert>
    static auto CastList(const std::vector<T>* list, Convert convert)
        -> std::optional<std::vector<std::decay_t<decltype(convert(std::declval<const T&>()))>>> {
        if (list == nullptr) {
            return std::nullopt;
        }
        std::vector<std::decay_t<decltype(convert(std::declval<const T&>()))>> out;
        out.reserve(list->size());
        for (const T& element : *list) {
            out.push_back(convert(element));
        }
        return out;
    }

    // The values in the dictionary's enumeration order; nothing for a missing dictionary.
    template <class Map>
    static std::optional<std::vector<typename Map::mapped_type>> ConvertToList(
        const Map* dictionary) {
        if (dictionary == nullptr) {
            return std::nullopt;
        }
        std::vector<typename Map::mapped_type> out;
        out.reserve(dictionary->size());
        for (const auto& entry : *dictionary) {
            out.push_back(entry.second);
        }
        return out;
    }

    // As ConvertToList, each value passed through the conversion.
    template <class Map, class Convert>
    static auto ConvertAndCastToList(const Map* dictionary, Convert convert)
        -> std::optional<std::vector<
            std::decay_t<decltype(convert(std::declval<const typename Map::mapped_type&>()))>>> {
        if (dictionary == nullptr) {
            return std::nullopt;
        }
        std::vector<
            std::decay_t<decltype(convert(std::declval<const typename Map::mapped_type&>()))>>
            out;
        out.reserve(dictionary->size());
        for (const auto& entry : *dictionary) {
            out.push_back(convert(entry.second));
        }
        return out;
    }
};

namespace collection_detail {

inline std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace collection_detail

class Extensions {
public:
    // True when the index is negative or not below the number of elements.
    template <class List>
    static bool OutOfBound(const List& list, long long index) {
        return index < 0 || static_cast<std::size_t>(index) >= list.size();
    }

    // Calls the callback on a live component. False when the component (or its object) is gone,
    // or when the callback throws (logged); true without a call when there is no callback.
    template <class T>
    static bool SafeCode(const engine::Ref<T>& component, const std::function<void(T&)>& callback) {
        T* live = component.Get();
        if (live == nullptr || live->Owner() == nullptr) {
            return false;
        }
        if (!callback) {
            return true;
        }
        try {
            callback(*live);
        } catch (...) {
            engine::Log::Error("SafeCode", collection_detail::DescribeCurrentException() +
                                               " --- in a callback on " + live->TypeName());
            return false;
        }
        return true;
    }
    template <class T>
    static bool SafeCode(T* component, const std::function<void(T&)>& callback) {
        return SafeCode(engine::Ref<T>(component), callback);
    }
};

class ListExtension {
public:
    template <class List>
    static bool OutOfRange(const List& list, long long index) {
        return Extensions::OutOfBound(list, index);
    }

    // Calls the callback (if any) with the element at the index. False when the list is missing,
    // the index is out of range, or the callback throws (logged).
    template <class T>
    static bool SafeCode(std::vector<T>* list, long long index,
                         const std::function<void(T&)>& callback) {
        if (list == nullptr || OutOfRange(*list, index)) {
            return false;
        }
        if (!callback) {
            return true;
        }
        try {
            callback((*list)[static_cast<std::size_t>(index)]);
        } catch (...) {
            engine::Log::Error("SafeCode", collection_detail::DescribeCurrentException() +
                                               " --- in a callback on list element " +
                                               std::to_string(index));
            return false;
        }
        return true;
    }
};
