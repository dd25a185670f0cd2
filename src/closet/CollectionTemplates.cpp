#include <vector>

#include "closet/ClosetTemplates.h"

namespace ClosetTemplates {

void AddCollectionRows(std::vector<UITemplateRow>& /*rows*/) {}

}  // namespace ClosetTemplates
