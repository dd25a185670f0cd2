// The temple girls' state.

#include <boost/json/value.hpp>

#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/TempleAnswers.h"

template <>
void DataManager::Apply(const RecvUserTempleGirl& answer) {
    for (const RecvUserTempleGirlData& element : answer.user_temple_girl) {
        ServerTempleGirlData& girl = serverTempleGirlDataDic[element.temple_girl_id];
        girl.temple_girl_id = element.temple_girl_id;
        girl.is_open = element.is_open == "Y";
        girl.level = element.level.value_or(girl.level);
        girl.total_exp = element.total_exp.value_or(girl.total_exp);
        girl.current_exp = element.current_exp.value_or(girl.current_exp);
        girl.target_exp = element.target_exp.value_or(girl.target_exp);
        girl.new_mark = element.new_mark.value_or(girl.new_mark);
    }
}

void DataManager::InitUserTempleGirl(const boost::json::value& loaddata) {
    if (const auto girls = answer::ReadMsg<RecvUserTempleGirl>(loaddata, "InitUserTempleGirl")) {
        Apply(*girls);
    }
}
