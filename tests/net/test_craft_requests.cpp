// The design hub's, the workshop's, dispatch's, training's and the theatre's requests over
// loopback, with the slots and the theatre state their answers keep.

#include "analytics/FirebaseLogManager.h"
#include "feature_requests.h"

namespace featuretest {
namespace {

using CraftRequests = FeatureTest;

TEST_F(CraftRequests, AWorkshopCraftStartsIsFinishedEarlyAtTheShownPriceAndIsCollected) {
    SignIn(kMina);
    HoldMinasSapphires();
    // The server's clock is fixed before the craft starts, because the finish price below depends
    // on the minutes left at that moment.
    game.SetNow("2024-05-10 12:00:00");
    Tables().jangWorkshopSettingData.complete_cost = 10;
    Tables().jangWorkshopSettingData.add_slot_1_cost = 100;
    Tables().jangWorkshopSettingData.add_slot_2_cost = 200;
    // The login's slots: 1 open, 2 and 3 closed.
    Data().InitServerWorkshopData(boost::json::parse(R"({"msg": {"user_workshop": [
        {"id": 1, "slot_id": 1, "open_yn": "Y", "start_time": ""},
        {"id": 2, "slot_id": 2, "open_yn": "N", "start_time": ""},
        {"id": 3, "slot_id": 3, "open_yn": "N", "start_time": ""}]}})"));
    EXPECT_EQ(Data().GetWorkshopOpenedSlotCount(), 1);
    // With one slot open the price is add_slot_1_cost, 100. The two costs differ so that picking
    // the wrong one would show.
    EXPECT_EQ(Data().GetWorkshopPriceExtendingSlot(), 100);
    ASSERT_NE(Data().GetWorkshopClosedSlot(), nullptr);
    // Slots 2 and 3 are both closed; the lower number is the one offered next.
    EXPECT_EQ(Data().GetWorkshopClosedSlot()->slot_id, 2);
    ASSERT_NE(Data().GetWorkshopEmptySlot(), nullptr);
    const int slot = Data().GetWorkshopEmptySlot()->slot_id;

    // Five duration catalysts: the stand-in's hour, less the sample's workshop lucky day (a
    // tenth off, all year), less fifty minutes: four minutes.
    Results started;
    // After the slot and the wear come the buff items, then the counts in the order of the body's
    // keys: 2 for prob_item_cnt, 5 for time_item_cnt and 0 for cost_item_cnt.
    network().RequestPostWorkshop(slot, 30303, {1, 2}, 2, 5, 0, started.Catch());
    ASSERT_TRUE(RunUntil([&started] { return started.called; }));
    const boost::json::object sent = BodyOf(Only("/v1/workshop"));
    // The keys are compared as a sequence, so a renamed, added or reordered field fails here.
    EXPECT_EQ(KeysOf(sent), (std::vector<std::string>{"session", "target_slot_id",
                                                      "target_wear_id", "buff_item",
                                                      "prob_item_cnt", "time_item_cnt",
                                                      "cost_item_cnt"}));
    EXPECT_EQ(boost::json::serialize(sent.at("buff_item")), "[1,2]");
    EXPECT_EQ(sent.at("time_item_cnt").as_int64(), 5);

