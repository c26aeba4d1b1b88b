#include "output/DestinationStamp.h"

#include <sys/stat.h>

namespace halvern {

DestinationStamp StampOf(const std::string& path) {
    struct stat info {};
    // A device (/dev/null) holds no version of its own.
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return {true, static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool WrittenBetween(const DestinationStamp& before, const DestinationStamp& after) {
    return after.exists && before != after;
}

}  // namespace halvern
