#!/usr/bin/env python3
"""Generates the time-limited events' sample content: the bingo board's tables, its exchange
ticket (item 29101, with its icon under Icon_Other/), the reward rows it pays, the side menu's
bingo row and the texts. The stand-in pays a pick from the same rows
(tools/devserver/routes/bingo.cpp). Rows and texts already present are kept.

Run from anywhere: python3 tools/events_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, STATIC, merge_rows, reward  # noqa: E402
import missions_content  # noqa: E402

BINGO_TICKET = 29101


DICE_SEASON = 1
DICE_AD = 61


def dice_tables():
    """The dice board's season (in play over every year the tests and the road use), its sixteen
    tiles (tile 1, the start, pays nothing), its lap goals in two wear sets, and the advertisement
    row the board's top-up offer names."""
    merge_rows("reward_table.json", [
        reward(6201, coin=100), reward(6202, heart=2), reward(6203, coin=200),
        reward(6204, item_id=BINGO_TICKET, item_cnt=1), reward(6205, sapphire=5),
        reward(6206, coin=500),
        reward(6221, wear_id=601), reward(6222, wear_id=611), reward(6223, wear_id=621),
        reward(6224, wear_id=631)])
    merge_rows("event_marble_season.json", [{
        "season": DICE_SEASON, "cost": 10, "inapp_cost": 10, "recharge_time": 600, "max_cnt": 5,
        "start_date": "2024-01-01 00:00:00", "end_date": "2099-12-31 23:59:59", "reward_id": 6206}],
        key="season")
    cycle = [6201, 6202, 6203, 6204, 6205]
    merge_rows("event_marble_slot_reward.json", [
        {"id": DICE_SEASON * 100 + slot, "season_id": DICE_SEASON, "slot_id": slot,
         "slot_reward_id": 0 if slot == 1 else cycle[(slot - 2) % len(cycle)]}
        for slot in range(1, 17)])
    merge_rows("event_marble_complete_reward.json", [
        {"id": DICE_SEASON * 100 + step, "season_id": DICE_SEASON, "step": step,
         "complete_cnt": laps, "reward_id": 6220 + step, "group_id": 1 if step <= 2 else 2}
        for step, laps in ((1, 1), (2, 3), (3, 6), (4, 10))])
    merge_rows("advertisement_reward.json", [
        {"id": DICE_AD, "ad_type": 6, "limit_cnt": 5, "reward_id": 0}])
    merge_rows("sidemenu.json", [{"id": 4, "menutype": 12, "menutype_id": 0,
                                  "icon_image": "icon_dice", "menu_language_id": "side_dice"}],
               folder=CLIENT)


def pictures():
    c = Canvas(64, 64)
    c.rect(6, 14, 58, 50, rgb("ff8fb1"))
    for row in range(3):
        for col in range(3):
            x, y = 14 + col * 13, 19 + row * 9
            c.rect(x, y, x + 9, y + 6, rgb("ffffff"))
    c.ellipse(33, 28, 4, 4, rgb("f2c94c"))
    c.save("Icon_Other/item_%d" % BINGO_TICKET)


