#pragma once
// The rows of the constants table and their mapping onto CommonConstants.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

class DT_Constants {
public:
    struct Node {
        int id = 0;
        std::string name;
        std::optional<std::string> value;  // absent when the row has none
        std::string realtype;
    };

    // The rows in file order; a new holder starts empty.
    std::vector<Node> commons;

    // Writes each row, in order, into the CommonConstants field named by the row's trimmed
    // name, converted to that field's type; `realtype` and `id` play no part:
    // - int and long fields take the trimmed value read as a decimal number, cut toward zero;
    //   float and double fields take it as read;
    // - text fields take the value untrimmed; a row without a value stores nothing.
    // A row naming no constant, or whose value is missing or does not read as a number for a
    // numeric field (or lies outside an integer field's range), changes nothing and is skipped
    // silently; a
    // later row for the same name overwrites an earlier one. Never fails.
    void MappingToConstants() const;
};
BOOST_DESCRIBE_STRUCT(DT_Constants::Node, (), (id, name, value, realtype))
