/*
 * Runs a Python server as a child process, with one end of a socket pair as its standard input and
 * output. The constructor returns once the child has written its port as a line of digits, so
 * addresses and settings handed out later are complete. Files in a temporary directory carry pages
 * in and notes out.
 */
#include "LoopbackServer.h"

#include "platform/Files.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marvoni {

LoopbackServer::LoopbackServer(const std::string& kind) : kind(kind) {
    setenv("no_proxy", "*", 1);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket for the server");
    process = fork();
    if (process == 0) {
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        // The system's own Python is the one that sees the system's packages.
        execl("/usr/bin/python3", "/usr/bin/python3", MARVONI_TESTS_DIR "/services/loopback_server.py", kind.c_str(),
              home.path().c_str(), nullptr);
        // Reached only if the exec failed; _exit() skips the test program's own exit handlers in
        // the child.
        _exit(1);
    }
    // If this copy stayed open, a child that died early would never show as end of file, and the
    // read below would hang instead of leaving port at 0.
    close(ends[1]);
    lifeline = ends[0];
    for (char digit = 0; read(lifeline, &digit, 1) == 1 && digit != '\n';)
        port = port * 10 + (digit - '0');
    if (port == 0)
        throw std::runtime_error("the " + kind + " server did not start");
}

LoopbackServer::~LoopbackServer() {
    close(lifeline);
    waitpid(process, nullptr, 0);
}

void LoopbackServer::put(const std::string& name, const std::string& bytes) {
    writeFile(home / ("www/" + name), bytes);
}

std::string LoopbackServer::address(const std::string& path) const {
    return kind + "://127.0.0.1:" + std::to_string(port) + '/' + path;
}

MailSettings LoopbackServer::mailSettings() const {
    return {"127.0.0.1",   "game@example.org",
            "open sesame", "support@example.org",
            port,          kind == "smtp" ? certificateAuthority() : ""};
}

std::string LoopbackServer::noted(const std::string& name) const {
    return readFile(home / name).value_or("");
}

} // namespace marvoni
