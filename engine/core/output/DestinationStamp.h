// What an output's destination is at one moment, to tell whether another program wrote it while
// a run went on: its file (device and inode) and its size and modification time.
#pragma once

#include <cstdint>
#include <string>

namespace halvern {

struct DestinationStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;

    bool operator==(const DestinationStamp&) const = default;
};

// The stamp of the regular file the name leads to (links followed); anything else does not exist.
DestinationStamp StampOf(const std::string& path);

// True when something was written there between the two stamps: the file was made, replaced or
// rewritten. A file removed meanwhile is no other version to lose.
bool WrittenBetween(const DestinationStamp& before, const DestinationStamp& after);

}  // namespace halvern
