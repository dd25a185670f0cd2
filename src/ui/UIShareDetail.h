#pragma once
// The share card: UIManager creates it from the template "UIShareDetail" (kind UIPrefabs)
// directly under "UI Root" and asks it for one picture (CaptureShareScreen says how the picture
// is taken, written and handed on). Three layouts, one shown per picture: the dress room's
// character on its background, a collection set on a character, and a decorated photo card.
//
// The static builders place one stored photo-card object (a ModelUIData) under a parent at the
// scale of the view that shows it, so the share card, the diary and the ambassador feeds draw the
// same card at their own sizes. The engine's transforms carry no turn: the object's rotation is
// left to what reads the record, as the composer does.

#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "ui/CaptureShareScreen.h"
#include "ui/ModelUIData.h"
#include "ui/UIParam.h"

class UIMultiRoleCharacter;

class UIShareDetail : public CaptureShareScreen {
public:
    using Picture = std::shared_ptr<const engine::TextureAsset>;

    enum class eCreateType {
        Share = 0,
        Magazine = 1,
        MagazineThumbnail = 2,
        AmbassadorFeed = 3,
        AmbassadorVote = 4,
        AmbassadorThumbnail = 5,
        AmbassadorProfile = 6,
        Myspace = 7,
    };

    // How a create type places an object: scaled by `factor` (or, without `setsTransform`, left
    // where the template put it), and the sorting order it adds.
    struct Placement {
        bool setsTransform = true;
        float factor = 1.0f;
        int addedOrder = 0;
    };
    static Placement PlacementOf(eCreateType type);
    // The object's panel sorting order in that view, and its depth (a tenth of it).
    static int SortingOrderOf(const ModelUIData& object, eCreateType type);

    engine::Ref<engine::GameObject> objDressroom;
    engine::Ref<engine::Texture> texBackground;
    engine::Ref<UIMultiRoleCharacter> characterDress;
    engine::Ref<engine::GameObject> objCollection;
    engine::Ref<UIMultiRoleCharacter> characterCollection;
    engine::Ref<engine::GameObject> objDressroomDeco;
    engine::Ref<engine::Texture> texDecoBackground;
    engine::Ref<engine::GameObject> trCreatePos;
    engine::Ref<engine::GameObject> trFramePos;

    void CaptureDressroom(bool share, UIAction finished, Picture background);
    void CaptureCollection(bool share, UIAction finished, int setId, bool isCompletePose);
    void CaptureDressroomDeco(bool share, UIAction finished, Picture background,
                              const std::vector<ModelUIData>& decoList, int frameId);
    void CreateFrame(int frameId);

    static UIMultiRoleCharacter* CreateDecoCharacter(const ModelUIData& object,
                                                     engine::GameObject* parent, eCreateType type);
    // Null when the wear table has no row for the prop.
    static engine::GameObject* CreateDecoProp(const ModelUIData& object, engine::GameObject* parent,
                                              eCreateType type);
    static void CreateDecoration(const ModelUIData& object, engine::GameObject* parent,
                                 eCreateType type);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& layout);
};
