#pragma once
// The answer reader's former name, kept for the request handlers that still use it; the reader is
// player/AnswerReading.h.

#include "player/AnswerReading.h"

namespace featurejson = answer;
