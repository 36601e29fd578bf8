#pragma once

#include <cstdint>
#include <string>

namespace switchback {

class FieldVisitor;

/// How a simulated run went.
struct Report {
    void Fields(FieldVisitor& field);

    std::string state;  ///< "running", "load_error", "save_too_old" or "save_newer".
    double gameSeconds = 0;
    double wallSeconds = 0;
    int frameMicrosecondsP50 = 0;
    int frameMicrosecondsP99 = 0;
    int errors = 0;  ///< Errors and exceptions in the log.

    int hikersSpawned = 0;
    int hikersLeft = 0;  ///< Those who have gone home.
    int hikersAtSummit = 0;
    double oldestHikerSeconds = 0;

    int wallet = 0;
    std::int64_t moneyMinted = 0;
    std::int64_t moneyUnaccounted = 0;  ///< Anything but 0 is a fault in the game.
    int locked = 0;                     ///< Tiles and buildings.
    int objectivesLeft = 0;
    std::string stateHash;
};

}  // namespace switchback
