#include "files/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/failure.h"

namespace plotmere {
namespace {

// The temporary file being written, for the signal handlers, which can reach only globals.
// One output file is written at a time.
char g_pendingTemp[PATH_MAX];
volatile sig_atomic_t g_hasPendingTemp = 0;

constexpr std::array<int, 3> kCleanupSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, 3> g_previousActions;
std::array<bool, 3> g_handlerInstalled = {};

extern "C" void RemovePendingTempAndDie(int signal) {
  if (g_hasPendingTemp) unlink(g_pendingTemp);
  for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
    if (kCleanupSignals[i] == signal) sigaction(signal, &g_previousActions[i], nullptr);
  }
  // Delivered again once this handler returns, now with the disposition the program had.
  raise(signal);
}

// Holds off the cleanup signals while the pending temporary file changes.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kCleanupSignals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &saved_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

void InstallCleanupHandlers() {
  struct sigaction action = {};
  action.sa_handler = RemovePendingTempAndDie;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
    sigaction(kCleanupSignals[i], nullptr, &g_previousActions[i]);
    // A signal the user chose to ignore (nohup) stays ignored.
    g_handlerInstalled[i] = g_previousActions[i].sa_handler != SIG_IGN;
    if (g_handlerInstalled[i]) sigaction(kCleanupSignals[i], &action, nullptr);
  }
}

void RestoreSignalHandlers() {
  for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
    if (g_handlerInstalled[i]) sigaction(kCleanupSignals[i], &g_previousActions[i], nullptr);
    g_handlerInstalled[i] = false;
  }
}

std::string ErrorText(int error) {
  return std::strerror(error);
}

bool UnderDevOrProc(const std::filesystem::path& path) {
  const std::filesystem::path absolute =
      (path.is_absolute() ? path : std::filesystem::current_path() / path).lexically_normal();
  auto part = absolute.begin();
  if (part == absolute.end() || *part != "/") return false;
  ++part;
  return part != absolute.end() && (*part == "dev" || *part == "proc");
}

// Follows symbolic links to the file they name. Links under /dev and /proc are not followed:
// /proc/self/fd/1 may read "pipe:[1234]", which names nothing in the file tree.
std::string FollowLinks(const std::string& shown) {
  std::filesystem::path path = shown;
  for (int hops = 0; hops < 40; ++hops) {
    if (UnderDevOrProc(path)) return path;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = readlink(path.c_str(), target.data(), PATH_MAX);
    if (length < 0) return path;
    const std::filesystem::path next(std::string(target.data(), static_cast<std::size_t>(length)));
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  throw Failure("cannot write " + shown + ": " + ErrorText(ELOOP));
}

// The descriptor that /dev/stdout, /dev/fd/N and the like stand for, or -1. Writing to the
// descriptor itself keeps its offset and append mode; opening the name anew would not.
int DescriptorNamedBy(const std::string& path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(prefix)) continue;
    const std::string digits = path.substr(prefix.size());
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      return -1;
    }
    return std::stoi(digits);
  }
  return -1;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(const std::string& path, std::optional<FileIdentity> protect)
    : shownPath_(path), targetPath_(FollowLinks(path)) {
  const std::string refusal = "not writing " + shownPath_ + ": it is the plan file itself";

  if (const int named = DescriptorNamedBy(targetPath_); named >= 0) {
    struct stat info;
    if (fstat(named, &info) != 0) Fail("cannot write", errno);
    if (protect == FileIdentity{info.st_dev, info.st_ino}) throw Failure(refusal);
    fd_ = fcntl(named, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) Fail("cannot write", errno);
    return;
  }

  struct stat info;
  const bool exists = stat(targetPath_.c_str(), &info) == 0;
  if (exists && protect == FileIdentity{info.st_dev, info.st_ino}) throw Failure(refusal);

  if ((exists && !S_ISREG(info.st_mode)) || UnderDevOrProc(targetPath_)) {
    fd_ = open(targetPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) Fail("cannot write", errno);
    return;
  }

  const std::filesystem::path target = targetPath_;
  const std::string name = target.filename();
  std::string tempName = "." + name + ".XXXXXX";
  if (tempName.size() > NAME_MAX) tempName = ".plotmere.XXXXXX";
  std::string temp = (target.parent_path() / tempName).string();
  if (temp.size() >= sizeof g_pendingTemp) Fail("cannot write", ENAMETOOLONG);

  const SignalsHeld held;
  fd_ = mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) Fail("cannot write", errno);
  tempPath_ = temp;
  std::memcpy(g_pendingTemp, temp.c_str(), temp.size() + 1);
  g_hasPendingTemp = 1;
  InstallCleanupHandlers();

  // The new file takes the old one's mode and owner, or what a newly created file would get.
  if (exists) {
    if (fchmod(fd_, info.st_mode & 07777) != 0) Fail("cannot write", errno);
    if (info.st_uid != geteuid() || info.st_gid != getegid()) {
      // Only root can give a file away; anyone else keeps a copy of their own.
      [[maybe_unused]] const int ignored = fchown(fd_, info.st_uid, info.st_gid);
    }
  } else if (fchmod(fd_, NewFileMode()) != 0) {
    Fail("cannot write", errno);
  }
}

OutputFile::~OutputFile() {
  Discard();
}

void OutputFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void OutputFile::Commit() {
  if (tempPath_.empty()) {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) Fail("cannot write", errno);
    return;
  }
  if (fsync(fd_) != 0) Fail("cannot write", errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail("cannot write", errno);
  {
    const SignalsHeld held;
    if (rename(tempPath_.c_str(), targetPath_.c_str()) != 0) Fail("cannot write", errno);
    g_hasPendingTemp = 0;
    RestoreSignalHandlers();
    tempPath_.clear();
  }
  // The rename itself reaches the disk with the folder.
  const std::string folder = std::filesystem::path(targetPath_).parent_path();
  const int folderFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
}

void OutputFile::Fail(const std::string& what, int error) {
  Discard();
  throw Failure(what + " " + shownPath_ + ": " + ErrorText(error));
}

void OutputFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (tempPath_.empty()) return;
  const SignalsHeld held;
  unlink(tempPath_.c_str());
  g_hasPendingTemp = 0;
  RestoreSignalHandlers();
  tempPath_.clear();
}

void WriteOutput(const std::string& path, std::string_view text,
                 std::optional<FileIdentity> protect) {
  OutputFile file(path, protect);
  file.Write(text);
  file.Commit();
}

}  // namespace plotmere
