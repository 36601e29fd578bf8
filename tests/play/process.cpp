/*
 * Runs a shell command as a child process, hands its standard output to the test line by line
 * through a pipe, and ends it with SIGTERM when the object goes.
 */
#include "play/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace switchback {

Process::Process(const std::string& command) {
    // With exec the program takes over the shell's process id, so signals reach it directly.
    const std::string script = "exec env " + command;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (_id = fork()) < 0) {
        throw std::runtime_error("Cannot start " + command);
    }
    if (_id == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this writing end stayed open, ReadLine would never see the end of the output.
    close(ends[1]);
    _output = ends[0];
}

Process::~Process() {
    if (_id != 0) {
        Signal(SIGTERM);
        Wait();
    }
    close(_output);
}

std::string Process::ReadLine() {
    std::string line;
    for (char next = 0; read(_output, &next, 1) == 1 && next != '\n';) {
        line += next;
    }
    return line;
}

void Process::Signal(int signal) const {
    kill(_id, signal);
}

int Process::Wait() {
    int status = 0;
    // Clearing the id keeps the destructor from signalling and waiting again.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Program(const std::string& name) {
    return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
}

}  // namespace switchback