    // Four minutes left: four started minutes at 10, what the stand-in charges.
    const int price = Data().GetWorkshopImmediateCompletePrice(4 * 60);
    EXPECT_EQ(price, 40);
    // The price rounds up to started minutes: 240 seconds are exactly four, 40 sapphires, and one
    // second more starts a fifth, 50.
    EXPECT_EQ(Data().GetWorkshopImmediateCompletePrice(4 * 60 + 1), 50);
    // The record holds both pools as they are before the spending, so it must be added before the
    // request goes out. The answer's handling compares it with the new pools and removes it, which
    // the IsContainsTentuDictionary check below confirms.
    FirebaseLogManager::Instance().AddTentuDictionary(
        FirebaseLogManager::TPJangsWorkshopImmediatelyFinishData{Info().free_sapphire,
                                                                 Info().inapp_sapphire});
    Results finished;
    network().RequestPostWorkshopSapphire(slot, finished.Catch());
    ASSERT_TRUE(RunUntil([&finished] { return finished.called; }));
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/workshop/sapphire"))),
              (std::vector<std::string>{"session", "target_slot_id"}));
    const RecvWorkShopSapphire& pools = Item<RecvWorkShopSapphire>(finished, 0);
    EXPECT_EQ(pools.free_sapphire, 120 - price);
    // The stored pool has to match the answer: 120 - 40 leaves 80 free sapphires, and the 300 in
    // the other pool are untouched.
    EXPECT_EQ(Info().free_sapphire, 120 - price);
    EXPECT_EQ(Info().inapp_sapphire, 300);
    EXPECT_FALSE(FirebaseLogManager::Instance()
                     .IsContainsTentuDictionary<
                         FirebaseLogManager::TPJangsWorkshopImmediatelyFinishData>());
    // One pool fell and the other stayed, which is a consistent spending, so the mismatch message
    // must not appear.
    EXPECT_FALSE(Logged("Wrong TP data!"));

    Results collected;
    network().RequestPostWorkshopComplete(slot, collected.Catch());
    ASSERT_TRUE(RunUntil([&collected] { return collected.called; }));
    const RecvWorkshopComplete& made = Item<RecvWorkshopComplete>(collected, 0);
    // Result 1 marks a wear, so wearData is filled and itemData stays empty. The pointer-like
    // member is asserted before it is read.
    EXPECT_EQ(made.result, 1);
    ASSERT_TRUE(made.wearData);
    EXPECT_EQ(made.wearData->wear_id, 30303);
    EXPECT_FALSE(made.itemData);
}

TEST(WorkshopCollection, AResultThatIsNeitherWearNorItemDecodesNothing) {
    RecvWorkshopComplete record;
    // The payload has the shape of a wear, yet result 2 must leave both members empty: the result
    // code decides what Init decodes, not the fields present in result_value.
    record.result = 2;
    record.result_value = boost::json::parse(R"({"wear_id": 5, "cnt": 1})");
    record.Init();
    EXPECT_FALSE(record.wearData);
    EXPECT_FALSE(record.itemData);
    // The same record is initialised again, now with result 0, which selects the item; its count
    // written as text, "3", is read as the number 3.
    record.result = 0;
    record.result_value = boost::json::parse(R"({"item_id": 5, "cnt": "3"})");
    record.Init();
    ASSERT_TRUE(record.itemData);
    EXPECT_EQ(record.itemData->cnt, 3);
}

TEST_F(CraftRequests, AnInstantFinishWhoseBothPoolsFellLogsTheStaleRecordAndStillSetsThePools) {
    SignIn(kMina);
    HoldMinasSapphires();
    game.SetNow("2024-05-10 12:00:00");
    Results started;
    network().RequestPostWorkshop(1, 30303, {}, 0, 5, 0, started.Catch());
    ASSERT_TRUE(RunUntil([&started] { return started.called; }));
    // An empty buff list is sent as an empty array, not left out of the body.
    EXPECT_EQ(boost::json::serialize(BodyOf(Only("/v1/workshop")).at("buff_item")), "[]");
    // 100000 is more than either pool holds, so after the answer both appear to have fallen. One
    // finish is not expected to draw on both, and that makes the record count as stale.
    FirebaseLogManager::Instance().AddTentuDictionary(
        FirebaseLogManager::TPJangsWorkshopImmediatelyFinishData{100000, 100000});
    Results finished;
    network().RequestPostWorkshopSapphire(1, finished.Catch());
    ASSERT_TRUE(RunUntil([&finished] { return finished.called; }));
    EXPECT_TRUE(Logged("Wrong TP data!\n[before] freeSapphire:100000, inappSapphire:100000"));
    // The mismatch concerns the log record alone; the answer's pools are stored all the same.
    EXPECT_EQ(Info().inapp_sapphire, Item<RecvWorkShopSapphire>(finished, 0).inapp_sapphire);
}

