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


ROULETTE_SEASON = 1
ROULETTE_AD = 62


def roulette_tables():
    """The roulette's season with its eleven rewards (ids 101 to 111: they do not start one above a
    multiple of 11, so the wheel's slots must follow the rows' order rather than their ids), its accumulated reward after five spins, the
    advertisement row that counts the spins (five a day) and the side menu's roulette row."""
    merge_rows("reward_table.json", [
        reward(6301, coin=100), reward(6302, heart=2), reward(6303, coin=300),
        reward(6304, sapphire=5), reward(6305, item_id=BINGO_TICKET, item_cnt=1),
        reward(6306, coin=500), reward(6307, heart=5), reward(6308, sapphire=10),
        reward(6309, coin=1000), reward(6310, item_id=BINGO_TICKET, item_cnt=2),
        reward(6311, wear_id=503), reward(6320, coin=2000)])
    merge_rows("spinner_detail.json", [{"id": 1, "current_season_id": ROULETTE_SEASON}])
    chances = [1800, 1400, 1200, 800, 1000, 900, 900, 500, 400, 700, 400]
    merge_rows("spinner_reward.json", [
        {"id": 101 + i, "season_id": ROULETTE_SEASON, "reward_prob": chance, "reward_id": 6301 + i}
        for i, chance in enumerate(chances)])
    merge_rows("spinner_board.json", [{"id": ROULETTE_SEASON, "acc_required_cnt": 5,
                                       "acc_reward_id": 6320}])
    merge_rows("advertisement_reward.json", [
        {"id": ROULETTE_AD, "ad_type": 9, "limit_cnt": 5, "reward_id": 0}])
    merge_rows("sidemenu.json", [{"id": 5, "menutype": 13, "menutype_id": 0,
                                  "icon_image": "icon_roulette", "menu_language_id": "side_roulette"}],
               folder=CLIENT)


ROULETTE_TEXTS = {
    "side_roulette": ("Roulette", "룰렛", "ルーレット", "轮盘", "輪盤"),
    "spinner_title": ("Style roulette", "스타일 룰렛", "スタイルルーレット", "时尚轮盘", "時尚輪盤"),
    "spinner_detail1": ("Spins towards the bonus", "보너스까지 돌린 횟수", "ボーナスまでの回転数", "距奖励的旋转次数",
                        "距獎勵的旋轉次數"),
    "spinner_detail2": ("The first spin of the day is free", "오늘의 첫 회전은 무료예요", "本日最初の回転は無料",
                        "每天第一次旋转免费", "每天第一次旋轉免費"),
    "spinner_done": ("Taken", "받음", "受取済み", "已领取", "已領取"),
    "spinner_reward": ("Bonus", "보너스", "ボーナス", "奖励", "獎勵"),
    "spinner_reward_warning": ("Spin a few more times for the bonus", "보너스를 받으려면 더 돌려야 해요",
                               "ボーナスにはもう少し回してください", "再转几次即可领取奖励", "再轉幾次即可領取獎勵"),
}


QUIZ_SEASON = 1
QUIZ_AD = 63
QUIZ_SLOTS = ("hair", "top", "bottom", "one_piece", "outer", "socks_foot", "socks_leg", "shoes",
              "makeup", "hat", "hairpin", "earings", "necklace", "bracelet_left", "bracelet_right",
              "gloves", "belt", "props_left", "props_right", "leg_deco", "eye_deco", "face_deco",
              "scarf", "hand_deco", "shoulder", "foregroundobject", "backgroundobject", "skin")


def quiz_look(id_, nick, **wears):
    row = {"id": id_, "nick": nick, "breast_deco": 0}
    row.update({slot: wears.get(slot, 0) for slot in QUIZ_SLOTS})
    return row


