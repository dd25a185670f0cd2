#pragma once
// The country a wear comes from; the numbers are the tables' `country_id` values. Corvena is the
// game's own country, Mem the members' collection.

#include <boost/describe/enum.hpp>

enum class eCorvenaCountry {
    Lab = 10000,
    Kor = 20000,
    Tha = 30000,
    Ukr = 40000,
    Chn = 50000,
    Hun = 60000,
    Usa = 70000,
    Corvena = 80000,
    Mem = 980000,
};
BOOST_DESCRIBE_ENUM(eCorvenaCountry, Lab, Kor, Tha, Ukr, Chn, Hun, Usa, Corvena, Mem)
