#!/usr/bin/env python3
"""Generates the missions' sample pictures, table rows and texts.

Pictures are flat shapes (a PNG of a few KB) under content/: the attendance reward icons and the
periodic-mission group icons (Icon_Other/), the reward icons the mission cells name, and the
attendance banner (Image/Etc/). The tables get the attendance setting, the daily goals and the
welcome missions with their point steps; the language table the missions' texts. Rows and texts
already present are kept as they are, but for the texts REWORDED names.

Run from anywhere: python3 tools/missions_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
STATIC = os.path.join(ROOT, "Tables", "static", "static_data")
CLIENT = os.path.join(ROOT, "Tables", "client", "client_data")
LANGUAGE = os.path.join(ROOT, "Tables", "language", "language_data", "language_data.json")


def coin(name, fill, ring):
    c = Canvas(64, 64)
    c.ellipse(32, 32, 30, 30, rgb(ring))
    c.ellipse(32, 32, 22, 22, rgb(fill))
    c.save(name)


def gem(name, fill):
    c = Canvas(64, 64)
    for y in range(8, 58):
        half = (y - 8) if y < 26 else (58 - y) * 18 // 32
        c.rect(32 - half, y, 32 + half, y + 1, rgb(fill))
    c.save(name)


def heart(name, fill):
    c = Canvas(64, 64)
    c.ellipse(21, 24, 14, 14, rgb(fill))
    c.ellipse(43, 24, 14, 14, rgb(fill))
    for y in range(24, 58):
        half = (58 - y) * 30 // 34
        c.rect(32 - half, y, 32 + half, y + 1, rgb(fill))
    c.save(name)


def badge(name, fill, mark):
    c = Canvas(64, 64)
    c.rect(6, 6, 58, 58, rgb(fill))
    c.rect(18, 18, 46, 46, rgb(mark))
    c.save(name)


def banner(name, width, height):
    c = Canvas(width, height)
    c.rect(0, 0, width, height, rgb("f7c6d6"))
    for x in range(0, width, 40):
        c.rect(x, 0, x + 20, 10, rgb("e8789c"))
        c.rect(x + 20, height - 10, x + 40, height, rgb("e8789c"))
    c.save(name)


def pictures():
    coin("Icon_Other/attd_coi", "ffd35a", "e0a423")
    gem("Icon_Other/attd_sap", "5aa9ff")
    heart("Icon_Other/attd_hea", "ff6b8a")
    coin("Icon_Other/common_hud_coin_icon", "ffd35a", "e0a423")
    gem("Icon_Other/common_hud_sapphire_icon", "5aa9ff")
    heart("Icon_Other/common_hud_heart_icon", "ff6b8a")
    badge("Icon_Other/dailymission_daily_icon", "ff9fb8", "ffffff")
    badge("Icon_Other/dailymission_weekly_icon", "9fc8ff", "ffffff")
    badge("Icon_Other/dailymission_monthly_icon", "b9a6ff", "ffffff")
    banner("Image/Etc/attendance_title", 640, 120)
    banner("Image/Etc/attendance_title_big", 640, 120)


def merge_rows(name, rows, key="id", folder=STATIC):
    path = os.path.join(folder, name)
    with open(path, encoding="utf-8") as source:
        table = json.load(source)
    held = {row[key] for row in table}
    table.extend(row for row in rows if row[key] not in held)
    with open(path, "w", encoding="utf-8") as out:
        # As the table files stand: no line break after the closing bracket.
        json.dump(table, out, ensure_ascii=False, indent=1)


def reward(id_, **goods):
    row = {"id": id_, "sapphire": 0, "coin": 0, "princess_coin": 0, "upcycle_coin": 0, "exp": 0,
           "wear_id": 0, "wear_ticket": 0, "star3_wear_ticket": 0, "item_id": 0, "item_cnt": 0,
           "item_ticket": 0, "prop_id": 0, "prop_cnt": 0, "heart": 0, "honor_coin": 0,
           "skill_card_id": 0, "set_reward_id": 0}
    row.update(goods)
    return row


def tables():
    merge_rows("reward_table.json", [reward(3, coin=300), reward(4, sapphire=20), reward(5, heart=5),
                                     reward(6, wear_id=501), reward(7, wear_id=502),
                                     reward(8, wear_id=503), reward(9, wear_id=701),
                                     reward(10, coin=50)])
    merge_rows("attendance_setting.json", [
        {"id": 1, "limit_cnt": 3, "supplement_sapphire_cost": 30, "title_img": "attendance_title"}])
    # Type 3 counts the stages cleared: the one-stage mission is the day's first contest won. Its
    # 50 coins are what the stand-in pays for a periodic mission.
    merge_rows("daily_mission.json", [
        {"id": 3, "clear_cnt": 1, "reward_id": 3, "type": 1, "group": 1, "clear_point": 20},
        {"id": 4, "clear_cnt": 1, "reward_id": 10, "type": 3, "group": 1, "clear_point": 20}])
    merge_rows("daily_mission_goal.json", [
        {"id": 1, "step": 1, "require_point": 20, "reward_id": 4, "group": 1},
        {"id": 2, "step": 2, "require_point": 40, "reward_id": 3, "group": 1},
        {"id": 3, "step": 3, "require_point": 60, "reward_id": 5, "group": 1},
        {"id": 4, "step": 4, "require_point": 80, "reward_id": 3, "group": 1},
        {"id": 5, "step": 5, "require_point": 100, "reward_id": 4, "group": 1}])
    merge_rows("welcome_mission_data.json", [
        {"id": 1, "day_group": 1, "mission_type": 1, "comp_value": 0, "goal_cnt": 1,
         "gain_point": 10, "reward_id": 3},
        {"id": 2, "day_group": 1, "mission_type": 5, "comp_value": 0, "goal_cnt": 1,
         "gain_point": 10, "reward_id": 5},
        {"id": 3, "day_group": 2, "mission_type": 2, "comp_value": 0, "goal_cnt": 3,
         "gain_point": 10, "reward_id": 4}])
    merge_rows("sidemenu.json", [
        {"id": 1, "menutype": 2, "menutype_id": 0, "icon_image": "icon_dailymission",
         "menu_language_id": "side_daily_mission"},
        {"id": 2, "menutype": 9, "menutype_id": 0, "icon_image": "icon_attendance",
         "menu_language_id": "side_attendance"}], folder=CLIENT)
    merge_rows("welcome_mission_step_reward.json", [
        {"id": i, "step": i, "required_point": 10 * i, "reward_id": 6 + (i - 1) % 4}
        for i in range(1, 8)])


TEXTS = {
    "achivement_category_1": ("Growth", "성장", "成長", "成长", "成長"),
    "achivement_category_2": ("Collection", "수집", "コレクション", "收集", "收集"),
    "achivement_category_3": ("Journey", "여정", "旅", "旅程", "旅程"),
    "achivement_category_4": ("Crafting", "제작", "制作", "制作", "製作"),
    "achivement_category_5": ("Wealth", "재화", "財産", "财富", "財富"),
    "achivement_category_6": ("Life", "생활", "ライフ", "生活", "生活"),
    "side_daily_mission": ("Missions", "미션", "ミッション", "任务", "任務"),
    "side_attendance": ("Attendance", "출석", "出席", "签到", "簽到"),
    "content_name_daymission": ("Daily missions", "일일 미션", "デイリーミッション", "每日任务", "每日任務"),
    "mission_category_daily": ("Daily", "일일", "デイリー", "每日", "每日"),
    "mission_category_weekly": ("Weekly", "주간", "ウィークリー", "每周", "每週"),
    "mission_category_monthly": ("Monthly", "월간", "マンスリー", "每月", "每月"),
    "common_receive_all": ("Claim all", "모두 받기", "一括受取", "全部领取", "全部領取"),
    "reward_receive": ("Claim", "받기", "受取", "领取", "領取"),
    "reward_complete": ("Claimed", "완료", "受取済", "已领取", "已領取"),
    "common_proceeding": ("In progress", "진행 중", "進行中", "进行中", "進行中"),
    "mission_type_1": ("Visit the lobby {0} time(s)", "로비 {0}회 방문", "ロビーを{0}回訪れる",
                       "访问大厅{0}次", "訪問大廳{0}次"),
    "mission_type_3": ("Clear {0} stage(s)", "스테이지 {0}회 클리어", "ステージを{0}回クリア",
                       "通关关卡{0}次", "通關關卡{0}次"),
    "mission_type_12": ("Open a brand page {0} time(s)", "브랜드 페이지 {0}회 열기",
                        "ブランドページを{0}回開く", "打开品牌页面{0}次", "打開品牌頁面{0}次"),
    "txt_reward_complete": ("Reward received", "보상을 받았습니다", "報酬を受け取りました",
                            "已领取奖励", "已領取獎勵"),
    "common_next_mission": ("Next", "다음", "次", "下一个", "下一個"),
    "content_name_mission": ("Achievements", "업적", "実績", "成就", "成就"),
    "txt_complete": ("Complete", "완료", "達成", "完成", "完成"),
    "tower_title": ("Tower", "탑", "タワー", "塔", "塔"),
    "tower_reward": ("Claim", "받기", "受取", "领取", "領取"),
    "name_weekly_mission": ("Weekly mission", "주간 미션", "ウィークリーミッション", "每周任务", "每週任務"),
    "name_monthly_mission": ("Monthly mission", "월간 미션", "マンスリーミッション", "每月任务", "每月任務"),
    "txt_nth_attendance_reward": ("Attendance rewards", "출석 보상", "出席報酬", "签到奖励", "簽到獎勵"),
    "attendance_supplement": ("Make up a day", "보충 출석", "補充出席", "补签", "補簽"),
    "txt_attendance_promotion_ment": ("Come every day for more rewards!", "매일 출석하고 보상을 받으세요!",
                                      "毎日出席して報酬をもらおう!", "每天签到领取更多奖励!",
                                      "每天簽到領取更多獎勵!"),
    "txt_attendance_title_1": ("Spring attendance", "봄 출석부", "春の出席", "春季签到", "春季簽到"),
    "txt_format_attanedance_remain_time": ("{0}d {1}h {2}m left", "{0}일 {1}시간 {2}분 남음",
                                           "残り{0}日{1}時間{2}分", "剩余{0}天{1}小时{2}分",
                                           "剩餘{0}天{1}小時{2}分"),
    "toast_attendance": ("Today's attendance is stamped", "오늘 출석 완료", "本日の出席完了",
                         "今日签到完成", "今日簽到完成"),
    "welcome_mission_title": ("Welcome missions", "웰컴 미션", "ウェルカムミッション", "欢迎任务", "歡迎任務"),
    "welcome_mission_notice_1": ("Clear missions to collect points.", "미션을 완료해 포인트를 모으세요.",
                                 "ミッションでポイントを集めよう。", "完成任务收集积分。", "完成任務收集積分。"),
    "welcome_mission_notice_2": ("Points dress you in a whole set.", "포인트로 세트를 모두 모으세요.",
                                 "ポイントでセットを揃えよう。", "用积分集齐整套。", "用積分集齊整套。"),
    "welcome_mission_unlock": ("Opens on its day", "해당 날짜에 열립니다", "その日に開放", "当天开放", "當天開放"),
    "welcome_mission_shortcut": ("Go", "이동", "移動", "前往", "前往"),
    "welcome_mission_no_shortcut": ("Play on to clear it", "플레이하며 달성하세요", "プレイして達成しよう",
                                    "继续游戏即可完成", "繼續遊戲即可完成"),
    "welcome_mission_1": ("Sign in on the first day", "첫날 접속하기", "初日にログイン", "首日登录", "首日登入"),
    "welcome_mission_2": ("Draw once in the lucky shop", "럭키샵 1회 뽑기", "ラッキーショップで1回引く",
                          "幸运商店抽一次", "幸運商店抽一次"),
    "welcome_mission_3": ("Make three friends", "친구 3명 사귀기", "フレンドを3人作る", "结交3位好友", "結交3位好友"),
}


# Keys the language table held before these missions, whose texts are rewritten as above: the
# stage-clear mission now counts one stage too.
REWORDED = {"mission_type_3"}


def add_texts(entries, reworded=frozenset()):
    """Adds to the language table each key of `entries` (key: EN, KR, JP, SC, TC) it lacks, and
    rewrites the texts of the keys of `reworded` it holds."""
    with open(LANGUAGE, encoding="utf-8") as source:
        table = json.load(source)
    held = {row["key"] for row in table}
    for row in table:
        if row["key"] in reworded and row["key"] in entries:
            row.update(zip(("EN", "KR", "JP", "SC", "TC"), entries[row["key"]]))
    for key, (en, kr, jp, sc, tc) in entries.items():
        if key not in held:
            table.append({"key": key, "EN": en, "KR": kr, "JP": jp, "SC": sc, "TC": tc})
    with open(LANGUAGE, "w", encoding="utf-8") as out:
        # As the table files stand: no line break after the closing bracket.
        json.dump(table, out, ensure_ascii=False, indent=1)


def texts():
    add_texts(TEXTS, REWORDED)


if __name__ == "__main__":
    pictures()
    tables()
    texts()
