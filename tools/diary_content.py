#!/usr/bin/env python3
"""Generates the diary's sample table rows, texts and the sample players' pages.

The favourite-reward table gets a daily like-giving row and a likes-received row for each page
kind, each paying a reward row of its own; the language table the diary hub's texts; the sample
players Rosa and Juno a few question-and-answer pages and a style page each in the stand-in's
accounts. Rows, texts and pages already present are kept.

Run from anywhere: python3 tools/diary_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from missions_content import ROOT, STATIC, add_texts  # noqa: E402

ACCOUNTS = os.path.join(ROOT, "Server", "accounts.json")

REWARD_FIELDS = ["sapphire", "coin", "princess_coin", "upcycle_coin", "exp", "wear_id",
                 "wear_ticket", "star3_wear_ticket", "item_id", "item_cnt", "item_ticket",
                 "prop_id", "prop_cnt", "heart", "honor_coin", "skill_card_id", "set_reward_id"]

# id: what the row pays.
REWARDS = {
    9401: {"honor_coin": 1500},
    9402: {"honor_coin": 800},
    9403: {"coin": 100},
    9404: {"sapphire": 50},
}

# id, condition_type, take_type, condition_cnt, reward_id
FAVORITE_REWARDS = [
    (1, 0, 0, 3, 9401),
    (2, 0, 1, 3, 9402),
    (3, 1, 0, 1, 9403),
    (4, 1, 1, 1, 9404),
]

TEXTS = {
    "txt_diary_like_get": ("Likes received", "받은 좋아요", "もらったいいね", "获得的赞", "獲得的讚"),
    "txt_diary_like_send": ("Likes given today", "오늘 보낸 좋아요", "今日のいいね", "今日点赞", "今日點讚"),
    "txt_diary_hot": ("Popular", "인기", "人気", "热门", "熱門"),
    "brand_follow": ("Follow", "팔로우", "フォロー", "关注", "關注"),
    "brand_unfollow": ("Unfollow", "언팔로우", "フォロー解除", "取消关注", "取消關注"),
    "txt_diary_my": ("My diary", "내 다이어리", "マイダイアリー", "我的日记", "我的日記"),
    "txt_diary_like_toprank": ("Like ranking", "좋아요 랭킹", "いいねランキング", "点赞排行", "點讚排行"),
    "txt_diary_follower": ("Followers", "팔로워", "フォロワー", "粉丝", "粉絲"),
    "txt_diary_following": ("Following", "팔로잉", "フォロー中", "关注中", "關注中"),
    "workshop_craft_time": ("Next page in", "다음 페이지까지", "次のページまで", "距下一页", "距下一頁"),
    "diary_count_desc": ("Pages", "페이지", "ページ", "页数", "頁數"),
    "txt_friend_nick_searchpopup": ("Type a nickname.", "닉네임을 입력하세요.", "ニックネームを入力してください。",
                                    "请输入昵称。", "請輸入暱稱。"),
    "diary_cooltime_error": ("Wait a little before the next page.", "잠시 후 다음 페이지를 만들 수 있어요.",
                             "次のページは少し待ってから。", "请稍后再创建。", "請稍後再建立。"),
    "diary_count_limit_warning": ("You have 50 pages or more. Make another one?",
                                  "페이지가 50개 이상이에요. 더 만들까요?", "ページが50以上あります。作りますか?",
                                  "已有50页以上,继续创建吗?", "已有50頁以上,繼續建立嗎?"),
    "common_received_daily_reward": ("Today's reward was already received.", "오늘의 보상을 이미 받았어요.",
                                     "今日の報酬は受け取り済みです。", "今日奖励已领取。", "今日獎勵已領取。"),
    "diary_favorite_reward_msg": ("Give likes today to earn {0} honor coins.",
                                  "오늘 좋아요를 보내면 명예 코인 {0}개를 받아요.",
                                  "今日いいねすると名誉コイン{0}枚。", "今日点赞可得{0}荣誉币。",
                                  "今日點讚可得{0}榮譽幣。"),
    "txt_diary_following_list": ("Following", "팔로잉 목록", "フォロー一覧", "关注列表", "關注列表"),
    "txt_diary_follower_list": ("Followers", "팔로워 목록", "フォロワー一覧", "粉丝列表", "粉絲列表"),
    "diary_reward_comment": ("Rewards for the likes your pages receive.", "받은 좋아요 보상",
                             "もらったいいねの報酬", "获赞奖励", "獲讚獎勵"),
    "diary_question_1": ("What did you do today?", "오늘 무엇을 했나요?", "今日は何をした?", "今天做了什么?",
                         "今天做了什麼?"),
    "diary_answer_1_1": ("A walk", "산책", "散歩", "散步", "散步"),
    "diary_answer_1_2": ("A party", "파티", "パーティー", "派对", "派對"),
    "diary_style_1": ("Today's look", "오늘의 코디", "今日のコーデ", "今日穿搭", "今日穿搭"),
    "diary_layout_1": ("A day in a look", "하루의 코디", "一日のコーデ", "一日穿搭", "一日穿搭"),
}

ROSA = "2024030100005"
JUNO = "2024030100006"


def look(owner, hair, top, bottom, shoes=0):
    entry = {"user_id": owner, "hair": hair, "top": top, "bottom": bottom}
    if shoes:
        entry["shoes"] = shoes
    return entry


def qna_page(page_id, owner, answer, likes, created, wears):
    return {"id": page_id, "page_type": 0, "page_frame_id": 1, "tag_1": 0, "tag_2": 0, "bg": 0,
            "card": 0, "frame": 0, "set_style_list": [look(owner, *wears)],
            "answer_list": [answer], "style_object_list": [], "topic_id": "0", "ref_page": 0,
            "created_date": created, "like_cnt": likes}


def style_page(page_id, owner, likes, created, wears):
    character = {"page_id": "0", "type": "0", "deco_id": "1", "pos_x": "360000",
                 "pos_y": "640000", "scale": "1000", "order": "1", "spin": "0", "theme": "0"}
    return {"id": page_id, "page_type": 1, "page_frame_id": 0, "tag_1": 0, "tag_2": 0, "bg": 0,
            "card": 0, "frame": 0, "set_style_list": [look(owner, *wears), look(owner, *wears)],
            "answer_list": [], "style_object_list": [character], "topic_id": "0", "ref_page": 0,
            "created_date": created, "like_cnt": likes}


PAGES = {
    ROSA: [qna_page(9001, ROSA, "A walk in the park with a friend", 12, "2026-05-08 10:00:00",
                    (503, 501, 702, 703)),
           qna_page(9003, ROSA, "Tea and a new dress", 7, "2026-05-09 15:30:00",
                    (503, 504, 702, 703)),
           style_page(9005, ROSA, 3, "2026-05-09 16:00:00", (503, 501, 702, 703))],
    JUNO: [qna_page(9002, JUNO, "A party on the roof", 40, "2026-05-08 20:00:00",
                    (503, 502, 702, 0)),
           style_page(9004, JUNO, 5, "2026-05-09 11:00:00", (503, 502, 702, 0))],
}


def tables():
    path = os.path.join(STATIC, "reward_table.json")
    with open(path, encoding="utf-8") as source:
        rows = json.load(source)
    held = {row["id"] for row in rows}
    for reward_id, pays in REWARDS.items():
        if reward_id not in held:
            row = {"id": reward_id}
            row.update({field: pays.get(field, 0) for field in REWARD_FIELDS})
            rows.append(row)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)
    path = os.path.join(STATIC, "favorite_reward.json")
    with open(path, encoding="utf-8") as source:
        rows = json.load(source)
    held = {row["id"] for row in rows}
    for fid, condition, take, count, reward in FAVORITE_REWARDS:
        if fid not in held:
            rows.append({"condition_type": condition, "id": fid, "take_type": take,
                         "condition_cnt": count, "reward_id": reward})
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)


def pages():
    """Puts each sample player's pages at the head of the player's account, one page a line, so
    the hand-laid accounts file keeps its layout."""
    with open(ACCOUNTS, encoding="utf-8") as source:
        text = source.read()
    for owner, owned in PAGES.items():
        marker = '"user_id": "%s", "nickname"' % owner
        at = text.find(marker)
        if at < 0 or '"diary_pages"' in text[text.rfind("\n  {", 0, at):at]:
            continue
        head = text.rfind("\n  {", 0, at) + len("\n  {")
        lines = ",\n".join("      " + json.dumps(page, ensure_ascii=False) for page in owned)
        text = text[:head] + '\n    "diary_pages": [\n' + lines + "\n    ]," + text[head:]
    with open(ACCOUNTS, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    tables()
    pages()
    add_texts(TEXTS)
