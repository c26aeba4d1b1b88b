#include "largetext/LineStore.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace halvern {

namespace {

// Lines made by edits are small: they share chunks of this size, a longer one has its own.
constexpr size_t kChunkBytes = 1 << 20;

}  // namespace

// More than the places can tell apart cannot be held in memory anyway.
LineRef LineStore::reference(uint64_t place, uint64_t length) {
    if (place + length >= LineRef::kPlaceLimit) throw std::bad_alloc();
    if (length < LineRef::kLongLine) return LineRef(place, length);
    longLines_.emplace_back(place, length);
    return LineRef(place, LineRef::kLongLine);
}

LineRef LineStore::fileLine(uint64_t offset, uint64_t length) {
    return reference(offset, length);
}

uint64_t LineStore::length(const LineRef& line) const {
    if (line.lengthField() != LineRef::kLongLine) return line.lengthField();
    const auto at = std::lower_bound(longLines_.begin(), longLines_.end(),
                                     std::make_pair(line.place(), uint64_t(0)));
    return at->second;
}

std::string_view LineStore::bytes(const LineRef& line) const {
    const uint64_t size = length(line);
    if (size == 0) return {};
    const uint64_t place = line.place();
    if (place < file_.size()) return std::string_view(file_).substr(place, size);
    const auto chunk = std::upper_bound(chunks_.begin(), chunks_.end(), place,
                                        [](uint64_t p, const Chunk& c) { return p < c.base; }) -
                       1;
    return std::string_view(chunk->data.get() + (place - chunk->base), size);
}

void LineStore::appendText(const LineRef& line, std::u16string& out) const {
    if (isLatin1(line))
        AppendLatin1AsUtf16(out, bytes(line));
    else
        AppendUtf16(out, bytes(line));
}

LineRef LineStore::add(std::string_view utf8) {
    if (utf8.empty()) {  // needs no room: a place where no line of the file starts
        const uint64_t next =
            chunks_.empty() ? file_.size() : chunks_.back().base + chunks_.back().used;
        return reference(next, 0);
    }
    if (chunks_.empty() || chunks_.back().size - chunks_.back().used < utf8.size()) {
        const size_t size = std::max(kChunkBytes, utf8.size());
        const uint64_t base =
            chunks_.empty() ? file_.size() : chunks_.back().base + chunks_.back().size;
        if (base + size >= LineRef::kPlaceLimit) throw std::bad_alloc();
        chunks_.push_back({std::make_unique<char[]>(size), base, size, 0});
    }
    Chunk& chunk = chunks_.back();
    std::memcpy(chunk.data.get() + chunk.used, utf8.data(), utf8.size());
    const LineRef line = reference(chunk.base + chunk.used, utf8.size());
    chunk.used += utf8.size();
    return line;
}

size_t LineStore::heldBytes() const {
    size_t held = file_.capacity() + lines_.capacity() * sizeof(LineRef) +
                  longLines_.capacity() * sizeof(longLines_[0]);
    for (const Chunk& chunk : chunks_) held += chunk.size;
    return held;
}

}  // namespace halvern
