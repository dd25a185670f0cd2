#pragma once
// The rows of the registry of table files (TableRegistry.cpp), written in four files so that no one
// compile makes the loaders of all 250 tables at once: each part makes those of its own rows.

#include <span>
#include <string_view>

#include "tables/DT_Constants.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"

namespace table_registry {

using TM = TableManager;
using Filing = TM::Filing;
constexpr std::string_view kLanguage = TM::LANGUAGE_TABLE;
constexpr std::string_view kStatic = TM::STATIC_TABLE;
constexpr std::string_view kClient = TM::CLIENT_TABLE;
constexpr std::string_view kNotice = TM::NOTICE_TABLE;

// A table without rules of its own: its record, the container its rows all go to and the fields
// they are filed by make both its loader and what a worker fills ahead of it (TM::Filing).
template <Filing How, class Row, auto Container, auto... Keys>
inline constexpr TM::TableRead Filed = {&TM::LoadFiled<How, Row, Container, Keys...>,
                                        &TM::PrepareFilled<How, Row, Container, Keys...>};
template <class Row, auto Container>
inline constexpr TM::TableRead Listed = Filed<Filing::Listed, Row, Container>;
// A shaping function after the key is run on each row before it is filed by it.
template <class Row, auto Container, auto Key, auto... Shape>
inline constexpr TM::TableRead Keyed = Filed<Filing::Keyed, Row, Container, Key, Shape...>;
template <class Row, auto Container, auto Key>
inline constexpr TM::TableRead Grouped = Filed<Filing::Grouped, Row, Container, Key>;
template <class Row, auto Container, auto Outer, auto Inner>
inline constexpr TM::TableRead Nested = Filed<Filing::Nested, Row, Container, Outer, Inner>;
template <class Row, auto Container, auto Outer, auto Inner>
inline constexpr TM::TableRead NestedGroups =
    Filed<Filing::NestedGroups, Row, Container, Outer, Inner>;
// A table with rules of its own: `Own` takes the file's rows, which a worker reads ahead.
template <auto Own>
inline constexpr TM::TableRead OwnRows = {&TM::LoadOwnRows<Own>, &TM::PrepareRows<TM::OwnRow<Own>>};
// Downloaded and stored, never parsed: the file's frame alone.
inline constexpr TM::TableRead Unread = {&TM::LoadNothing, nullptr};

// The parts in load order, each its rows in registration order.
std::span<const TM::TableFile> Part1();
std::span<const TM::TableFile> Part2();
std::span<const TM::TableFile> Part3();
std::span<const TM::TableFile> Part4();

}  // namespace table_registry
