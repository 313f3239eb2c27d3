/*
 * Makes the fixtures with POSIX calls: permission bits, links, FIFOs, alarms and child processes.
 * Failed links and FIFOs are reported as test failures, while false from ProtectFolder means that
 * permissions do not bind this user. A child test runs this same program again through fork and
 * exec and gets its argument in an environment variable.
 */
#include "support/systemfixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

bool MakeLink(const std::string& target, const std::string& link) {
    if (symlink(target.c_str(), link.c_str()) != 0) {
        ADD_FAILURE() << "cannot link " << link << " to " << target << ": " << std::strerror(errno);
    }
    // True even after a failure: false would tell the caller that links are not to be had here,
    // and a failed link is an error instead.
    return true;
}

} // namespace

bool MakeFolderLink(const std::string& target, const std::string& link) {
    return MakeLink(target, link);
}

bool MakeFileLink(const std::string& target, const std::string& link) {
    return MakeLink(target, link);
}

UnreadableFile::UnreadableFile(const std::string& path) {
    if (chmod(path.c_str(), 0) != 0) {
        ADD_FAILURE() << "cannot take the permissions of " << path;
    }
}

UnreadableFile::~UnreadableFile() = default;

bool ReadableAnyway(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

void MarkHidden(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(name.front(), '.') << path << " is not hidden on this system";
}

bool ProtectFolder(const std::string& folder) {
    chmod(folder.c_str(), 0555);
    // The mode alone proves nothing, since root may write despite it; access asks for the current
    // user.
    return access(folder.c_str(), W_OK) != 0;
}

std::string RunningProgram() {
    return NativeString(std::filesystem::read_symlink("/proc/self/exe"));
}

bool MakeFifoAndEndlessDevice(const std::string& fifo, const std::string& device) {
    EXPECT_EQ(mkfifo(fifo.c_str(), 0644), 0) << fifo << ": " << std::strerror(errno);
    return MakeLink("/dev/zero", device);
}

HangGuard::HangGuard(unsigned seconds) {
    // SIGALRM ends the process by default. A process has one alarm, so a second guard replaces the
    // first one's time.
    alarm(seconds);
}

HangGuard::~HangGuard() {
    alarm(0);
}

PipeAndDevice::PipeAndDevice(const TempDir& dir)
    : Pipe(dir.ProgramPath() + "fifo.rfm"), Device(dir.ProgramPath() + "zero.gdb") {
    MakeFifoAndEndlessDevice(dir / "fifo.rfm", dir / "zero.gdb");
}

PipeAndDevice::~PipeAndDevice() = default;

HeldFile::HeldFile(const std::string& path) : file_(open(path.c_str(), O_RDONLY)) {}

HeldFile::~HeldFile() {
    if (Valid()) {
        close(int(file_));
    }
}

bool HeldFile::Valid() const {
    return file_ >= 0;
}

std::uint64_t HeldFile::Size() const {
    struct stat st {};
    EXPECT_EQ(fstat(int(file_), &st), 0);
    return std::uint64_t(st.st_size);
}

namespace {

constexpr const char* kChildVariable = "CALENDORA_TEST_CHILD";

} // namespace

ChildTest::ChildTest(const std::string& test, const std::string& argument) {
    const std::string program = RunningProgram();
    const std::string filter = "--gtest_filter=" + test;
    const pid_t child = fork();
    if (child == 0) {
        // The child's report would only clutter the parent's.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        // Set after the fork, so the parent's environment stays without it.
        setenv(kChildVariable, argument.c_str(), 1);
        execl(program.c_str(), program.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves out the exit handlers and buffered output
        // copied from the parent.
        _exit(127);
    }
    EXPECT_GT(child, 0) << std::strerror(errno);
    process_ = child;
    id_ = child;
}

ChildTest::~ChildTest() {
    if (Started()) {
        Kill();
    }
}

bool ChildTest::Started() const {
    return process_ > 0;
}

bool ChildTest::Kill() {
    const pid_t child = pid_t(process_);
    // Cleared first, so the destructor does not signal an id that is already reaped and may belong
    // to another process.
    process_ = -1;
    EXPECT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // A child that ended by itself stays a zombie until waitpid, so kill still succeeds; only the
    // status tells the two cases apart.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

const char* ChildTestArgument() {
    return std::getenv(kChildVariable);
}

std::uint32_t SystemAttributes(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return std::uint32_t(st.st_mode);
}

long EndedProcessId() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    EXPECT_GT(child, 0) << std::strerror(errno);
    // Without the wait the child would stay a zombie and its id would remain in use.
    waitpid(child, nullptr, 0);
    return child;
}

long RunningProcessId() {
    return getppid();
}