TEST_F(CraftRequests, TheCraftCountsAreTextButTheSoulsIsANumber) {
    SignIn(kMina);
    // The coat design twice and the upcycle once, from the sample's recipes; the reform and the
    // soul name no recipe and are refused, which their callers hear as an empty result.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_wear",
        boost::json::array{boost::json::object{{"wear_id", 501}, {"cnt", 3}, {"user_id", kMina},
                                                {"id", 1}, {"favorite_yn", "N"}},
                           boost::json::object{{"wear_id", 502}, {"cnt", 3}, {"user_id", kMina},
                                                {"id", 2}, {"favorite_yn", "N"}}}));
    // Item 9001 is the design that the craft request names below, so the server finds it in the
    // player's bag.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_item",
        boost::json::array{boost::json::object{{"item_id", 9001}, {"cnt", 1}, {"user_id", kMina}},
                           boost::json::object{{"item_id", 1}, {"cnt", 7}, {"user_id", kMina}}}));
    // The purses are set explicitly so that the craft and the upcycle are not refused for lack of
    // coins.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "coin", 5000));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "upcycle_coin", 10));
    Results craft, upcycle, reform, soul;
    // The three nines are not sent: the body checked below has just the session, the design and
    // the count.
    network().RequestMakeWearFromDesignPopup(9001, 2, 9, 9, 9, craft.Catch());
    network().RequestUpcycle(1, 1, upcycle.Catch());
    network().RequestClothReform(40406, 1, reform.Catch());
    network().RequestMakeWearFromSoulPopup(40407, 3, soul.Catch());
    // Four requests are made in a row and the wait is on the last one, so the checks on the other
    // three rely on answers arriving in request order.
    ASSERT_TRUE(RunUntil([&soul] { return soul.called; }));
    EXPECT_EQ(BodyOf(Only("/v1/craft")).at("cnt").as_string(), "2");
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/craft"))),
              (std::vector<std::string>{"session", "design_id", "cnt"}));
    EXPECT_EQ(BodyOf(Only("/v1/process_design")).at("process_id").as_string(), "1");
    EXPECT_EQ(BodyOf(Only("/v1/reform")).at("cnt").as_string(), "1");
    // as_int64 throws on text and as_string throws on a number, so these lines pin the JSON type
    // of each count, not just its value.
    EXPECT_EQ(BodyOf(Only("/v1/craft_soul")).at("cnt").as_int64(), 3);
    // A successful craft hands its callback two items, the second of them empty. The refused
    // reform further down hands over none at all.
    ASSERT_EQ(craft.items.size(), 2u);
    EXPECT_FALSE(craft.items[1].has_value());
    EXPECT_EQ(Item<RecvProcessDesign>(upcycle, 0).wear_id, 621);
    EXPECT_TRUE(reform.items.empty());
}

// ---------------------------------------------------------------------------------------------
// Dispatch and training

// A request on a kept connection that the server had closed goes out once more on its own; the
// dispatch purchases are GETs the server pays from the purse, so they go on connections of their
// own, which are never sent twice.
TEST_F(CraftRequests, TheDispatchPurchasesGoOnConnectionsOfTheirOwn) {
    SignIn(kMina);
    Results slot;
    // Each purchase is awaited before the next is made, so every path has exactly one request when
    // the loop below looks at them.
    network().RequestGetDispatchSlot(slot.Catch());
    ASSERT_TRUE(RunUntil([&slot] { return slot.called; }));
    Results vehicle;
    network().RequestGetDispatchVehicle(vehicle.Catch(), 4);
    ASSERT_TRUE(RunUntil([&vehicle] { return vehicle.called; }));
    Results teammate;
    network().RequestGetDispatchTeammate(teammate.Catch(), 1);
    ASSERT_TRUE(RunUntil([&teammate] { return teammate.called; }));
    for (const char* path : {"/v1/dispatch/slot", "/v1/dispatch/vehicle", "/v1/dispatch/teammate"}) {
        const auto sent = Received(path);
        ASSERT_EQ(sent.size(), 1u) << path;
        // The header "connection: close" marks a connection that is not kept for reuse; at()
        // throws if the header is missing.
        EXPECT_EQ(sent[0].headers.at("connection"), "close") << path;
    }
    Results state;
    network().RequestGetDispatch(state.Catch());
    ASSERT_TRUE(RunUntil([&state] { return state.called; }));
    // The counterpart to the loop: an ordinary dispatch GET must not carry the header, otherwise
    // every request would give up its kept connection.
    EXPECT_EQ(Received("/v1/dispatch").back().headers.count("connection"), 0u)
        << "other requests keep theirs";
}

