#include "support/systemfixtures.h"

#include "platform/windowsapi.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::wstring Wide(const std::string& path) {
    std::wstring wide = FsPath(path).wstring();
    for (wchar_t& c : wide) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return wide;
}

// Opens a file or folder that exists; INVALID_HANDLE_VALUE when it cannot.
HANDLE OpenExisting(const std::string& path, DWORD access, DWORD share, DWORD flags) {
    return CreateFileW(Wide(path).c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
}

// Links need Developer Mode or the right to create them; Wine says it made one but makes none,
// so a link only counts once the target is reached through it.
bool MakeLink(const std::string& target, const std::string& link, DWORD kind) {
    const std::wstring wideLink = Wide(link);
    if (!CreateSymbolicLinkW(wideLink.c_str(), Wide(target).c_str(),
                             kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        return false;
    }
    const DWORD attr = GetFileAttributesW(wideLink.c_str());
    if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return false;
    }
    return true;
}

} // namespace

bool MakeFolderLink(const std::string& target, const std::string& link) {
    return MakeLink(target, link, SYMBOLIC_LINK_FLAG_DIRECTORY);
}

bool MakeFileLink(const std::string& target, const std::string& link) {
    return MakeLink(target, link, 0);
}

UnreadableFile::UnreadableFile(const std::string& path) {
    const HANDLE file = OpenExisting(path, GENERIC_READ, 0, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot open " << path << " without sharing: error " << GetLastError();
        return;
    }
    handle_ = file;
}

UnreadableFile::~UnreadableFile() {
    if (handle_) {
        CloseHandle(static_cast<HANDLE>(handle_));
    }
}

bool ReadableAnyway(const std::string& path) {
    const HANDLE file =
        OpenExisting(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

void MarkHidden(const std::string& path) {
    const std::wstring wide = Wide(path);
    const DWORD attr = GetFileAttributesW(wide.c_str());
    EXPECT_TRUE(attr != INVALID_FILE_ATTRIBUTES &&
                SetFileAttributesW(wide.c_str(), attr | FILE_ATTRIBUTE_HIDDEN))
        << "cannot mark " << path << " hidden";
}

bool ProtectFolder(const std::string&) {
    return false;
}

std::string RunningProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return NativeString(fs::path(path));
        }
        path.resize(path.size() * 2);
    }
}

bool MakeFifoAndEndlessDevice(const std::string&, const std::string&) {
    return false;
}

HangGuard::HangGuard(unsigned) {}

HangGuard::~HangGuard() = default;

PipeAndDevice::PipeAndDevice(const TempDir&) : Device("NUL") {
    static int count = 0;
    Pipe = "\\\\.\\pipe\\calendora-test-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(++count);
    const HANDLE server =
        CreateNamedPipeW(Wide(Pipe).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                         PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    if (server == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot create the pipe " << Pipe << ": error " << GetLastError();
        return;
    }
    server_ = server;
}

PipeAndDevice::~PipeAndDevice() {
    if (server_) {
        CloseHandle(static_cast<HANDLE>(server_));
    }
}

HeldFile::HeldFile(const std::string& path) {
    // Reading the attributes only: no share mode stands in the way.
    const HANDLE file = OpenExisting(path, FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     FILE_FLAG_BACKUP_SEMANTICS);
    if (file != INVALID_HANDLE_VALUE) {
        file_ = reinterpret_cast<std::intptr_t>(file);
    }
}

HeldFile::~HeldFile() {
    if (Valid()) {
        CloseHandle(reinterpret_cast<HANDLE>(file_));
    }
}

bool HeldFile::Valid() const {
    return file_ != -1;
}

std::uint64_t HeldFile::Size() const {
    FILE_STANDARD_INFO info{};
    EXPECT_TRUE(GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(file_), FileStandardInfo,
                                             &info, sizeof info))
        << "error " << GetLastError();
    return std::uint64_t(info.EndOfFile.QuadPart);
}

std::uint32_t SystemAttributes(const std::string& path) {
    const DWORD attr = GetFileAttributesW(Wide(path).c_str());
    EXPECT_NE(attr, INVALID_FILE_ATTRIBUTES) << path;
    return attr;
}

namespace {

constexpr const wchar_t* kChildVariable = L"CALENDORA_TEST_CHILD";
// The exit code that TerminateProcess gives the child, so that its end tells a kill apart.
constexpr UINT kKilled = 0xDEAD;

// Starts the command line (this test program and its arguments) with its output sent to NUL, and
// its error output too where errorsToo. False, with the system's error kept, when it cannot start.
bool StartQuietly(std::wstring command, bool errorsToo, PROCESS_INFORMATION& info) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE nothing = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = nothing;
    startup.hStdError = errorsToo ? nothing : GetStdHandle(STD_ERROR_HANDLE);
    const BOOL created = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &info);
    const DWORD error = GetLastError();
    CloseHandle(nothing);
    SetLastError(error);
    return created != FALSE;
}

} // namespace

ChildTest::ChildTest(const std::string& test, const std::string& argument) {
    std::wstring command = L"\"" + FsPath(RunningProgram()).wstring() + L"\" --gtest_filter=" +
                           fs::path(test).wstring() + L" --gtest_also_run_disabled_tests";
    // The child inherits the variable; this process does not keep it. The argument is a program
    // path, in the code page that fs::path takes narrow text in.
    SetEnvironmentVariableW(kChildVariable, fs::path(argument).wstring().c_str());
    // The child's report would only clutter the parent's.
    PROCESS_INFORMATION info{};
    const bool created = StartQuietly(command, false, info);
    const DWORD error = GetLastError();
    SetEnvironmentVariableW(kChildVariable, nullptr);
    if (!created) {
        ADD_FAILURE() << "cannot start the child test " << test << ": error " << error;
        return;
    }
    CloseHandle(info.hThread);
    process_ = reinterpret_cast<std::intptr_t>(info.hProcess);
    id_ = long(info.dwProcessId);
}

ChildTest::~ChildTest() {
    if (Started()) {
        Kill();
    }
}

bool ChildTest::Started() const {
    return process_ != -1;
}

bool ChildTest::Kill() {
    const HANDLE process = reinterpret_cast<HANDLE>(process_);
    process_ = -1;
    TerminateProcess(process, kKilled);
    EXPECT_EQ(WaitForSingleObject(process, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code == kKilled;
}

const char* ChildTestArgument() {
    static std::string argument;
    wchar_t buffer[4096];
    const DWORD length = GetEnvironmentVariableW(kChildVariable, buffer, DWORD(std::size(buffer)));
    if (length == 0 || length >= std::size(buffer)) {
        return nullptr;
    }
    argument = fs::path(std::wstring(buffer, length)).string();
    return argument.c_str();
}

long EndedProcessId() {
    // The test program itself, asked to run no test.
    std::wstring command = L"\"" + FsPath(RunningProgram()).wstring() + L"\" --gtest_filter=-*";
    PROCESS_INFORMATION info{};
    if (!StartQuietly(command, true, info)) {
        ADD_FAILURE() << "cannot start a process: error " << GetLastError();
        return 0;
    }
    WaitForSingleObject(info.hProcess, INFINITE);
    // Once the last handle is closed the process is gone, its id unknown to the system.
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return long(info.dwProcessId);
}

long RunningProcessId() {
    // The test program itself: a process that certainly runs while the test does.
    return long(GetCurrentProcessId());
}
