#include "engine/platform/service_answer.h"

namespace engine {

const char* ToString(ServiceOutcome outcome) {
    switch (outcome) {
        case ServiceOutcome::Success:
            return "Success";
        case ServiceOutcome::Cancelled:
            return "Cancelled";
        case ServiceOutcome::Failed:
            return "Failed";
    }
    return "Unknown";
}

}  // namespace engine