TEST_F(CraftRequests, ADispatchSendsItsOptionsAndTeamAndKeepsTheSlotsCurrent) {
    SignIn(kMina);
    HoldMinasSapphires();
    game.SetNow("2024-05-10 12:00:00");
    // The server is given the vehicle, the teammates and the items before the load, since the load
    // fills the client's dispatch tables from them.
    game.SetUserTable(kMina, "user_dispatch_vehicle",
                      boost::json::array{boost::json::object{{"vehicle_id", 3}, {"on_dispatch", 0}}});
    game.SetUserTable(kMina, "user_dispatch_teammate",
                      boost::json::array{boost::json::object{{"teammate_id", 11}, {"vehicle_id", 0}},
                                         boost::json::object{{"teammate_id", 12}, {"vehicle_id", 0}}});
    game.SetUserTable(kMina, "user_item",
                      boost::json::array{boost::json::object{{"item_id", 15000}, {"cnt", 5}}});
    Results loaded;
    network().RequestGetDispatch(loaded.Catch());
    ASSERT_TRUE(RunUntil([&loaded] { return loaded.called; }));
    // One open slot from the server, two closed ones added.
    ASSERT_EQ(Data().serverDispatchSlotDic.size(), 3u);
    EXPECT_EQ(Data().GetDispatchOpenedSlotCount(), 1);
    EXPECT_TRUE(Data().HasDispatchItem(eDispatchItem::vehicle, 3));
    EXPECT_TRUE(Data().HasDispatchItem(eDispatchItem::teammate, 12));
    // Vehicle 4 was never put in the server's table, so this shows that ownership is looked up by
    // id and not assumed.
    EXPECT_FALSE(Data().HasDispatchItem(eDispatchItem::vehicle, 4));

    Results off;
    // After the callback come the vehicle, the teammates, the wear and the stage, then the three
    // options in the order of the body's keys: reduced time, extra coin, extra wear.
    network().RequestPostDispatch(off.Catch(), 3, {11, 12}, 50505, 1101, false, false, false);
    ASSERT_TRUE(RunUntil([&off] { return off.called; }));
    const boost::json::object sent = BodyOf(Only("/v1/dispatch", "POST"));
    EXPECT_EQ(KeysOf(sent), (std::vector<std::string>{"session", "vehicle_id", "teammate_ids",
                                                      "wear_id", "stage_id", "reduce_time_yn",
                                                      "extra_coin_yn", "extra_wear_yn"}));
    EXPECT_EQ(boost::json::serialize(sent.at("teammate_ids")), "[11,12]");
    EXPECT_EQ(sent.at("reduce_time_yn").as_string(), "N");
    EXPECT_EQ(sent.at("extra_wear_yn").as_string(), "N");
    // Only the slot's vehicle changed; it stays open, and one trip runs.
    EXPECT_EQ(Data().serverDispatchSlotDic.at(1).vehicle_id, 3);
    EXPECT_TRUE(Data().serverDispatchSlotDic.at(1).open_yn);
    EXPECT_EQ(Data().GetDispatchProgressCount(), 1);
    // The one open slot now carries vehicle 3, and the two closed slots do not qualify, so there
    // is no slot to offer and the result is null.
    EXPECT_EQ(Data().GetDispatchSlot(), nullptr);
    EXPECT_EQ(Data().serverDispatchVehicleDic.at(3).earn_wear_id, 50505);
    // The link is kept on both sides: the slot names the vehicle, and so does the teammate who
    // travels with it.
    EXPECT_EQ(Data().serverDispatchTeamMateDic.at(11).vehicle_id, 3);
    // No option was chosen, so the answer brings no stamp count; the next test covers the case
    // where it does.
    EXPECT_FALSE(Item<RecvPostDispatch>(off, 0).stamp);

    // The instant finish half a minute before the end: the new pools and the end time now.
    game.SetNow("2024-05-10 12:59:30");
    // The game server's time and the time set through SetServerTime are moved together, so both
    // sides agree that half a minute is left.
    SetServerTime("2024-05-10 12:59:30");
    Tables().dispatchDetail.complete_cost = 10;
    FirebaseLogManager::Instance().AddTentuDictionary(
        FirebaseLogManager::TPDispatchImmediatelyFinishData{Info().free_sapphire,
                                                            Info().inapp_sapphire, 50505});
    Results now;
    network().RequestPostDispatchSlot(now.Catch(), 1);
    ASSERT_TRUE(RunUntil([&now] { return now.called; }));
    const RecvPostDispatchSlot& finished = Item<RecvPostDispatchSlot>(now, 0);
    EXPECT_EQ(Info().free_sapphire, finished.sapphire.free_sapphire);
    EXPECT_EQ(Info().inapp_sapphire, finished.sapphire.inapp_sapphire);
    // Thirty seconds count as one started minute at 10, so the free pool goes from 120 to 110.
    EXPECT_EQ(Info().free_sapphire, 110);
    // The end time is compared up to the minute, which leaves the seconds open. It has moved from
    // 13:00 back to the moment of the finish.
    EXPECT_TRUE(
        Data().serverDispatchVehicleDic.at(3).dispatch_end_time.starts_with("2024-05-10 12:59"));
    EXPECT_FALSE(Logged("[FBLog] Wrong TP data!"));
    EXPECT_EQ(Data().GetDispatchImmediateCompletePrice(59), 10);
    // A full minute already counts the next one here: 59 seconds cost one minute, 10, and 60
    // seconds cost two, 20. The workshop price differs, as its 240 seconds cost four minutes and
    // not five.
    EXPECT_EQ(Data().GetDispatchImmediateCompletePrice(60), 20);
}

