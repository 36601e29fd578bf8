#pragma once

#include <sys/types.h>

#include <string>

namespace switchback {

/// A program that runs beside the test, and is ended with it.
class Process {
public:
    /// The shell expands the command. Standard error goes to the test's own.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    /// Empty once the program has closed its output.
    std::string ReadLine();
    void Signal(int signal) const;
    /// The exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t _id = 0;
    int _output = -1;
};

/// A program of this build, such as "switchback-sim", quoted for the shell.
std::string Program(const std::string& name);

}  // namespace switchback
