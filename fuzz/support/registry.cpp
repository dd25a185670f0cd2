// Every target by name: the fuzzing program runs the one its name picks (fuzz/entry.cpp), and
// the test build's replay of the kept inputs runs them all.

#include <array>

#include "fuzz_target.h"
#include "support/targets.h"

namespace fuzz {

namespace {

// The names are the files' under fuzz/targets/, which name the executables and the folders of
// the corpora and the regressions.
constexpr std::array kTargets = {
    Target{"answers", &SetUpAnswers, &OneAnswers},
    Target{"ambassador_feed", &SetUpAmbassadorFeed, &OneAmbassadorFeed},
    Target{"ambassador_hall", &SetUpAmbassadorHall, &OneAmbassadorHall},
    Target{"archive", &SetUpArchive, &OneArchive},
    Target{"bingo_pick", &SetUpBingoPick, &OneBingoPick},
    Target{"chat_mail", &SetUpChatMail, &OneChatMail},
    Target{"brand_answers", &SetUpBrandAnswers, &OneBrandAnswers},
    Target{"competitions", &SetUpCompetitions, &OneCompetitions},
    Target{"club_answers", &SetUpClubAnswers, &OneClubAnswers},
    Target{"club_dev_progress", &SetUpClubDevProgress, &OneClubDevProgress},
    Target{"dates", &SetUpDates, &OneDates},
    Target{"dice_roll", &SetUpDiceRoll, &OneDiceRoll},
    Target{"envelope", &SetUpEnvelope, &OneEnvelope},
    Target{"id_token", &SetUpIdToken, &OneIdToken},
    Target{"inventory_cache", &SetUpInventoryCache, &OneInventoryCache},
    Target{"log_secrets", &SetUpLogSecrets, &OneLogSecrets},
    Target{"login_reply", &SetUpLoginReply, &OneLoginReply},
    Target{"room", &SetUpRoom, &OneRoom},
    Target{"guestbook", &SetUpGuestbook, &OneGuestbook},
    Target{"record_text", &SetUpRecordText, &OneRecordText},
    Target{"roulette_spin", &SetUpRouletteSpin, &OneRouletteSpin},
    Target{"quiz_state", &SetUpQuizState, &OneQuizState},
    Target{"lucky_color", &SetUpLuckyColor, &OneLuckyColor},
    Target{"settings", &SetUpSettings, &OneSettings},
    Target{"social", &SetUpSocial, &OneSocial},
    Target{"stage_rank", &SetUpStageRank, &OneStageRank},
    Target{"tables", &SetUpTables, &OneTables},
    Target{"text_converters", &SetUpTextConverters, &OneTextConverters},
    Target{"text_format", &SetUpTextFormat, &OneTextFormat},
#ifdef RUNWAY_QA_TOOLS
    Target{"qa_answers", &SetUpQaAnswers, &OneQaAnswers},
#endif
    Target{"theatre_garden", &SetUpTheatreGarden, &OneTheatreGarden},
    Target{"diary_pages", &SetUpDiaryPages, &OneDiaryPages},
    Target{"dispatch_answers", &SetUpDispatchAnswers, &OneDispatchAnswers},
    Target{"theatre_talk", &SetUpTheatreTalk, &OneTheatreTalk},
    Target{"workshop_answers", &SetUpWorkshopAnswers, &OneWorkshopAnswers},
    Target{"event_set_answers", &SetUpEventSetAnswers, &OneEventSetAnswers},
};

}  // namespace

// Walks the table from the top and gives back the first entry whose name equals the one asked for,
// character for character: "dates" is found, "Dates" or "date" is not. The entries are not in
// alphabetical order ("chat_mail" stands before "brand_answers"), so a binary search could miss
// some of them.
const Target* FindTarget(std::string_view name) {
    // By reference, because the address is handed out: a copy would be gone once the function
    // returns. The table lasts as long as the process, so the pointer stays good and the caller
    // frees nothing.
    for (const Target& target : kTargets) {
        if (name == target.name) {
            return &target;
        }
    }
    // Callers have to test for null. An unknown name ends here, and so does "qa_answers" in a
    // build without RUNWAY_QA_TOOLS, whose table lacks that entry.
    return nullptr;
}

// A view of the table itself, copying nothing, in the order the entries are written. Its size
// follows the build, one more with RUNWAY_QA_TOOLS, so take it from the span.
std::span<const Target> AllTargets() {
    return kTargets;
}

}  // namespace fuzz