TEST_F(CraftRequests, ADispatchWithOptionsRefreshesTheStampButItsCollectionDoesNot) {
    SignIn(kMina);
    game.SetNow("2024-05-10 12:00:00");
    game.SetUserTable(kMina, "user_dispatch_vehicle",
                      boost::json::array{boost::json::object{{"vehicle_id", 3}, {"on_dispatch", 0}}});
    game.SetUserTable(kMina, "user_item",
                      boost::json::array{boost::json::object{{"item_id", 15000}, {"cnt", 5}}});
    // The slot is put straight into the client's data instead of being loaded, with vehicle_id 0
    // meaning that it is free.
    Data().InitServerDispatchData(boost::json::parse(
        R"({"msg": {"user_dispatch_slot": [{"id": 1, "slot_num": 1, "vehicle_id": 0}]}})"));
    Results off;
    // Two of the three options are on, and each uses one of item 15000: the five held become three
    // below.
    network().RequestPostDispatch(off.Catch(), 3, {}, 50505, 1101, true, true, false);
    ASSERT_TRUE(RunUntil([&off] { return off.called; }));
    EXPECT_EQ(BodyOf(Received("/v1/dispatch")[0]).at("extra_coin_yn").as_string(), "Y");
    EXPECT_EQ(Data().GetHaveItemCount(15000), 3);

    game.SetNow("2024-05-10 13:00:00");
    // The server's count is changed to 1 behind the client's back. If collecting refreshed the
    // count, the client would then show 1; the 3 checked below proves that it keeps its own value.
    game.SetUserTable(kMina, "user_item",
                      boost::json::array{boost::json::object{{"item_id", 15000}, {"cnt", 1}}});
    Results back;
    network().RequestPutDispatch(back.Catch(), 1);
    ASSERT_TRUE(RunUntil([&back] { return back.called; }));
    const auto trips = Received("/v1/dispatch");
    // The start and the collection share one path, so the method tells them apart, and the trips
    // are taken by position.
    ASSERT_EQ(trips.size(), 2u);
    EXPECT_EQ(trips[1].method, "PUT");
    EXPECT_EQ(KeysOf(BodyOf(trips[1])), (std::vector<std::string>{"session", "slot_num"}));
    EXPECT_EQ(Data().GetHaveItemCount(15000), 3);
    // Collecting sets the slot's vehicle back to 0, which frees it for another trip.
    EXPECT_EQ(Data().serverDispatchSlotDic.at(1).vehicle_id, 0);
    EXPECT_EQ(Item<RecvPutDispatch>(back, 0).coin_cnt, 100);
}

