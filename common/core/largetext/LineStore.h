// The lines of a plain text too large for a text document: the file's bytes as read, the lines
// edits make in chunks of their own, and one reference per line. Nothing stored is ever
// overwritten, so a reference taken before an edit still reads the old line; undo puts the old
// references back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "richtext/TextCodec.h"

namespace halvern {

// Where a line's bytes start among all the bytes the store holds (the file's first, then each
// chunk's after the last), and how many there are, in 8 bytes: the index of a text of short
// lines costs less than the text itself would as UTF-16. A length too large for its field is
// kept by the store.
class LineRef {
  public:
    static constexpr unsigned kPlaceBits = 40;
    static constexpr uint64_t kPlaceLimit = uint64_t(1) << kPlaceBits;
    // The length field's largest value, which says "ask the store".
    static constexpr uint64_t kLongLine = (uint64_t(1) << (64 - kPlaceBits)) - 1;

    LineRef() = default;
    LineRef(uint64_t place, uint64_t lengthField) : bits_(place | lengthField << kPlaceBits) {}

    uint64_t place() const { return bits_ & (kPlaceLimit - 1); }
    uint64_t lengthField() const { return bits_ >> kPlaceBits; }

    bool operator==(const LineRef&) const = default;

  private:
    uint64_t bits_ = 0;
};

class LineStore {
  public:
    // What the loader fills: the file's bytes, the encoding they are in, a reference per line.
    // The file's bytes are complete before the first line is added.
    std::string& fileBytes() { return file_; }
    const std::string& fileBytes() const { return file_; }
    void setFileEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding fileEncoding() const { return encoding_; }
    std::vector<LineRef>& lines() { return lines_; }
    const std::vector<LineRef>& lines() const { return lines_; }

    // The reference to a line of the file's bytes.
    LineRef fileLine(uint64_t offset, uint64_t length);

    // A line's bytes: Latin-1 for the lines of a Latin-1 file as read, else UTF-8.
    std::string_view bytes(const LineRef& line) const;
    uint64_t length(const LineRef& line) const;
    bool isFileLine(const LineRef& line) const { return line.place() < file_.size(); }
    bool isLatin1(const LineRef& line) const {
        return encoding_ == TextEncoding::Latin1 && isFileLine(line);
    }
    // The line's characters appended to `out`.
    void appendText(const LineRef& line, std::u16string& out) const;

    // Stores a new line (UTF-8) and gives its reference.
    LineRef add(std::string_view utf8);

    // The bytes held: the file's, the index's and every chunk's.
    size_t heldBytes() const;

  private:
    struct Chunk {
        std::unique_ptr<char[]> data;
        uint64_t base = 0;  // the place of its first byte
        size_t size = 0;
        size_t used = 0;
    };

    LineRef reference(uint64_t place, uint64_t length);

    std::string file_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::vector<LineRef> lines_;
    std::vector<Chunk> chunks_;
    // The lengths too large for a reference, by place; places only grow, so it stays sorted.
    std::vector<std::pair<uint64_t, uint64_t>> longLines_;
};

}  // namespace halvern
