#pragma once
// The game's field converters for the described-record reader: every wire and table record
// reads through them, so a number written as text reads as the number, "" reads as 0 and a bad
// value reads as 0 with the Utils converters' error line ("IntConvert Fail > _str  = 12a").
//
// Per field type:
// - integers, float, double, bool: a JSON value of the field's kind (an integer in range, any
//   number for float and double, a bool) is taken as it is, a float in single precision; any
//   other value is turned into its text and read by the Utils converter of the type (IntConvert,
//   UInt64Convert, FloatConvert, BoolConvert …): "" gives 0 silently, null counts as a missing
//   text (0 and the error line), 2.0 reads as 2 but 2.5 is no int.
// - text: a string as it is; a number or bool as its text ("12", "True"); null, objects and
//   arrays keep the field's value.
// Containers, nested records, optionals and unknown or missing keys follow engine/json_record.h.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json_record.h"

// The text a tolerant reader parses for a JSON scalar: a string as it is, integers in decimal,
// other numbers in their shortest form, bools as "True" or "False", objects and arrays as their
// JSON text; null has none.
std::optional<std::string> JsonScalarText(const boost::json::value& json);

// The tolerant set, shared.
const engine::FieldConverters& GameConverters();
// The tolerant set for answers whose list rows must each be an object: another row is left out.
const engine::FieldConverters& GameRowConverters();

// engine::ReadRecord with GameConverters().
template <class T>
bool ReadGameRecord(const boost::json::value& json, T& out) {
    return engine::ReadRecord(json, out, GameConverters());
}

// Parses `text` (with `parser` when given, for large texts; see engine::JsonParser) and reads it
// into `out`. False, with `out` untouched and an error line, when the text is not JSON; otherwise
// as ReadGameRecord.
template <class T>
bool ReadGameRecordText(std::string_view text, T& out, engine::JsonParser* parser = nullptr) {
    if (parser != nullptr) {
        const boost::json::value* json = parser->Parse(text);
        return json != nullptr && ReadGameRecord(*json, out);
    }
    engine::JsonParser local(text.size() + 1024);
    const boost::json::value* json = local.Parse(text);
    return json != nullptr && ReadGameRecord(*json, out);
}
