/*
 * Rewrites JSON text in memory: pretty-printing walks a parsed value recursively into one output
 * string, while the two text helpers edit the caller's string in place. The bracket test looks at
 * the very first and last characters, so a text ending in a line feed needs its trailing white
 * space dropped first.
 */
#include "core/JsonHelper.h"

namespace {

void Indent(std::string& out, int level) {
    out.append(static_cast<std::size_t>(level) * 4, ' ');
}

// An opening bracket continues the current line, which the caller has already indented; `level`
// indents only the closing one, and children go one deeper, so an element two levels down starts
// after 8 blanks.
void Pretty(const boost::json::value& json, std::string& out, int level) {
    if (const boost::json::object* object = json.if_object()) {
        if (object->empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const boost::json::key_value_pair& member : *object) {
            if (!first) {
                out += ",\n";
            }
            first = false;
            Indent(out, level + 1);
            // The serializer quotes the key and escapes characters such as quotes within it.
            out += boost::json::serialize(boost::json::string(member.key()));
            out += ": ";
            Pretty(member.value(), out, level + 1);
        }
        out += "\n";
        Indent(out, level);
        out += "}";
    } else if (const boost::json::array* array = json.if_array()) {
        if (array->empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const boost::json::value& element : *array) {
            if (!first) {
                out += ",\n";
            }
            first = false;
            Indent(out, level + 1);
            Pretty(element, out, level + 1);
        }
        out += "\n";
        Indent(out, level);
        out += "]";
    } else {
        out += boost::json::serialize(json);
    }
}

}  // namespace

bool JsonHelper::IsArrayJsonText(std::string& text) {
    if (text.empty() || text.front() != '[' || text.back() != ']') {
        return false;
    }
    // In place: a caller that reads file after file into one buffer keeps its memory, where a
    // new string would cost an allocation of the whole text (and its first touch) every time.
    constexpr std::string_view kOpen = "{\"Items\":";
    text.reserve(text.size() + kOpen.size() + 1);
    text.insert(0, kOpen);
    text.push_back('}');
    return true;
}

void JsonHelper::DropTrailingWhiteSpace(std::string& text) {
    const std::size_t last = text.find_last_not_of(" \t\n\r");
    // A text of nothing but white space becomes empty; in "[1]" plus a line feed the last kept
    // position is 2, so the cut starts at 3.
    text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string JsonHelper::PrettyPrint(const boost::json::value& json) {
    std::string out;
    Pretty(json, out, 0);
    return out;
}
