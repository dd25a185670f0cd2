#pragma once
// One look of the hall of fame at full size (eUIPage 56): the styled picture with its frame and
// background, the owner's profile character, nickname and flag, the brand and how often the look
// was celebrated. The player celebrates a look once a day for a reward, asks the owner for
// friendship, opens the list of worn items, switches to a full-screen preview, steps to the
// neighbouring ranks and opens the ranked list. A player whose own look won a promoted brand of
// the last season gets the prize-address button; its popup also opens by itself once a season.
//
// Template: "UI/Page/UIAmbassadorTopRankDetail" (brandzone/ambassador/AmbassadorHallTemplates.cpp).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "brandzone/ambassador/AmbassadorHallOfFame.h"
#include "brandzone/ambassador/AmbassadorPost.h"
#include "engine/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "ui/AmbDecoData.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIPage.h"

class UIMultiRoleCharacter;

class UIAmbassadorTopRankDetail : public UIPage {
public:
    static constexpr const char* PROMOTION_POP_KEY = "promotion_popup_show";

    std::vector<engine::Ref<engine::Label>> nickLabel;
    engine::Ref<engine::Label> pageIndexLabel, brandNameLabel, cardDescLabel, congCntLabel;
    engine::Ref<engine::Texture> bgTexture;
    engine::Ref<engine::Texture> previewDecoTexture;
    engine::Ref<engine::Sprite> brandSprite;
    engine::Ref<UIMultiRoleCharacter> profileChar;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<CommonButtonCtrl> listBtn, congBtn, addFriendBtn;
    engine::Ref<engine::GameObject> arrowLeft, arrowRight;
    engine::Ref<engine::GameObject> previewObj;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::GameObject> topAnchorTr, magazineBgTr;
    engine::Ref<engine::GameObject> frameCreatePos;
    std::vector<engine::Ref<engine::ParticleSystem>> congFxArr;
    engine::Ref<engine::Camera> decoCamera;
    engine::Ref<engine::GameObject> objPromotionBtn;
    engine::Ref<engine::Label> lbPromotionBtn;
    bool isPreview = false;
    std::optional<std::unordered_map<std::string, AmbCelebProfile>> userNickNameDic;
    std::unordered_map<std::string, AmbassadorPost::WearDic> userProfileSetDic;
    std::unordered_map<int, std::vector<AmbDecoData>> feedDecoDataDic;
    std::unordered_map<int, AmbModelData> feedModelDataDic;
    int currIndex = 0;
    int _promotionBrandId = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // The wear list popup closed over the page: the preview is drawn again.
    void Refresh() override { SetPreview(); }

    void SetCurrUserData(const std::string& userId);
    void SetCurrUserDeco(int feedId);
    void SetArrowState();
    void SetAmbassadorPromotionUI(const std::vector<AmbCelebFeedData>& feedData);
    void CreateFrame(int decorationId);
    void SetPreview(bool isActive);
    void SetPreview() { SetPreview(isPreview); }
    void ChangeLayer(bool isDecoUI, engine::GameObject* tr);

    void OnClickCelebration(int buttonId);
    void OnClickAddFriend(int buttonId);
    void OnClickList(int buttonId);
    void OnClickArrow(int isRight);
    void OnClickScreenChange();
    void OnClickWearDetail();
    void OnClickedPromotionBtn();
    engine::Routine CoCelebrationFx(RecvAmbCeleMiniReward answer);

private:
    // The shown look's entry of the stored hall of fame; null when there is none at currIndex.
    boost::json::object* ShownFeed();
    std::vector<AmbCelebFeedData> Feeds() const;
    AmbassadorPost::WearDic OutfitOf(int feedId) const;

    std::shared_ptr<engine::RenderTexture> previewTarget_;
    bool celebrating_ = false;
};
