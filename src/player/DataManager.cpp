/*
 * Keeps the player's account state through start, reset and destruction, and saves parts of it
 * locally. Inventory changes only raise a dirty flag, and an end-of-frame hook writes the flagged
 * caches, so many changes in one frame cost one save. The own profile is requested once and then
 * kept; callers arriving meanwhile queue behind that request. A generation number, raised by each
 * reset, makes late profile answers recognisable.
 */
#include "player/DataManager.h"

#include "core/AssetBundleTypes.h"
#include "core/ServerLink.h"
#include "core/TolerantConverters.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/answers/AccountAnswers.h"

// Defined here rather than inline in the header, so the files that include it do not each
// compile their construction.
engine::Signal<> DataManager::userInfoChanged{"userInfoChanged"};
engine::Signal<> DataManager::guideMissionChanged{"guideMissionChanged"};

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::Awake() {
    MonoSingleton::Awake();
    if (engine::Engine::Exists()) {
        // The hook captures a Ref rather than this, so a hook that runs after the object is gone
        // gets null and does nothing.
        engine::Ref<DataManager> self(this);
        flushHook_ = engine::Engine::Get().AddStageHook(engine::Engine::Stage::EndOfFrame, [self] {
            if (DataManager* data = self.Get()) {
                data->FlushLocalCaches();
            }
        });
    }
    Init();
}

void DataManager::OnDestroy() {
    if (flushHook_ != 0 && engine::Engine::Exists()) {
        engine::Engine::Get().RemoveStageHook(flushHook_);
    }
    flushHook_ = 0;
    // Destroyed between frames as a rule, when nothing is dirty. A change of the frame the store
    // dies in is not written: the data folder may be gone already, and a stale cache only fails
    // the next login's checksum, which then downloads that inventory.
    wearCacheDirty_ = itemCacheDirty_ = cardCacheDirty_ = false;
    MonoSingleton::OnDestroy();
}

void DataManager::Init() {
    MonoSingleton::Init();
    engine::Log::Debug("DataManager", "DataManager Init");
    ResetPlayerState();
}

void DataManager::Clear() {
    MonoSingleton::Clear();
    ResetPlayerState();
}

void DataManager::ResetPlayerState() {
    // Flushing comes first, while the dictionaries and the user id they are saved under still
    // belong to the same account.
    FlushLocalCaches();
    ResetPlayerStates();
    serverMyspaceInventoryData.reset();
    serverMyspaceInteriorData.reset();
    // An own-profile answer still on its way belongs to the account reset away.
    _myProfileWaiting.clear();
    // A request sent at generation 4 finds 5 after this and drops its answer. The callers cleared
    // above are not called at all.
    ++_myProfileGeneration;
}

bool DataManager::InitMyAccount(const std::string& text) {
    return m_cMyInfo->Init(text);
}

// Calls back at once when the profile is already held, otherwise when the request ends; null means
// it failed. The completion must be callable, since it is invoked without a check.
void DataManager::GetMyProfile(std::function<void(const RecvGetProfile*)> completion) {
    if (_myCommonProfile) {
        completion(&*_myCommonProfile);
        return;
    }
    _myProfileWaiting.push_back(std::move(completion));
    // Only the first waiter sends: three calls before the answer make one request and three
    // callbacks.
    if (_myProfileWaiting.size() > 1) {
        return;
    }
    const std::string userId = m_cMyInfo->user_id;
    // An answer that arrives after a reset belongs to the account that was reset away.
    const std::uint64_t generation = _myProfileGeneration;
    const auto finish = [generation](const RecvGetProfile* answer) {
        DataManager& data = DataManager::Instance();
        if (data._myProfileGeneration != generation) {
            return;
        }
        // The queue is emptied before anyone is called, because a waiter may call GetMyProfile
        // again. That would grow the vector being looped over, and after a failure the new call
        // must find an empty queue to send a fresh request.
        std::vector<std::function<void(const RecvGetProfile*)>> waiting;
        waiting.swap(data._myProfileWaiting);
        for (const auto& waiter : waiting) {
            waiter(answer);
        }
    };
    ServerLink::Get().RequestGetProfile(
        userId,
        [finish, userId, generation](const ParameterArray& results) {
            // finish checks the generation too, but only after the profile would have been stored;
            // this check keeps the earlier account's answer out of _myCommonProfile.
            if (DataManager::Instance()._myProfileGeneration != generation) {
                return;
            }
            // The pointer form of any_cast gives null for another type instead of throwing, so an
            // unexpected result ends like a failed request.
            const RecvGetProfile* answer =
                results.empty() ? nullptr : std::any_cast<RecvGetProfile>(&results[0]);
            if (answer == nullptr) {
                finish(nullptr);
                return;
            }
            DataManager& data = DataManager::Instance();
            data._myCommonProfile = *answer;
            // The stored profile carries the id that was asked for, whatever the answer put in
            // that field.
            data._myCommonProfile->user_profile_data.user_id = userId;
            finish(&*data._myCommonProfile);
        },
        [finish] { finish(nullptr); });
}