TEST_F(CraftRequests, TrainingSendsItsKindPaymentAndAttributesOrNothing) {
    SignIn(kMina);
    // The first training is paid with an item, so the server must hold one for the player; the
    // last one pays with coins instead.
    game.SetUserTable(kMina, "user_item",
                      boost::json::array{boost::json::object{{"item_id", 8001}, {"cnt", 1}}});
    const std::vector<int> attributes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Results pilates;
    // The kind is sent one higher than the argument, 1 as t_type 2 here and 0 as 1 below. The
    // payment becomes a letter, 2 as "I" and 0 as "C", and the flag becomes mod_idx.
    network().RequestPostTraining(1, 2, true, attributes, pilates.Catch());
    ASSERT_TRUE(RunUntil([&pilates] { return pilates.called; }));
    const boost::json::object sent = BodyOf(Only("/v1/training"));
    EXPECT_EQ(sent.at("t_type").as_int64(), 2);
    EXPECT_EQ(sent.at("p_type").as_string(), "I");
    EXPECT_EQ(sent.at("mod_idx").as_string(), "Y");
    EXPECT_EQ(sent.at("attr_10").as_int64(), 10);
    // Four fixed keys, session, t_type, p_type and mod_idx, plus attr_1 to attr_10. The list must
    // therefore hold exactly ten values whenever the flag is true.
    EXPECT_EQ(KeysOf(sent).size(), 4u + 10u);
    EXPECT_EQ(Item<boost::json::value>(pilates, 0).at("user_training").at("attr_3").as_int64(), 3);

    // Nine values: nothing goes out, and the caller hears the failure.
    Results wrong;
    network().RequestPostTraining(0, 0, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}, wrong.Catch());
    EXPECT_FALSE(network().HasPendingRequest());
    // There is no RunUntil before this: the count is checked before anything is queued, and the
    // callback runs inside the call with false as its first item.
    ASSERT_TRUE(wrong.called);
    EXPECT_EQ(*wrong.At<bool>(0), false);
    EXPECT_TRUE(Logged("wrong value count : 9"));

    // Without mod_idx the values are not read.
    Results coin;
    // The same empty list would be refused with the flag set. With it off the length is not
    // checked, and no attr key is sent.
    network().RequestPostTraining(0, 0, false, {}, coin.Catch());
    ASSERT_TRUE(RunUntil([&coin] { return coin.called; }));
    // The path has been used twice by now, so the last request is taken; the refused call in
    // between added none.
    const boost::json::object plain = BodyOf(Received("/v1/training").back());
    EXPECT_EQ(KeysOf(plain), (std::vector<std::string>{"session", "t_type", "p_type", "mod_idx"}));
    EXPECT_EQ(plain.at("t_type").as_int64(), 1);
    EXPECT_EQ(plain.at("p_type").as_string(), "C");
    EXPECT_EQ(plain.at("mod_idx").as_string(), "N");
}

// ---------------------------------------------------------------------------------------------
// The theatre

TEST_F(CraftRequests, TheTheatreIsLoadedAndAConversationStepStoresItsMissionProgress) {
    SignIn(kMina);
    Results theatre;
    network().RequestGetTheatre(theatre.Catch());
    ASSERT_TRUE(RunUntil([&theatre] { return theatre.called; }));
    // shovel_data can be absent, so it is asserted before the count is read through it.
    ASSERT_TRUE(Data().serverTheatreData.shovel_data);
    EXPECT_EQ(Data().serverTheatreData.shovel_data->cnt, 5);
    EXPECT_EQ(Data().serverTheatreData.garden_data.winning_position_id, 5);

    // An answer to replay (the sample's first chat of designer 1 wants choice 2): [true, empty],
    // no notice, nothing stored.
    Data().serverTheatreData.mission_prog_data = {ServerTheatreMissionData{7, 1, "N"}};
    Results replay;
    // The second argument is the chosen answer: 1 is the wrong choice here, and 2 is sent further
    // down.
    network().RequestPostTheatre(1, 1, replay.Catch());
    ASSERT_TRUE(RunUntil([&replay] { return replay.called; }));
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/theatre", "POST"))),
              (std::vector<std::string>{"session", "designer_id", "ans"}));
    // The callback's first item tells a replay from progress. When it is true the second item is
    // empty, so a caller has to look at the flag before reading the record.
    EXPECT_TRUE(*replay.At<bool>(0));
    EXPECT_FALSE(replay.items[1].has_value());
    EXPECT_EQ(Notice(), nullptr);
    // The mission planted above must survive a replay, because that answer carries no list to
    // store.
    ASSERT_EQ(Data().serverTheatreData.mission_prog_data.size(), 1u);

    // The right answer: the answer's mission list replaces the stored one, the reward comes.
    Results step;
    network().RequestPostTheatre(1, 2, step.Catch());
    ASSERT_TRUE(RunUntil([&step] { return step.called; }));
    EXPECT_FALSE(*step.At<bool>(0));
    EXPECT_EQ(Data().serverTheatreData.mission_prog_data,
              Item<RecvPostTheatre>(step, 1).user_mission_prog_data);
    // The answer's list is empty, so mission 7 is gone. This shows a replacement: a merge would
    // have kept it.
    EXPECT_TRUE(Data().serverTheatreData.mission_prog_data.empty());
    EXPECT_EQ(Item<RecvPostTheatre>(step, 1).reward_data.at("coin").as_int64(), 100);
}