def quiz_tables():
    """The quiz's season (in play over every year the tests and the road use: three plays, one
    back every ten minutes), a question of each of the four kinds, three goals (coins, then two
    wears of set 1), the looks its figures wear, the advertisement row its top-up offer names
    and the side menu's quiz row."""
    merge_rows("reward_table.json", [
        reward(6401, coin=300), reward(6402, wear_id=501), reward(6403, wear_id=502),
        reward(6411, coin=200), reward(6412, coin=50)])
    merge_rows("event_quiz_season.json", [{
        "season": QUIZ_SEASON, "cost": 10, "inapp_cost": 10, "answer_point": 100,
        "mistake_point": 30, "recharge_time": 600, "max_cnt": 3,
        "start_date": "2024-01-01 00:00:00", "end_date": "2099-12-31 23:59:59"}], key="season")
    merge_rows("event_quiz_question.json", [
        {"id": QUIZ_SEASON * 100 + n, "season_id": QUIZ_SEASON, "question_id": 500 + n,
         "result_answer": answer, "answer_reward_id": 6411, "mistake_reward_id": 6412}
        for n, answer in ((1, 1), (2, 2), (3, 3), (4, 3))])
    merge_rows("event_quiz_reward.json", [
        {"id": QUIZ_SEASON * 100 + step, "season_id": QUIZ_SEASON, "step": step,
         "goal_point": point, "reward_id": rid}
        for step, point, rid in ((1, 100, 6401), (2, 200, 6402), (3, 300, 6403))])
    merge_rows("event_quiz_question_client.json", [
        {"id": 501, "question_type": 1, "question_lang": "quiz_question_501", "question_ref": 0,
         "answer_1": "1", "answer_2": "2", "answer_3": "", "answer_4": ""},
        {"id": 502, "question_type": 2, "question_lang": "quiz_question_502", "question_ref": 3,
         "answer_1": "quiz_answer_502_1", "answer_2": "quiz_answer_502_2",
         "answer_3": "quiz_answer_502_3", "answer_4": "quiz_answer_502_4"},
        {"id": 503, "question_type": 3, "question_lang": "quiz_question_503", "question_ref": 602,
         "answer_1": "quiz_answer_503_1", "answer_2": "quiz_answer_503_2",
         "answer_3": "quiz_answer_503_3", "answer_4": "quiz_answer_503_4"},
        {"id": 504, "question_type": 4, "question_lang": "quiz_question_504", "question_ref": 611,
         "answer_1": "2", "answer_2": "3", "answer_3": "4", "answer_4": "5"}], folder=CLIENT)
    merge_rows("event_choice_wearset.json", [
        quiz_look(1, "quiz_nick_1", hair=503, top=601, bottom=702),
        quiz_look(2, "quiz_nick_2", top=611, bottom=702, shoes=703),
        quiz_look(3, "", top=621, bottom=702)], folder=CLIENT)
    merge_rows("advertisement_reward.json", [
        {"id": QUIZ_AD, "ad_type": 5, "limit_cnt": 5, "reward_id": 0}])
    merge_rows("sidemenu.json", [{"id": 6, "menutype": 11, "menutype_id": 0,
                                  "icon_image": "icon_quiz", "menu_language_id": "side_quiz"}],
               folder=CLIENT)


QUIZ_TEXTS = {
    "side_quiz": ("Style quiz", "스타일 퀴즈", "スタイルクイズ", "时尚问答", "時尚問答"),
    "quiz_title_1": ("Runway style quiz", "런웨이 스타일 퀴즈", "ランウェイ・スタイルクイズ", "T台时尚问答",
                     "伸展台時尚問答"),
    "quiz_start": ("Play", "도전", "挑戦", "挑战", "挑戰"),
    "score_desc": ("Points", "점수", "ポイント", "积分", "積分"),
    "quiz_reward_subtitle": ("Points", "점수", "ポイント", "积分", "積分"),
    "itemselect_select": ("This one", "선택", "選択", "选择", "選擇"),
    "quiz_question_501": ("Who wears the sunrise look?", "해돋이 룩을 입은 사람은?", "サンライズルックは誰？",
                          "谁穿着日出造型？", "誰穿著日出造型？"),
    "quiz_question_502": ("What is this look called?", "이 룩의 이름은?", "このルックの名前は？", "这套造型叫什么？",
                          "這套造型叫什麼？"),
    "quiz_question_503": ("Which season suits this top?", "이 상의에 어울리는 계절은?", "このトップスに合う季節は？",
                          "这件上衣适合哪个季节？", "這件上衣適合哪個季節？"),
    "quiz_question_504": ("How many stars is this top?", "이 상의의 등급은?", "このトップスの星の数は？",
                          "这件上衣几星？", "這件上衣幾星？"),
    "quiz_answer_502_1": ("Night out", "나이트 아웃", "ナイトアウト", "夜出", "夜出"),
    "quiz_answer_502_2": ("Weekend walk", "주말 산책", "週末のお散歩", "周末散步", "週末散步"),
    "quiz_answer_502_3": ("Office day", "오피스 데이", "オフィスデイ", "上班日", "上班日"),
    "quiz_answer_502_4": ("Ski trip", "스키 여행", "スキー旅行", "滑雪之旅", "滑雪之旅"),
    "quiz_answer_503_1": ("Winter", "겨울", "冬", "冬季", "冬季"),
    "quiz_answer_503_2": ("Autumn", "가을", "秋", "秋季", "秋季"),
    "quiz_answer_503_3": ("Spring", "봄", "春", "春季", "春季"),
    "quiz_answer_503_4": ("Any day", "언제나", "いつでも", "任何时候", "任何時候"),
    "quiz_nick_1": ("Sunny", "써니", "サニー", "阳阳", "陽陽"),
    "quiz_nick_2": ("Luna", "루나", "ルナ", "月月", "月月"),
    "local_push_message_5": ("Your quiz plays are all back!", "퀴즈 도전 횟수가 가득 찼어요!",
                             "クイズの挑戦回数が満タンです！", "问答次数已满！", "問答次數已滿！"),
    "mail_name_48": ("Style quiz goal", "스타일 퀴즈 목표 보상", "スタイルクイズ目標報酬", "时尚问答目标奖励",
                     "時尚問答目標獎勵"),
}


