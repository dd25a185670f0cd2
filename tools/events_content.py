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
    "bingo_line_reward.json")] + [os.path.join(CLIENT, name) for name in (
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
    missions_content.add_texts(TEXTS)
    trim(WRITTEN)
