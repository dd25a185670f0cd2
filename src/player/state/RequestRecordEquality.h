#pragma once
// Value comparison of the request layer's records that feature states hold, through the record
// writer, which covers every described field. Their headers belong to the request layer; a
// defaulted comparison there would replace these.

#include "engine/json_record.h"
#include "net/RecvGetComebackUser.h"
#include "net/RecvReward.h"

inline bool operator==(const RecvReward& a, const RecvReward& b) {
    return engine::WriteRecordText(a) == engine::WriteRecordText(b);
}
inline bool operator==(const ServerAdRewad& a, const ServerAdRewad& b) {
    return engine::WriteRecordText(a) == engine::WriteRecordText(b);
}
inline bool operator==(const RecvGetComebackUser& a, const RecvGetComebackUser& b) {
    return engine::WriteRecordText(a) == engine::WriteRecordText(b);
}
