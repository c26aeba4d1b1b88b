// Runs a piece of a test in a child process under a time limit, optionally as the unprivileged
// user "nobody": a call that blocks is killed and reported instead of hanging the suite, and
// permission checks meet an ordinary user even when the tests run as root. The child's text
// comes back through a pipe.
#pragma once

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace halvern::test {

struct IsolatedResult {
    bool finished = false;  // false: killed at the time limit
    int exitCode = -1;
    std::string text;  // what the child returned
};

constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kNogroupGid = 65534;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Runs `body` in a child; its result string is the child's text, exit code 0. With `asNobody`
// (only possible as root) the child gives up its privileges first.
inline IsolatedResult RunIsolated(const std::function<std::string()>& body, bool asNobody = false,
                                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    IsolatedResult result;
    int fds[2];
    if (::pipe(fds) != 0) return result;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return result;
    if (pid == 0) {
        ::close(fds[0]);
        int code = 0;
        if (asNobody && RunningAsRoot() &&
            (::setgroups(0, nullptr) != 0 ||
             ::setresgid(kNogroupGid, kNogroupGid, kNogroupGid) != 0 ||
             ::setresuid(kNobodyUid, kNobodyUid, kNobodyUid) != 0))
            code = 3;
        if (code == 0) {
            const std::string text = body();
            size_t done = 0;
            while (done < text.size()) {
                const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
        }
        ::close(fds[1]);
        ::_exit(code);
    }
    ::close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the child closed its end
        result.text.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    pid_t ended = ::waitpid(pid, &status, WNOHANG);
    while (ended == 0 && std::chrono::steady_clock::now() < deadline) {
        ::usleep(1000);
        ended = ::waitpid(pid, &status, WNOHANG);
    }
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (ended == pid && WIFEXITED(status)) {
        result.finished = true;
        result.exitCode = WEXITSTATUS(status);
    }
    ::close(fds[0]);
    return result;
}

// A small tmpfs mounted at `folder` for the duration of a test (needs root and CAP_SYS_ADMIN);
// mounted() is false where it cannot be done.
class SmallFileSystem {
  public:
    SmallFileSystem(const std::string& folder, const std::string& size) : folder_(folder) {
        const std::string options = "size=" + size + ",mode=0777";
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

  private:
    std::string folder_;
    bool mounted_ = false;
};

// An ext2 file system of `kilobytes` in an image file, mounted on a loop device at `folder` for
// the duration of a test: a file system whose files cannot reserve room (no fallocate). Needs
// root, mkfs.ext2 and a loop device; where one is missing, mounted() is false and why() says
// which.
class Ext2FileSystem {
  public:
    Ext2FileSystem(const std::string& folder, int kilobytes)
        : folder_(folder), image_(folder + ".img") {
        if (!RunningAsRoot()) {
            why_ = "mounting an ext2 image needs root";
            return;
        }
        // A PATH without the system folders (as some runners give) still finds mkfs and mount.
        const std::string path = "PATH=\"$PATH:/usr/sbin:/sbin\" ";
        if (std::system((path + "command -v mkfs.ext2 >/dev/null 2>&1").c_str()) != 0) {
            why_ = "mkfs.ext2 is not installed (e2fsprogs)";
            return;
        }
        std::ofstream(image_).close();
        std::filesystem::resize_file(image_, static_cast<uintmax_t>(kilobytes) * 1024);
        const std::string quiet = " >/dev/null 2>&1";
        const std::string mkfs = path + "mkfs.ext2 -q -F -m 0 -b 1024 '" + image_ + "'" + quiet;
        if (std::system(mkfs.c_str()) != 0) {
            why_ = "mkfs.ext2 failed";
            return;
        }
        const std::string mount = path + "mount -o loop '" + image_ + "' '" + folder + "'" + quiet;
        mounted_ = std::system(mount.c_str()) == 0;
        if (!mounted_) why_ = "no loop device could be used (mount -o loop failed)";
    }
    Ext2FileSystem(const Ext2FileSystem&) = delete;
    Ext2FileSystem& operator=(const Ext2FileSystem&) = delete;
    ~Ext2FileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove(image_, ignored);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

  private:
    std::string folder_, image_, why_;
    bool mounted_ = false;
};

// Fills a file system with the file `filler` to the last block, then gives back whole blocks
// until at least `free` bytes are free again (0: none).
inline void FillLeaving(const std::string& filler, uint64_t free) {
    FILE* f = std::fopen(filler.c_str(), "wb");
    if (f == nullptr) return;
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
    struct statvfs fs {};
    auto size = std::filesystem::file_size(filler);
    while (::statvfs(filler.c_str(), &fs) == 0 && fs.f_bfree * fs.f_bsize < free && size > 0) {
        size -= std::min<uintmax_t>(size, fs.f_bsize);
        std::filesystem::resize_file(filler, size);
    }
}

}  // namespace halvern::test
