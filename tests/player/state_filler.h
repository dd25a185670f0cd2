#pragma once
// Fills a feature state so that every field differs from its default, through the state's
// description, so a field added to a state is filled (and its reset checked) without a change
// here. A field of a kind the filler does not know fails to compile.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11.hpp>

#include "core/DateTime.h"
#include "engine/json_record.h"
#include "player/PlayerData.h"

namespace playertest {

template <class T>
using StateMembers = engine::detail::Members<T>;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept KeyedContainer = requires(T container) {
    typename T::key_type;
    container.insert(std::declval<typename T::value_type>());
};

template <class T>
concept MappedContainer = KeyedContainer<T> && requires {
    typename T::mapped_type;
};

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <class T>
void FillField(T& value);

// Converts to any field type as a filled value of it: the first field of a plain record.
struct FilledValue {
    template <class T>
    operator T() const {
        T value{};
        FillField(value);
        return value;
    }
};

template <class T>
void FillField(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = static_cast<T>(value + 1);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value += "filled";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = value.AddDays(1);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        value = value.is_null() ? boost::json::value(1) : boost::json::value();
    } else if constexpr (std::is_same_v<T, boost::json::object>) {
        value["filled"] = 1;
    } else if constexpr (std::is_same_v<T, boost::json::array>) {
        value.emplace_back(1);
    } else if constexpr (engine::detail::IsOptional<T>::value) {
        if (!value) {
            value.emplace();
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        // A new record; the account record compares by its contents, so it gets one.
        value = std::make_shared<typename T::element_type>();
        if constexpr (std::is_same_v<typename T::element_type, PlayerData>) {
            value->user_id += "filled";
        }
    } else if constexpr (engine::detail::IsVector<T>::value) {
        value.emplace_back();
    } else if constexpr (MappedContainer<T>) {
        value.try_emplace(typename T::key_type{});
    } else if constexpr (KeyedContainer<T>) {
        value.insert(typename T::key_type{});
    } else if constexpr (DescribedRecord<T>) {
        boost::mp11::mp_for_each<StateMembers<T>>(
            [&](auto member) { FillField(value.*member.pointer); });
    } else if constexpr (std::is_aggregate_v<T>) {
        // A plain record: its first field, filled, is enough to tell it from a default one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
        value = T{FilledValue{}};
#pragma GCC diagnostic pop
    } else {
        static_assert(sizeof(T) == 0, "describe this record, or teach the filler its kind");
    }
}

// The number of fields of an aggregate, counted by how many initialisers it takes.
struct AnyField {
    template <class T>
    operator T() const;
};
template <class T, class... Fields>
constexpr std::size_t FieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
        return FieldCount<T, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

// Every field of the state is in its description, so the filler and the reset check reach it.
template <class State>
constexpr bool DescribesEveryField() {
    return FieldCount<State>() == boost::mp11::mp_size<StateMembers<State>>::value;
}

}  // namespace playertest
