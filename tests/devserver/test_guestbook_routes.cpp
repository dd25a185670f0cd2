// A room's guestbook on the stand-in seeded with the sample players: every article it answers
// carries its writer's decorations (frame, title, name tag) and nickname, the ones a write sent;
// a write whose profile lacks one, or holds one of another kind, is refused and stores nothing.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "seeded_api.h"

namespace {

namespace json = boost::json;

constexpr const char* kMina = "2024030100001";
constexpr const char* kRosa = "2024030100005";  // her room's guestbook holds one sample article

class GuestbookRoutes : public devtest::SeededApi {
protected:
    void SetUp() override {
        devtest::SeededApi::SetUp();
        token = api.OpenSession(kMina);
        ASSERT_FALSE(token.empty());
    }

    json::array Articles() {
        const json::object answer = Answer("GET", std::string("/v2/myspace/timeline/") + kRosa + "?session=" + token);
        EXPECT_EQ(answer.at("code").as_int64(), 0) << answer;
        return answer.at("msg").at("articlelist").as_array();
    }
    json::object Write(const json::object& profile) {
        return Answer("POST", "/v2/myspace/timeline",
                      json::serialize(json::object{{"dest_userid", kRosa},
                                                   {"profile", profile},
                                                   {"bodytext", "Lovely lamp!"},
                                                   {"post_ridx", 0},
                                                   {"session", token}}));
    }
    // The decorations of an article, in the record's order.
    static std::vector<json::value> Decorations(const json::value& article) {
        std::vector<json::value> shown;
        for (const char* key : {"using_album", "using_entitle_id", "using_name_tag", "nickname"}) {
            const json::value* value = article.as_object().if_contains(key);
            shown.push_back(value != nullptr ? *value : json::value("<absent>"));
        }
        return shown;
    }

    std::string token;
};

TEST_F(GuestbookRoutes, EveryArticleCarriesItsWritersDecorationsAndAWriteWithoutThemIsRefused) {
    const json::object written{{"ridx", 0},          {"userid", kMina},         {"bodytext", "Lovely lamp!"},
                               {"reg_dt", ""},       {"using_album", 70001},    {"using_entitle_id", 1},
                               {"using_name_tag", 0}, {"nickname", "Mina"}};
    struct Refused {
        const char* key;
        json::value value;  // null: the key left out
    };
    const Refused refused[] = {{"using_album", nullptr},
                               {"using_entitle_id", nullptr},
                               {"using_name_tag", "71002"},
                               {"nickname", nullptr},
                               {"nickname", 5}};
    for (const Refused& c : refused) {
        json::object profile = written;
        if (c.value.is_null()) {
            profile.erase(c.key);
        } else {
            profile[c.key] = c.value;
        }
        EXPECT_EQ(Write(profile).at("code").as_int64(), 400) << c.key;
    }
    ASSERT_EQ(Articles().size(), 1u) << "a refused write stores nothing";

    const json::object answer = Write(written);
    ASSERT_EQ(answer.at("code").as_int64(), 0) << answer;
    const std::vector<json::value> mine{70001, 1, 0, "Mina"};
    EXPECT_EQ(Decorations(answer.at("msg").at("articlelist").at(0)), mine);
    const json::array articles = Articles();
    ASSERT_EQ(articles.size(), 2u);
    EXPECT_EQ(Decorations(articles[0]), mine) << "the new article first, with what it was sent";
    EXPECT_EQ(Decorations(articles[1]), (std::vector<json::value>{70001, 1, 71002, "Juno"}))
        << "the sample article";
}

}  // namespace
