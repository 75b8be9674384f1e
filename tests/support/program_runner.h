#pragma once
// Runs the built program (and other programs) from tests: child processes with their output
// in files, waits that are all bounded, PNG pictures and plain HTTP requests to 127.0.0.1.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "image.h"
#include "test_support.h"

namespace program_runner {

inline std::string program_path() {
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return "";
    std::string path(buffer, size_t(length));
    return path.substr(0, path.rfind('/')) + "/zanthe";
}

inline bool program_in_path(const char* name) {
    const char* path = getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A child process with its output in files of the folder.
struct CHILD {
    pid_t pid = -1;
    std::string out_path;
    std::string err_path;
    std::string out() const { return zb_test::read_file_bytes(out_path); }
    std::string err() const { return zb_test::read_file_bytes(err_path); }
    // The exit code, or 128 + the signal; -2 when the child was still running after `seconds`
    // (it is killed then).
    int wait_at_most(int seconds) {
        for (int i = 0; i < seconds * 20; ++i) {
            int status = 0;
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid > 0) {
            kill(pid, SIGKILL);
            wait();
        }
        return -2;
    }
    // The exit code, or 128 + the signal.
    int wait() {
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

inline CHILD start(const std::string& folder, const std::vector<std::string>& arguments, const char* label,
                   const std::vector<std::string>& environment = {}) {
    CHILD child;
    child.out_path = folder + "/" + label + ".out";
    child.err_path = folder + "/" + label + ".err";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        int out = open(child.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(child.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        // "NAME=VALUE" sets a variable, a bare "NAME" removes it.
        for (const std::string& setting : environment)
            if (setting.find('=') == std::string::npos)
                unsetenv(setting.c_str());
            else
                putenv(strdup(setting.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    child.pid = pid;
    return child;
}

// Runs a child to its end (killed after two minutes: -2).
inline int run(const std::string& folder, const std::vector<std::string>& arguments, const char* label,
               CHILD* finished = nullptr, const std::vector<std::string>& environment = {}) {
    CHILD child = start(folder, arguments, label, environment);
    int code = child.wait_at_most(120);
    if (finished) *finished = child;
    return code;
}

// Waits until the child's standard output holds `text` (or it ends, or 20 s pass).
inline bool wait_for_output(CHILD& child, const char* text) {
    for (int i = 0; i < 400; ++i) {
        if (child.out().find(text) != std::string::npos) return true;
        int status = 0;
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
            child.pid = -1;
            return child.out().find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

inline bool load_png(const std::string& path, IMAGE& image) {
    std::string bytes = zb_test::read_file_bytes(path);
    return !bytes.empty() && image.decode_png(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

inline bool same_pixels(const IMAGE& a, const IMAGE& b) {
    return a.width == b.width && a.height == b.height &&
           memcmp(a.pixels, b.pixels, size_t(a.width) * size_t(a.height) * 4u) == 0;
}

// One HTTP GET to 127.0.0.1: the whole reply (status line, head and body), empty on failure.
inline std::string http_reply(uint16_t port, const std::string& path) {
    int connection = socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{10, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (send(connection, request.data(), request.size(), 0) == ssize_t(request.size())) {
            char buffer[65536];
            ssize_t got = 0;
            while ((got = recv(connection, buffer, sizeof(buffer), 0)) > 0)
                reply.append(buffer, size_t(got));
        }
    }
    close(connection);
    return reply;
}

// The body of a GET, empty on failure.
inline std::string http_get(uint16_t port, const std::string& path) {
    std::string reply = http_reply(port, path);
    size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? "" : reply.substr(body + 4);
}

} // namespace program_runner