def tables():
    merge_rows("item_table.json", [{"id": BINGO_TICKET, "return_coin": 0, "type": 1}])
    merge_rows("item_uidata.json",
               [{"id": BINGO_TICKET, "large_image": "item_%d" % BINGO_TICKET,
                 "middle_image": "item_%d" % BINGO_TICKET, "icon_image": "item_%d" % BINGO_TICKET,
                 "type_text": "item_type_material"}], folder=CLIENT)
    merge_rows("reward_table.json", [
        reward(6101, coin=100), reward(6102, heart=3), reward(6103, sapphire=10),
        reward(6104, wear_id=502), reward(6105, item_id=BINGO_TICKET, item_cnt=1),
        reward(6106, coin=300), reward(6107, sapphire=20),
        reward(6108, wear_id=701), reward(6109, wear_id=503), reward(6110, coin=5000)])
    merge_rows("bingo_detail.json", [{"id": 1, "bingo_axis_cnt": 5,
                                      "bingo_exchange_item_id": BINGO_TICKET,
                                      "bingo_exchange_item_cnt": 1}])
    # What a cell (type 0), a line (type 1) and the whole board (type 2) can pay, in hundredths
    # of a percent.
    merge_rows("bingo_reward.json", [
        {"id": 1, "bingo_type": 0, "reward_id": 6101, "reward_prob": 4000},
        {"id": 2, "bingo_type": 0, "reward_id": 6102, "reward_prob": 2500},
        {"id": 3, "bingo_type": 0, "reward_id": 6103, "reward_prob": 1500},
        {"id": 4, "bingo_type": 0, "reward_id": 6104, "reward_prob": 1050},
        {"id": 5, "bingo_type": 0, "reward_id": 6105, "reward_prob": 950},
        {"id": 11, "bingo_type": 1, "reward_id": 6106, "reward_prob": 7000},
        {"id": 12, "bingo_type": 1, "reward_id": 6107, "reward_prob": 3000},
        {"id": 21, "bingo_type": 2, "reward_id": 6108, "reward_prob": 0},
        {"id": 22, "bingo_type": 2, "reward_id": 6109, "reward_prob": 0},
        {"id": 23, "bingo_type": 2, "reward_id": 6110, "reward_prob": 0}])
    # The second row of three lines is listed after the first and never shown.
    merge_rows("bingo_line_reward.json", [
        {"id": 1, "bingo_line_cnt": 1, "reward_id": 6106, "prob_reward_id": 0, "prob_rate": 0},
        {"id": 2, "bingo_line_cnt": 3, "reward_id": 6107, "prob_reward_id": 0, "prob_rate": 0},
        {"id": 3, "bingo_line_cnt": 3, "reward_id": 6110, "prob_reward_id": 0, "prob_rate": 0},
        {"id": 4, "bingo_line_cnt": 12, "reward_id": 6110, "prob_reward_id": 0, "prob_rate": 0}])
    merge_rows("sidemenu.json", [{"id": 3, "menutype": 5, "menutype_id": 0,
                                  "icon_image": "icon_bingo", "menu_language_id": "side_bingo"}],
               folder=CLIENT)


DICE_TEXTS = {
    "side_dice": ("Dice run", "주사위 런", "ダイスラン", "骰子跑道", "骰子跑道"),
    "dice_event_title_1": ("Runway dice run", "런웨이 주사위 런", "ランウェイ・ダイスラン", "T台骰子跑道",
                           "伸展台骰子跑道"),
    "dice_runs_count_desc": ("Laps run", "완주 횟수", "周回数", "完成圈数", "完成圈數"),
    "txt_luckyshop_getwearlist": ("Wears to win", "받을 수 있는 의상", "獲得できる衣装", "可获得的服装",
                                  "可獲得的服裝"),
    "dice_event_countvalue": ("Dice", "주사위", "ダイス", "骰子", "骰子"),
    "dice_event_roll_count": ("Roll {0}", "{0}개 굴리기", "{0}個振る", "掷{0}个", "擲{0}個"),
    "dice_event_wear_set_name_1_1": ("Sunrise set", "해돋이 세트", "サンライズセット", "日出套装", "日出套裝"),
    "dice_event_wear_set_name_1_2": ("Moonlight set", "달빛 세트", "ムーンライトセット", "月光套装", "月光套裝"),
    "marble_1completion_reward_msg": ("{0} laps run: the wear is in your mailbox",
                                      "{0}회 완주! 의상이 우편함으로 왔어요", "{0}周達成！衣装はメールボックスへ",
                                      "完成{0}圈！服装已发送至邮箱", "完成{0}圈！服裝已寄至信箱"),
    "dice_event_result_title": ("{0} dice rolled", "주사위 {0}개 결과", "ダイス{0}個の結果", "掷出{0}个骰子",
                                "擲出{0}個骰子"),
    "dice_event_result_desc": ("Where each die took you", "주사위마다 도착한 칸", "ダイスごとの到着マス",
                               "每个骰子到达的格子", "每個骰子到達的格子"),
    "dice_event_result_runs_desc": ("Goal reached", "달성한 목표", "達成した目標", "达成的目标", "達成的目標"),
    "dice_event_result_complete_desc": ("Lap rewards", "완주 보상", "周回報酬", "跑圈奖励", "跑圈獎勵"),
    "dice_event_result_no_desc": ("No lap this time", "이번에는 완주하지 못했어요", "今回は周回なし", "这次没有跑完一圈",
                                  "這次沒有跑完一圈"),
    "dice_event_start_tile": ("Start", "출발", "スタート", "起点", "起點"),
    "dice_event_buy_wealth_2": ("Dice bought", "주사위를 샀어요", "ダイスを購入しました", "已购买骰子", "已購買骰子"),
    "local_push_message_4": ("Your dice are all back: roll on!", "주사위가 가득 찼어요!", "ダイスが満タンです！",
                             "骰子已满！", "骰子已滿！"),
    "mail_name_47": ("Dice run goal", "주사위 런 목표 보상", "ダイスラン目標報酬", "骰子跑道目标奖励", "骰子跑道目標獎勵"),
}

