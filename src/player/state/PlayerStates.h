#pragma once
// The player's state, one record per feature, and the one list of them: the store derives from
// the set, so each feature's fields read as the store's own, and a reset assigns each state a
// default-constructed one. A new feature adds its state here and nowhere else.

#include "player/state/AcademyState.h"
#include "player/state/AccountState.h"
#include "player/state/AmbassadorState.h"
#include "player/state/AttendanceState.h"
#include "player/state/ClubState.h"
#include "player/state/CollectionState.h"
#include "player/state/ContentsLimitState.h"
#include "player/state/DiaryState.h"
#include "player/state/EventState.h"
#include "player/state/FashionWeekState.h"
#include "player/state/FriendState.h"
#include "player/state/GuideMissionState.h"
#include "player/state/InventoryState.h"
#include "player/state/JourneyState.h"
#include "player/state/LooksState.h"
#include "player/state/MailState.h"
#include "player/state/MissionState.h"
#include "player/state/RoomState.h"
#include "player/state/ShopState.h"
#include "player/state/SkillCardState.h"
#include "player/state/SocialState.h"
#include "player/state/TempleGirlState.h"
#include "player/state/TheatreState.h"
#include "player/state/TrainingState.h"
#include "player/state/TutorialState.h"
#include "player/state/VendingState.h"
#include "player/state/WorkshopDispatchState.h"

template <class... States>
struct PlayerStateSet : States... {
    // Every state back to its defaults.
    void ResetPlayerStates() { ((static_cast<States&>(*this) = States{}), ...); }

    // Calls `visit` with each state in list order.
    template <class Visit>
    void ForEachPlayerState(Visit&& visit) {
        (visit(static_cast<States&>(*this)), ...);
    }
    template <class Visit>
    void ForEachPlayerState(Visit&& visit) const {
        (visit(static_cast<const States&>(*this)), ...);
    }
};

using PlayerStates =
    PlayerStateSet<AccountState, InventoryState, SkillCardState, CollectionState, LooksState,
                   JourneyState, MailState, DiaryState, ClubState, FashionWeekState, AcademyState,
                   TempleGirlState, FriendState, ContentsLimitState, MissionState, AttendanceState,
                   GuideMissionState, ShopState, VendingState, EventState, WorkshopDispatchState,
                   TheatreState, RoomState, AmbassadorState, TutorialState, SocialState,
                   TrainingState>;
