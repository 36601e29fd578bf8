/*
 * Words the log lines for saved rows that a table drops after loading, and passes the table's name
 * to the logger apart from the message.
 */
#include "game/data/data_row_index.h"

#include "foundation/logging/debug_utils.h"

namespace switchback {

void detail::LogDroppedRow(const std::string& table, const std::string& description) {
    DebugUtils::Log("<color=orange>Remove row invalid data id " + description + "</color>", table, LogType::Log);
}

// Logged as a warning, unlike a lost asset, which gets a plain line.
void detail::LogNegativeCountRow(const std::string& table, const std::string& description, int count) {
    DebugUtils::Log("Remove row of data id " + description + " with a count of " + std::to_string(count), table,
                    LogType::Warning);
}

}  // namespace switchback