def luckyday_tables():
    """Today's lucky-day buffs over every year the tests and the road use: quicker dispatches and
    workshop work (no other content's numbers change with them), and the side menu's lucky-day
    row, which shows while today holds a buff."""
    merge_rows("lucky_day_detail.json", [
        {"id": 1, "start_date": "2024-01-01 00:00:00", "end_date": "2099-12-31 23:59:59",
         "buff_type": 3, "buff_rate": 0.8},
        {"id": 2, "start_date": "2024-01-01 00:00:00", "end_date": "2099-12-31 23:59:59",
         "buff_type": 4, "buff_rate": 0.9}])
    merge_rows("sidemenu.json", [{"id": 7, "menutype": 17, "menutype_id": 0,
                                  "icon_image": "icon_luckyday", "menu_language_id": "side_luckyday"}],
               folder=CLIENT)


RECHARGE_EVENT = 1


def recharge_tables():
    """The accumulated-purchase event: one season over every year the tests and the road use
    (its id is its event id, as the side menu opens it by the row's id), three steps of 1,000,
    2,000 and 3,000 sapphires bought (coins, the wear set 1, then sapphires with a wear of that
    set), and the side menu's row."""
    merge_rows("sapphire_recharge_event_season.json", [
        {"id": RECHARGE_EVENT, "event_id": RECHARGE_EVENT, "start_date": "2024-01-01 00:00:00",
         "end_date": "2099-12-31 23:59:59"}])
    merge_rows("sapphire_recharge_reward.json", [
        {"id": 101, "event_id": RECHARGE_EVENT, "reward_type": 0, "reward_id": 3, "exchange_cnt": 1000},
        {"id": 102, "event_id": RECHARGE_EVENT, "reward_type": 1, "reward_id": 1, "exchange_cnt": 2000},
        {"id": 103, "event_id": RECHARGE_EVENT, "reward_type": 0, "reward_id": 2, "exchange_cnt": 3000}])
    merge_rows("sidemenu.json", [{"id": 8, "menutype": 21, "menutype_id": 0,
                                  "icon_image": "icon_recharge", "menu_language_id": "side_recharge"}],
               folder=CLIENT)


RECHARGE_TEXTS = {
    "side_recharge": ("Sapphire rewards", "사파이어 누적 보상", "サファイア累計報酬", "蓝宝石累计奖励",
                      "藍寶石累計獎勵"),
    "sapphire_recharge_event_name_1": ("Sapphire collector", "사파이어 수집가", "サファイアコレクター",
                                       "蓝宝石收藏家", "藍寶石收藏家"),
    "acc_recharge_sapphire": ("Sapphires bought", "누적 구매 사파이어", "累計購入サファイア", "累计购买蓝宝石",
                              "累計購買藍寶石"),
    "acc_recharge_info": ("Every sapphire bought this season counts.",
                          "이번 시즌에 구매한 사파이어가 모두 누적됩니다.",
                          "今シーズン購入したサファイアがすべて累計されます。",
                          "本季购买的蓝宝石都会累计。", "本季購買的藍寶石都會累計。"),
    "detail_Information": ("Rewards", "보상 보기", "報酬を見る", "查看奖励", "查看獎勵"),
    "txt_can_reward": ("Sets to collect", "획득 가능한 세트", "獲得できるセット", "可获得的套装", "可獲得的套裝"),
    "txt_product_date_limit": ("Ends in", "남은 기간", "残り期間", "剩余时间", "剩餘時間"),
    "acc_recharge_event": ("Sapphire rewards", "사파이어 누적 보상", "サファイア累計報酬", "蓝宝石累计奖励",
                           "藍寶石累計獎勵"),
    "acc_recharge_notice": ("A step's reward is claimed once a season.", "단계별 보상은 시즌마다 한 번 받을 수 있습니다.",
                            "各段階の報酬はシーズンに一度受け取れます。", "每个阶段的奖励每季可领取一次。",
                            "每個階段的獎勵每季可領取一次。"),
    "recharge_event_slot_title": ("Step {0}", "{0}단계", "ステップ{0}", "第{0}阶段", "第{0}階段"),
    "recharge_event_slot_desc": ("Buy {0} sapphires", "사파이어 {0}개 구매", "サファイアを{0}個購入",
                                 "购买{0}个蓝宝石", "購買{0}個藍寶石"),
    "common_receive_do": ("Claim", "받기", "受け取る", "领取", "領取"),
    "common_receive_complete": ("Claimed", "받기 완료", "受け取り済み", "已领取", "已領取"),
}