void DataManager::MarkCacheDirty(LocalSaveData::eType type) {
    switch (type) {
        case LocalSaveData::eType::wear:
            wearCacheDirty_ = true;
            break;
        case LocalSaveData::eType::item:
            itemCacheDirty_ = true;
            break;
        case LocalSaveData::eType::skillcard:
            cardCacheDirty_ = true;
            break;
    }
    // Without the end-of-frame flush nothing would ever write it.
    if (flushHook_ == 0 || !engine::Engine::Exists()) {
        FlushLocalCaches();
    }
}

// Saves only the flagged inventories and lowers each flag, so a call with nothing changed writes
// nothing.
void DataManager::FlushLocalCaches() {
    const std::string& userId = m_cMyInfo->user_id;
    if (wearCacheDirty_) {
        wearCacheDirty_ = false;
        localSaveData.SaveLocalUserWear(ServerWearDataDict, userId);
    }
    if (itemCacheDirty_) {
        itemCacheDirty_ = false;
        localSaveData.SaveLocalUserItem(ServerItemDataDict, userId);
    }
    if (cardCacheDirty_) {
        cardCacheDirty_ = false;
        localSaveData.SaveLocalUserSkillCard(serverCardDic, userId);
    }
}

template <>
void DataManager::Apply(const std::vector<RecvAssetBundleSize>& sizes) {
    // The new list replaces the old one entirely, so an empty list leaves the dictionary empty.
    // Rows whose d_type is not 1 or whose f_type does not parse are left out, and of two rows of
    // one kind the later wins.
    serverAssetbundleSizeDataDic.clear();
    for (const RecvAssetBundleSize& size : sizes) {
        if (size.d_type != 1) {
            continue;
        }
        // The kinds as the package mechanism walks them (core/AssetBundleTypes.h).
        if (const auto kind = AssetBundleTypes::Parse(size.f_type, true)) {
            serverAssetbundleSizeDataDic[*kind] =
                ServerAssetBundleSizeData{size.id, size.d_type, size.f_type, size.size};
        }
    }
}

void DataManager::InitAssetBundleSizeData(const std::string& loaddata) {
    // Text that does not read never reaches Apply, so the sizes already held survive it.
    if (const auto sizes = answer::ReadText<std::vector<RecvAssetBundleSize>>(
            loaddata, "InitAssetBundleSizeData", GameRowConverters())) {
        Apply(*sizes);
    }
}

// Turns 0 to 255 channels into 0 to 1 floats with full alpha: 211 becomes about 0.827 and 255
// becomes 1. The order of the table is the order of the result.
std::vector<engine::Color> DataManager::DefaultTypeColors() {
    constexpr int kRgb[10][3] = {{211, 124, 158}, {71, 65, 31},   {58, 89, 161},  {42, 39, 45},
                                 {164, 129, 90},  {94, 156, 176}, {225, 167, 45}, {255, 70, 128},
                                 {111, 166, 144}, {53, 51, 95}};
    std::vector<engine::Color> colors;
    for (const auto& rgb : kRgb) {
        colors.push_back(engine::Color{static_cast<float>(rgb[0]) / 255.0f,
                                       static_cast<float>(rgb[1]) / 255.0f,
                                       static_cast<float>(rgb[2]) / 255.0f, 1.0f});
    }
    return colors;
}
