#pragma once
// What the table domains share. TableManager derives from one struct per domain (StoryTables,
// WearTables …), each holding its records, containers and the lookups over them; a lookup that
// also reads another domain's tables reaches them through ManagerOf.

class TableManager;

// The empty base of several record classes (TableManager::BaseData).
struct TableBaseData {};

// The manager a domain belongs to. Every domain struct is a base of TableManager and exists only
// as part of it, so the cast always holds.
template <class Domain>
const TableManager& ManagerOf(const Domain& domain);
template <class Domain>
TableManager& ManagerOf(Domain& domain);
