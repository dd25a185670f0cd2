#pragma once
// The wear table the testers' grant of every wear hands out: the rows of the seed's wear table
// (wear_table.json beside the tables it pays from), kept when a seed is loaded. Test mode only
// reads it.

#include <boost/json.hpp>

namespace devserver {

void SetQaWearRows(boost::json::array rows);
const boost::json::array& QaWearRows();

}  // namespace devserver
