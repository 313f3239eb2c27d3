#include "platform/faults.h"

namespace faults_detail {
FaultHook hook;
} // namespace faults_detail
