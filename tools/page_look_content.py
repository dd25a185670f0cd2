#!/usr/bin/env python3
"""Fills what the pages' own looks named and the sample content lacked:

- the wardrobe's first categories beyond hair, clothes, shoes and makeup (outerwear, socks,
  accessories, bags, decorations, backgrounds, items), each a row of the type table with its own
  icon (drawn by ui_atlas_content.py) and name, so the dress room's and the closet's category
  strips show what each tab holds rather than one fallback spool for all;
- the profile popup's captions (its info tab, the club and no-club lines, the VIP line, the room
  visit, the ambassador page and the edit tabs);
- the page names the top bar's back and up buttons read ("contentname_" and the page's name, or
  the design page's state), for every page a player can go back to.

Run from anywhere: python3 tools/page_look_content.py   (then python3 tools/ui_atlas_content.py)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from missions_content import CLIENT, add_texts  # noqa: E402

# First category: icon, then its name in EN, KR, JP, SC, TC.
TYPES = {
    4: ("icon_dressroom_outer", ("Outerwear", "아우터", "アウター", "外套", "外套")),
    5: ("icon_dressroom_socks", ("Socks", "양말", "ソックス", "袜子", "襪子")),
    6: ("icon_dressroom_accessory", ("Accessories", "액세서리", "アクセサリー", "配饰", "配飾")),
    7: ("icon_dressroom_bag", ("Bags", "가방", "バッグ", "包包", "包包")),
    9: ("icon_dressroom_deco", ("Decorations", "장식", "デコ", "装饰", "裝飾")),
    10: ("icon_dressroom_ground", ("Backgrounds", "배경", "背景", "背景", "背景")),
    11: ("icon_dressroom_item", ("Items", "아이템", "アイテム", "道具", "道具")),
}

PAGES = {
    "contentname_UIMainLobby": ("Lobby", "로비", "ロビー", "大厅", "大廳"),
    "contentname_UICloset": ("Closet", "옷장", "クローゼット", "衣橱", "衣櫥"),
    "contentname_UIClosetItemDetail": ("Wear", "의상", "衣装", "服装", "服裝"),
    "contentname_UIShop": ("Shop", "상점", "ショップ", "商店", "商店"),
    "contentname_UIFashionAcademyReady": ("Academy", "아카데미", "アカデミー", "学院", "學院"),
    "contentname_UIContest": ("Contest", "콘테스트", "コンテスト", "比赛", "比賽"),
    "contentname_UIStory": ("Story", "스토리", "ストーリー", "剧情", "劇情"),
    "contentname_UICollectionBrandSelect": ("Collection", "컬렉션", "コレクション", "收藏", "收藏"),
    "contentname_UICollectionSetDetail": ("Set", "세트", "セット", "套装", "套裝"),
    "contentname_UIGachaShop": ("Lucky shop", "럭키샵", "ラッキーショップ", "幸运商店", "幸運商店"),
    "contentname_UIGirlTempleTower": ("Tower", "타워", "タワー", "高塔", "高塔"),
    "contentname_UIEventJourney": ("Event journey", "이벤트 여정", "イベント旅", "活动旅程", "活動旅程"),
    "contentname_UIEventJourneyStory": ("Event story", "이벤트 스토리", "イベントストーリー", "活动剧情",
                                        "活動劇情"),
    "contentname_UIEventBingo": ("Bingo", "빙고", "ビンゴ", "宾果", "賓果"),
    "contentname_UIExchangeShop": ("Exchange", "교환소", "交換所", "兑换所", "兌換所"),
    "contentname_UIJourney": ("Journey", "여정", "旅", "旅程", "旅程"),
    "contentname_UICountrySelect": ("Countries", "국가", "国", "国家", "國家"),
    "contentname_UIDiaryMain": ("Diary", "다이어리", "ダイアリー", "日记", "日記"),
    "contentname_UIDiaryQnA": ("Questions", "질문", "質問", "问答", "問答"),
    "contentname_UIDiaryDetail": ("Diary page", "다이어리 페이지", "ダイアリーページ", "日记页", "日記頁"),
    "contentname_UIDiaryPageEdit": ("Page editor", "페이지 편집", "ページ編集", "编辑页面", "編輯頁面"),
    "contentname_UITurorial": ("Tutorial", "튜토리얼", "チュートリアル", "教程", "教學"),
    "contentname_UIFriend": ("Friends", "친구", "フレンド", "好友", "好友"),
    "contentname_UIVip": ("VIP", "VIP", "VIP", "VIP", "VIP"),
    "contentname_UISeasonResultTopRank": ("Top ranks", "최상위 랭킹", "トップランキング", "顶级排名",
                                          "頂級排名"),
    "contentname_UISkillCard": ("Skill cards", "스킬 카드", "スキルカード", "技能卡", "技能卡"),
    "contentname_UIAchievement": ("Achievements", "업적", "実績", "成就", "成就"),
    "contentname_UISeasonPass": ("Season pass", "시즌 패스", "シーズンパス", "季票", "季票"),
    "contentname_UIClubList": ("Clubs", "클럽", "クラブ", "俱乐部", "俱樂部"),
    "contentname_UIClubMain": ("Club", "클럽", "クラブ", "俱乐部", "俱樂部"),
    "contentname_UIClubSetting": ("Club settings", "클럽 설정", "クラブ設定", "俱乐部设置", "俱樂部設定"),
    "contentname_UIClubPet": ("Club pet", "클럽 펫", "クラブペット", "俱乐部宠物", "俱樂部寵物"),
    "contentname_UIClubBoard": ("Club board", "클럽 게시판", "クラブ掲示板", "俱乐部公告", "俱樂部公告"),
    "contentname_UIClubMember": ("Members", "멤버", "メンバー", "成员", "成員"),
    "contentname_UIEventQuizMain": ("Quiz", "퀴즈", "クイズ", "问答", "問答"),
    "contentname_UIEventQuizQnA": ("Quiz", "퀴즈", "クイズ", "问答", "問答"),
    "contentname_UIEventDicegame": ("Dice", "주사위", "サイコロ", "骰子", "骰子"),
    "contentname_UIResourceDownload": ("Download", "다운로드", "ダウンロード", "下载", "下載"),
    "contentname_UISuperKDetail": ("Fashion week", "패션위크", "ファッションウィーク", "时装周", "時裝週"),
    "contentname_UIChat": ("Chat", "채팅", "チャット", "聊天", "聊天"),
    "contentname_UIBrandAmbassador": ("Ambassador", "앰배서더", "アンバサダー", "大使", "大使"),
    "contentname_UIBrandAmbassadorTopRank": ("Hall of fame", "명예의 전당", "殿堂", "名人堂", "名人堂"),
    "contentname_UIAmbassadorTopRankDetail": ("Top look", "최고의 룩", "トップルック", "最佳造型",
                                              "最佳造型"),
    "contentname_UIEventArenaStadium": ("Style arena", "스타일 아레나", "スタイルアリーナ", "风格竞技场",
                                        "風格競技場"),
    "contentname_UICreationTheaterMessenger": ("Messages", "메시지", "メッセージ", "消息", "訊息"),
    "contentname_UIMyspaceInterior": ("Room editor", "방 꾸미기", "部屋の編集", "房间编辑", "房間編輯"),
    "contentname_UIVendingShop": ("Vending", "자판기", "自販機", "自动售货机", "自動販賣機"),
    "contentname_UIBrandZoneTest": ("Brand zone", "브랜드 존", "ブランドゾーン", "品牌区", "品牌區"),
    "contentname_UIBrandZoneMain": ("Brand zone", "브랜드 존", "ブランドゾーン", "品牌区", "品牌區"),
    "contentname_UIBrandZoneHome": ("Brand home", "브랜드 홈", "ブランドホーム", "品牌主页", "品牌主頁"),
    "contentname_UIBrandZoneDesigner": ("Designer", "디자이너", "デザイナー", "设计师", "設計師"),
    "contentname_UIBrandZoneCollection": ("Brand collection", "브랜드 컬렉션", "ブランドコレクション",
                                          "品牌收藏", "品牌收藏"),
    "contentname_UIBrandZoneBrandExhibition": ("Exhibition", "전시회", "展示会", "展览", "展覽"),
    "contentname_UIBrandZoneShopEntry": ("Brand shop", "브랜드 상점", "ブランドショップ", "品牌商店",
                                         "品牌商店"),
    "contentname_UIBrandZoneCorvenaSelection": ("Selection", "셀렉션", "セレクション", "精选", "精選"),
    "contentname_UIBrandZoneStory": ("Brand story", "브랜드 스토리", "ブランドストーリー", "品牌故事",
                                     "品牌故事"),
    "contentname_UIBrandZoneStoryPlay": ("Brand story", "브랜드 스토리", "ブランドストーリー", "品牌故事",
                                         "品牌故事"),
    "contentname_DesignCraft": ("Design", "디자인", "デザイン", "设计", "設計"),
    "contentname_SoulRealization": ("Soul", "소울", "ソウル", "灵魂", "靈魂"),
}

PROFILE = {
    "profile_info": ("Profile", "프로필", "プロフィール", "资料", "資料"),
    "profile_club": ("Club", "클럽", "クラブ", "俱乐部", "俱樂部"),
    "profile_noclub": ("Not in a club yet", "가입한 클럽 없음", "クラブ未加入", "尚未加入俱乐部",
                       "尚未加入俱樂部"),
    "profile_vip_level_up": ("To the next VIP level", "다음 VIP 레벨까지", "次のVIPレベルまで",
                             "距下一VIP等级", "距下一VIP等級"),
    "txt_visitspace": ("Visit room", "방 방문", "部屋を訪問", "参观房间", "參觀房間"),
    "profile_brandambassador": ("Today's post", "오늘의 포스트", "今日の投稿", "今日动态", "今日動態"),
    "profile_badge": ("Badges", "배지", "バッジ", "徽章", "徽章"),
    "toast_profile_001": ("No post today", "오늘의 포스트가 없습니다", "今日の投稿はありません",
                          "今天没有动态", "今天沒有動態"),
    "profile_album": ("Frames", "프레임", "フレーム", "头像框", "頭像框"),
    "profile_entitle": ("Titles", "칭호", "称号", "称号", "稱號"),
    "profile_nametag": ("Name tags", "네임택", "ネームタグ", "名牌", "名牌"),
}

TYPE_TABLE = os.path.join(CLIENT, "dressroom_type_data.json")


def types():
    with open(TYPE_TABLE, encoding="utf-8") as source:
        rows = json.load(source)
    held = {row["id"] for row in rows}
    for type_id, (icon, _) in TYPES.items():
        if type_id in held:
            continue
        row = {"id": type_id}
        for n in range(1, 11):
            row["reversion_id_%02d" % n] = 0
        row["icon_image"] = icon
        row["language_id"] = "dressroom_type_%d" % type_id
        rows.append(row)
    rows.sort(key=lambda row: row["id"])
    with open(TYPE_TABLE, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)


def texts():
    entries = dict(PAGES)
    entries.update(PROFILE)
    for type_id, (_, names) in TYPES.items():
        entries["dressroom_type_%d" % type_id] = names
    add_texts(entries)


if __name__ == "__main__":
    types()
    texts()
