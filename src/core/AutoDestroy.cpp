#include "core/AutoDestroy.h"

void AutoDestroy::Start() {
    StartRoutine(CoDestroy());
}

engine::Routine AutoDestroy::CoDestroy() {
    co_await engine::WaitForSeconds{fDurationTime};
    engine::Destroy(Owner());
}