TEST_F(CraftRequests, AGardenResetSpendsWhatThePoolLostAndEmptiesTheDigHistory) {
    SignIn(kMina);
    HoldMinasSapphires();
    Results theatre, dug;
    network().RequestGetTheatre(theatre.Catch());
    network().RequestPostTheatreGarden(3, dug.Catch());
    ASSERT_TRUE(RunUntil([&dug] { return dug.called; }));
    // An entry is added by hand so that the history is certain not to be empty before the reset;
    // otherwise the emptiness check below could pass without anything being cleared.
    Data().serverTheatreData.dig_history.push_back(ServerDigData{3});
    // The stand-in charges the free pool (120, enough for 30).
    const int freeBefore = Info().free_sapphire;
    const int inappBefore = Info().inapp_sapphire;
    Results reset;
    network().RequestPutTheatreGarden(reset.Catch());
    ASSERT_TRUE(RunUntil([&reset] { return reset.called; }));
    // The reset costs 30, so the free pool goes from 120 to 90 and the other pool must not move.
    // Both were read just before the request, so earlier changes do not count.
    EXPECT_EQ(Info().free_sapphire, freeBefore - 30);
    EXPECT_EQ(Info().inapp_sapphire, inappBefore);
    EXPECT_TRUE(Data().serverTheatreData.dig_history.empty());
    // The load gives position 5, as the test above checks, and 5 + 7 is 12. The stored garden
    // therefore has to come from the reset's answer.
    EXPECT_EQ(Data().serverTheatreData.garden_data.winning_position_id, 12) << "the prize moved on by seven cells";
}

TEST_F(CraftRequests, ExchangesAndTheLabSendTheirKeys) {
    SignIn(kMina);
    // The sample's study twice: four potions, ten honour coins and 200 coins.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_item",
        boost::json::array{boost::json::object{{"item_id", 33001}, {"cnt", 4}, {"user_id", kMina}}}));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "honor_coin", 10));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "coin", 200));
    // The order of the four requests matters: both exchanges pay out coins before the study spends
    // them, and the coin total at the end depends on it.
    Results soul, desire, potion, material;
    network().RequestPostSoulExchange(soul.Catch(), 7, 2);
    network().RequestPostDesireExchange(desire.Catch(), 8, 1);
    network().RequestPostSecretLabPotion({}, potion.Catch());
    network().RequestPostSecretLabMaterial(1, 2, material.Catch());
    ASSERT_TRUE(RunUntil([&material] { return material.called; }));
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/soul_exchange"))),
              (std::vector<std::string>{"session", "exchange_id", "request_cnt"}));
    EXPECT_EQ(KeysOf(BodyOf(Only("/v1/desire_exchange"))),
              (std::vector<std::string>{"session", "exchange_id", "request_cnt"}));
    // An empty potion list still sends goods_list, as an empty array.
    EXPECT_EQ(boost::json::serialize(BodyOf(Only("/v1/secret_lab/potion")).at("goods_list")), "[]");
    // Asking for two exchanges at once gives one reward entry, not one for each.
    EXPECT_EQ(Item<RecvSoulExchange>(soul, 0).reward_data.as_array().size(), 1u);
    const RecvPostSecretLabMaterial& studied = Item<RecvPostSecretLabMaterial>(material, 0);
    // Two studies at three dyes each make 6, so the count covers the whole request.
    EXPECT_EQ(studied.reward_info.at("item_reward").at("cnt").as_int64(), 6) << "three dyes a study";
    EXPECT_EQ(studied.honor_coin, 0);
    // The study takes all of the 200 coins set above, and the 10 honour coins go to 0 with them,
    // so what remains is 200 + 30 - 200.
    EXPECT_EQ(studied.coin, 30) << "the exchanges' 30 coins are all that is left";
}

}  // namespace
}  // namespace featuretest
