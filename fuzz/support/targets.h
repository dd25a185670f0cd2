/*
 * Declares the functions whose addresses registry.cpp puts into its table. Each target has a
 * SetUp, which takes nothing, and a One, which is given the bytes of a single input. Neither
 * returns a result, so a target has to report a broken promise some other way, as the answers
 * target does through Require. A new target needs its two lines here and an entry in the table
 * before FindTarget can return it.
 */
#pragma once
// The targets' entry points, one pair per file under fuzz/targets/.

#include "fuzz_target.h"

namespace fuzz {

void SetUpAnswers();
void OneAnswers(Bytes input);
void SetUpAmbassadorFeed();
void OneAmbassadorFeed(Bytes input);
void SetUpAmbassadorHall();
void OneAmbassadorHall(Bytes input);
void SetUpBrandAnswers();
void OneBrandAnswers(Bytes input);
void SetUpClubDevProgress();
void OneClubDevProgress(Bytes input);
void SetUpArchive();
void OneArchive(Bytes input);
void SetUpBingoPick();
void OneBingoPick(Bytes input);
// The One of this pair stands further down, after the event set's two lines.
void SetUpDiceRoll();
void SetUpTheatreGarden();
void OneTheatreGarden(Bytes input);
void SetUpDiaryPages();
void OneDiaryPages(Bytes input);
void SetUpDispatchAnswers();
void OneDispatchAnswers(Bytes input);
void SetUpTheatreTalk();
void OneTheatreTalk(Bytes input);
void SetUpWorkshopAnswers();
void OneWorkshopAnswers(Bytes input);
void SetUpEventSetAnswers();
void OneEventSetAnswers(Bytes input);
void OneDiceRoll(Bytes input);
void SetUpRouletteSpin();
void OneRouletteSpin(Bytes input);
void SetUpQuizState();
void OneQuizState(Bytes input);
void SetUpLuckyColor();
void OneLuckyColor(Bytes input);
void SetUpCompetitions();
void OneCompetitions(Bytes input);
void SetUpSocial();
void OneSocial(Bytes input);
void SetUpClubAnswers();
void OneClubAnswers(Bytes input);
void SetUpChatMail();
void OneChatMail(Bytes input);
void SetUpDates();
void OneDates(Bytes input);
void SetUpEnvelope();
void OneEnvelope(Bytes input);
void SetUpIdToken();
void OneIdToken(Bytes input);
void SetUpInventoryCache();
void OneInventoryCache(Bytes input);
void SetUpLogSecrets();
void OneLogSecrets(Bytes input);
void SetUpLoginReply();
void OneLoginReply(Bytes input);
void SetUpRoom();
void OneRoom(Bytes input);
void SetUpRecordText();
void OneRecordText(Bytes input);
void SetUpGuestbook();
void OneGuestbook(Bytes input);
void SetUpSettings();
void OneSettings(Bytes input);
void SetUpTables();
void OneTables(Bytes input);
void SetUpTextConverters();
void OneTextConverters(Bytes input);
void SetUpTextFormat();
void OneTextFormat(Bytes input);
void SetUpStageRank();
void OneStageRank(Bytes input);

#ifdef RUNWAY_QA_TOOLS
// The entry in registry.cpp sits under the same condition. Lift it there alone and a build without
// RUNWAY_QA_TOOLS would name functions that are not declared.
void SetUpQaAnswers();
void OneQaAnswers(Bytes input);
#endif

}  // namespace fuzz
