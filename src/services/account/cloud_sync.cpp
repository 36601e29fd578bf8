/*
 * Answers each cloud request with a log line, a one-second wait and another log line.
 */
#include "services/account/cloud_sync.h"

namespace switchback {

// Takes the strings by value, because `end` is still needed after the wait.
Task<> DummyCloudSync::Pretend(std::string beginning, std::string end) {
    Log(beginning);
    co_await UnscaledSeconds(1.0f);
    Log(end);
}

}  // namespace switchback