LUCKYDAY_TEXTS = {
    "side_luckyday": ("Lucky day", "럭키 데이", "ラッキーデー", "幸运日", "幸運日"),
    "content_name_luckyday": ("Lucky day", "럭키 데이", "ラッキーデー", "幸运日", "幸運日"),
    "luckyday_desc_1": ("{0}% more coins", "코인 {0}% 추가", "コイン{0}%アップ", "金币增加{0}%", "金幣增加{0}%"),
    "luckyday_desc_2": ("{0}% more experience", "경험치 {0}% 추가", "経験値{0}%アップ", "经验增加{0}%", "經驗增加{0}%"),
    "luckyday_desc_3": ("Dispatches {0}% quicker", "파견 시간 {0}% 단축", "派遣時間{0}%短縮", "派遣时间缩短{0}%",
                        "派遣時間縮短{0}%"),
    "luckyday_desc_4": ("Workshop {0}% quicker", "공방 시간 {0}% 단축", "工房時間{0}%短縮", "工坊时间缩短{0}%",
                        "工坊時間縮短{0}%"),
    "luckyday_desc_5": ("Lucky draws {0}% off", "럭키 뽑기 {0}% 할인", "ラッキーガチャ{0}%オフ", "幸运抽奖{0}%折扣",
                        "幸運抽獎{0}%折扣"),
}


def lucky_color_tables():
    """The lucky colour's reward (one of two skill cards: 303 the player lacks at the start, 8
    twice as rare) and the collection bonus of each number of the day's wears owned."""
    merge_rows("reward_table.json", [reward(6501, skill_card_id=303), reward(6502, skill_card_id=8)])
    merge_rows("lucky_color_reward.json", [
        {"id": 1, "reward_id": 6501, "prob_rate": 6600},
        {"id": 2, "reward_id": 6502, "prob_rate": 3400}])
    merge_rows("lucky_color_reward_correction.json", [
        {"id": count + 1, "match_cnt": count, "bonus_rate": rate}
        for count, rate in enumerate((0, 300, 600, 1000, 1550, 2000, 2600, 3300, 4100, 5000, 6000))])


LUCKY_COLOR_TEXTS = {
    "contentname_UILuckyColor": ("Lucky colour", "럭키 컬러", "ラッキーカラー", "幸运色", "幸運色"),
    "content_name_divination": ("Lucky colour", "럭키 컬러", "ラッキーカラー", "幸运色", "幸運色"),
    "txt_luckycolor_msg": ("You own three or fewer of today's wears: take the reward anyway?",
                           "오늘의 의상을 3개 이하로 가지고 있어요. 그래도 보상을 받을까요?",
                           "今日の衣装の所持が3つ以下です。報酬を受け取りますか？", "今日服装拥有不足3件，仍要领取奖励吗？",
                           "今日服裝擁有不足3件，仍要領取獎勵嗎？"),
}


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
    "event_marble_complete_reward.json", "advertisement_reward.json", "spinner_detail.json",
    "spinner_reward.json", "spinner_board.json", "event_quiz_season.json",
    "event_quiz_question.json", "event_quiz_reward.json", "lucky_day_detail.json",
    "lucky_color_reward.json", "lucky_color_reward_correction.json")] + [os.path.join(CLIENT, name) for name in (
        "item_uidata.json", "sidemenu.json", "event_quiz_question_client.json",
        "event_choice_wearset.json")]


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
    roulette_tables()
    quiz_tables()
    luckyday_tables()
    recharge_tables()
    lucky_color_tables()
    missions_content.add_texts(TEXTS)
    missions_content.add_texts(DICE_TEXTS)
    missions_content.add_texts(ROULETTE_TEXTS)
    missions_content.add_texts(QUIZ_TEXTS)
    missions_content.add_texts(LUCKYDAY_TEXTS)
    missions_content.add_texts(RECHARGE_TEXTS)
    missions_content.add_texts(LUCKY_COLOR_TEXTS)
    trim(WRITTEN)
