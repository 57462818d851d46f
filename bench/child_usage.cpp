/*
 * Spawns a program, waits for it and turns the kernel's accounting into seconds and KiB. The two
 * string helpers supply a path and an environment entry for such a run, and Series condenses the
 * ratios taken from the results. Runs block the caller, so children started through here one after
 * another do not overlap.
 */
#include "bench/child_usage.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace gb::bench {

Usage run(const std::vector<std::string>& args, const std::vector<std::string>& env, bool quiet) {
    std::vector<char*> argv, envp;
    // The pointers borrow the strings' storage, and both arrays must end in a null pointer.
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (quiet) posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    Usage u;
    pid_t pid = 0;
    auto t0 = std::chrono::steady_clock::now();
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // A failed spawn leaves no child to wait for; the result keeps ok false and zero figures.
    if (rc != 0) return u;
    int status = 0;
    rusage ru{};
    // Unlike waitpid, wait4 also returns this child's own resource usage.
    wait4(pid, &status, 0, &ru);
    u.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // User 1 s 200000 us plus system 0 s 300000 us gives 1 + 0.5 = 1.5 s.
    u.cpu = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
    u.rss = double(ru.ru_maxrss);
    u.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return u;
}

std::string usual_shader_cache() {
    std::string dir;
    if (const char* d = std::getenv("MESA_SHADER_CACHE_DIR"); d && *d)
        dir = d;
    else if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x)
        dir = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        dir = std::string(h) + "/.cache";
    return "MESA_SHADER_CACHE_DIR=" + dir;
}

std::string self_path() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    // readlink writes no terminator; the size passed above kept one byte free for it.
    buf[n] = 0;
    return buf;
}

void Series::print(const char* what, double goal) const {
    if (r.empty()) {
        std::printf("%-60s  (no runs)\n", what);
        return;
    }
    auto s = r;
    std::sort(s.begin(), s.end());
    // With an even count this is the upper middle value: of 4 runs, s[2], the third smallest.
    double med = s[s.size() / 2];
    std::printf("%-60s  %6.2fx  (%.2f-%.2f over %zu)", what, med, s.front(), s.back(), s.size());
    if (goal > 0) std::printf("  goal <= %.2fx: %s", goal, med <= goal ? "met" : "NOT met");
    std::printf("\n");
}

}  // namespace gb::bench