TEXTS = {
    "side_bingo": ("Bingo", "빙고", "ビンゴ", "宾果", "賓果"),
    "bingo_oneline": ("Style bingo", "스타일 빙고", "スタイルビンゴ", "时尚宾果", "時尚賓果"),
    "bingo_allreward": ("All-bingo reward", "올 빙고 보상", "オールビンゴ報酬", "全宾果奖励", "全賓果獎勵"),
    "bingo_pick1": ("Pick", "뽑기", "引く", "抽取", "抽取"),
    "common_reward_Info": ("Rewards", "보상 정보", "報酬情報", "奖励信息", "獎勵資訊"),
    "txt_bingo_complete": ("Reward taken", "보상 완료", "受取済み", "已领取", "已領取"),
    "txt_bingo_reset_msg": ("A new board starts with the next season.", "다음 시즌에 새 판이 시작돼요.",
                            "次のシーズンで新しいボードが始まります。", "下个赛季开始新棋盘。", "下個賽季開始新棋盤。"),
    "txt_item_error": ("Not enough tickets", "티켓이 부족해요", "チケットが足りません", "券不足", "券不足"),
    "mail_name_14": ("Bingo rewards", "빙고 보상", "ビンゴ報酬", "宾果奖励", "賓果獎勵"),
    "txt_bingo_random_msg": ("One of these at random, with its chance", "확률에 따라 하나를 받아요",
                             "確率で一つ獲得", "按概率获得其一", "依機率獲得其一"),
    "txt_bingo_line_count_reward": ("For the lines you complete", "완성한 라인 수 보상",
                                    "完成ライン数の報酬", "完成线数奖励", "完成線數獎勵"),
    "txt_bingo_line_reward": ("For each line", "라인마다 받는 보상", "ラインごとの報酬", "每条线的奖励",
                              "每條線的獎勵"),
    "txt_bingo_config_msg": ("Given once per count", "라인 수마다 한 번", "ライン数ごとに一回", "每个线数一次",
                             "每個線數一次"),
    "txt_bingo_all_reward_dec": ("Complete all 12 lines and choose one", "12줄을 모두 완성하고 하나를 골라요",
                                 "12ラインすべて完成で一つ選択", "完成全部12条线后选择一个", "完成全部12條線後選擇一個"),
    "bingo_ticket_text": ("Each pick uses one bingo ticket", "한 번에 빙고 티켓 1장", "1回にビンゴチケット1枚",
                          "每次使用1张宾果券", "每次使用1張賓果券"),
    "txt_bingo_open": ("Cells", "칸", "マス", "格子", "格子"),
    "txt_bingo_line_complete": ("Lines", "라인", "ライン", "线", "線"),
    "txt_bingo_all_reward_msg": ("Choose your all-bingo reward", "올 빙고 보상을 골라요", "オールビンゴ報酬を選んでください",
                                 "选择全宾果奖励", "選擇全賓果獎勵"),
    "item_name_%d" % BINGO_TICKET: ("Bingo ticket", "빙고 티켓", "ビンゴチケット", "宾果券", "賓果券"),
}

WRITTEN = [os.path.join(STATIC, name) for name in (
    "item_table.json", "reward_table.json", "bingo_detail.json", "bingo_reward.json",
    "bingo_line_reward.json", "event_marble_season.json", "event_marble_slot_reward.json",
    "event_marble_complete_reward.json", "advertisement_reward.json")] + [os.path.join(CLIENT, name) for name in (
        "item_uidata.json", "sidemenu.json")]


def trim(paths):
    for path in paths:
        with open(path, encoding="utf-8") as source:
            text = source.read().rstrip("\n")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    pictures()
    tables()
    dice_tables()
    missions_content.add_texts(TEXTS)
    missions_content.add_texts(DICE_TEXTS)
    trim(WRITTEN)
