#pragma once
// The asset-package kinds. The list of kinds is empty: MAX alone is declared, so no package is
// ever fetched and a size from the server is kept only when its kind name is "MAX".

#include <boost/describe/enum.hpp>

enum class eAssetBundleType { MAX = 0 };
BOOST_DESCRIBE_ENUM(eAssetBundleType, MAX)
