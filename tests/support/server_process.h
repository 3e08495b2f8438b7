#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirakosu {

// The real transfer server, run as a child that never outlives the test. Link `server-process`.
class ServerProcess {
public:
    // Returns once the server listens or has given up. Port 0 is any free one.
    explicit ServerProcess(const std::filesystem::path& database, int port = 0,
                           std::vector<std::string> flags = {}) {
        flags.insert(flags.begin(), {MIRAKOSU_SERVER, "--database", database.string(), "--port",
                                     std::to_string(port)});
        spawn(flags);
        while (!output_.ends_with('\n') && readOutput()) continue;
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess() {
        stop(SIGKILL);
        close(pipe_);
    }

    [[nodiscard]] bool listening() const { return pid_ != 0 && output_.starts_with(greeting); }
    [[nodiscard]] pid_t pid() const { return pid_; }

    // The base address, as the game's settings take it.
    [[nodiscard]] std::string url() const {
        if (!output_.starts_with(greeting)) throw std::runtime_error("no server: " + output_);
        return output_.substr(greeting.size(), output_.find('\n') - greeting.size());
    }

    [[nodiscard]] int port() const { return std::stoi(url().substr(url().rfind(':') + 1)); }

    // Both of its streams: the first line while it runs, and everything once it has ended.
    [[nodiscard]] const std::string& output() const { return output_; }

    int stop(int signal) {
        if (pid_ != 0) kill(pid_, signal);
        return wait();
    }

    // The exit code, or 128 plus the signal that ended it.
    int wait() {
        while (readOutput()) continue;
        if (pid_ != 0) waitpid(pid_, &status_, 0);
        pid_ = 0;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }

private:
    static constexpr std::string_view greeting = "listening on ";

    void spawn(std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
            throw std::runtime_error("cannot start the server");
        }
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        pipe_ = ends[0];
    }

    bool readOutput() {
        char byte = 0;
        if (read(pipe_, &byte, 1) != 1) return false;
        output_ += byte;
        return true;
    }

    pid_t pid_ = 0;
    int pipe_ = -1;
    int status_ = 0;
    std::string output_;
};

}  // namespace mirakosu
