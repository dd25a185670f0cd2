#pragma once
// A post of the ambassador feed as the pages draw it: its look as a wear dictionary, its placed
// objects laid out under a holder (the character wearing the look, props and stickers as plain
// shapes), and its background picture.

#include <vector>

#include <tsl/ordered_map.h>

#include "brandzone/ambassador/AmbassadorPostRecords.h"
#include "core/eWearType.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "ui/AmbDecoData.h"

namespace AmbassadorPost {

using WearDic = tsl::ordered_map<eWearType, int>;

// Every wear type from hair (1) to skin (29), zeros included, from the outfit's field of that name.
WearDic WearDicOf(const AmbModelData& model);
// The background item a post shows: 0 reads as 4000.
int Background(int bg);
// Shows the middle picture of the background item `bg` (0 as 4000) on `texture`.
void ShowBackground(engine::Texture* texture, int bg);
// The depth a post's placed objects draw at: above its background picture (1), below its frame
// (3).
inline constexpr int kObjectDepth = 2;

// Destroys what `holder` holds, then lays the objects out under it at `scale` of the 720 × 1280
// picture, in their drawing order, every widget of each lifted by kObjectDepth; objects of an
// unknown type are skipped.
void Draw(engine::GameObject* holder, const std::vector<AmbDecoData>& objects, const WearDic& wearDic,
          float scale);
// The last outfit of `models` for the post `feedId`; none when it has none.
const AmbModelData* OutfitOf(const std::vector<AmbModelData>& models, int feedId);
// The objects of the post `feedId`, in list order.
std::vector<AmbDecoData> ObjectsOf(const std::vector<AmbDecoData>& objects, int feedId);

}  // namespace AmbassadorPost
