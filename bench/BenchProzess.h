#pragma once

// Runs a whole program as the carry-out comparisons time it: fork, exec, wait. The wall
// time counts from the fork to the end of the wait, so nothing the program does is left
// out; its output goes to a log file (read when it fails), its input is /dev/null or a file.

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace rinolux::bench {

struct ProzessLauf
{
    double sekunden = 0;
    int status = -1; // exit status; -1 when it did not end normally
    bool ok() const { return status == 0; }
};

// `umgebung`: variables set for the child only (name, value).
inline ProzessLauf prozessLaufen(const std::vector<std::string> &befehl, const std::string &arbeit,
                                 const std::string &protokoll,
                                 const std::vector<std::pair<std::string, std::string>> &umgebung = {},
                                 const std::string &eingabe = {})
{
    std::vector<char *> a;
    for (const std::string &s : befehl)
        a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    ProzessLauf l;
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int ein = ::open(eingabe.empty() ? "/dev/null" : eingabe.c_str(), O_RDONLY);
        const int aus = ::open(protokoll.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (ein < 0 || aus < 0 || ::dup2(ein, 0) < 0 || ::dup2(aus, 1) < 0 || ::dup2(aus, 2) < 0 ||
            ::chdir(arbeit.c_str()) != 0)
            ::_exit(126);
        for (const auto &[name, wert] : umgebung)
            ::setenv(name.c_str(), wert.c_str(), 1);
        ::execvp(a[0], a.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return l;
    l.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    l.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return l;
}

// The end of a failed run's log, for the error message.
inline std::string protokollEnde(const std::string &protokoll)
{
    QFile f(QString::fromStdString(protokoll));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray t = f.readAll();
    return t.right(400).toStdString();
}

} // namespace rinolux::bench
