// wait-for-launched LAUNCHER [ARGUMENT...]: runs a launcher, a command that starts a program and leaves it
// running as a desktop does from an entry, and then waits for what it started as though that were its own
// child. It lives as long as the launched program. Its exit status is the launcher's when that failed, and
// otherwise that of the launched program, or of one that failed where there are several, as a shell gives
// it: 128 and the signal for one that was killed.
//
// Once the launcher has ended well, it prints the ids of the launched programs, a line each. Its standard
// output holds nothing else: what the launcher and the programs write goes to the standard error.
//
// The launcher's own child forks the program and ends, and the orphan would pass to the first process, out of
// reach. A subreaper adopts it instead. Whatever a launched program leaves behind in turn, a daemon that
// outlives it, say, is adopted too, but not waited for.
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int shellStatus(int status) {
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    return shellStatus(status);
}

/// The parent's id in /proc/ID/stat, which follows the name; the name is in brackets and may hold any.
pid_t parentOf(const std::string& id) {
    std::ifstream file("/proc/" + id + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    char state = 0;
    int parent = 0;
    return std::sscanf(stat.c_str() + nameEnd + 1, " %c %d", &state, &parent) == 2 ? parent : 0;
}

/// Adopted orphans that have ended stay listed, unreaped, until they are waited for.
std::vector<pid_t> findChildren() {
    std::vector<pid_t> children;
    DIR* processes = opendir("/proc");
    if (!processes) return children;
    while (const dirent* entry = readdir(processes)) {
        const std::string id = entry->d_name;
        if (id.find_first_not_of("0123456789") == std::string::npos && parentOf(id) == getpid())
            children.push_back(std::stoi(id));
    }
    closedir(processes);
    return children;
}

}  // namespace

int main(int count, char** words) {
    if (count < 2) {
        std::fputs("usage: wait-for-launched LAUNCHER [ARGUMENT...]\n", stderr);
        return 2;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("wait-for-launched: cannot adopt what the launcher starts");
        return 127;
    }
    const pid_t launcher = fork();
    if (launcher < 0) return 127;
    if (launcher == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(words[1], words + 1);
        std::perror(words[1]);
        _exit(127);
    }
    if (const int status = waitFor(launcher); status != 0) return status;
    const std::vector<pid_t> children = findChildren();
    for (const pid_t launched : children) std::printf("%d\n", launched);
    std::fflush(stdout);
    int firstFailure = 0;
    for (const pid_t launched : children) {
        const int status = waitFor(launched);
        if (firstFailure == 0) firstFailure = status;
    }
    return firstFailure;
}
