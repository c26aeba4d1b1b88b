#include "files/InputFileText.h"

#include <unistd.h>

#include "files/FileSafety.h"

namespace halvern {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The first bytes of a regular file ("" when it cannot be read).
std::string FirstBytes(const std::string& path, size_t count) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return {};
    std::string bytes(count, '\0');
    const ssize_t n = ::read(fd, bytes.data(), count);
    ::close(fd);
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return bytes;
}

bool Ascii(char c) {
    return c != 0 && static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

bool StartsAsUtf16(std::string_view b) {
    if (b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF')))
        return true;
    if (b.size() < 4) return false;
    const bool littleEndian = Ascii(b[0]) && b[1] == 0 && Ascii(b[2]) && b[3] == 0;
    const bool bigEndian = b[0] == 0 && Ascii(b[1]) && b[2] == 0 && Ascii(b[3]);
    return littleEndian || bigEndian;
}

bool ReadInputText(const std::string& path, std::string& bytes) {
    std::string read;
    if (!ReadFileBytes(path, read) || StartsAsUtf16(read)) return false;
    if (std::string_view(read).substr(0, kUtf8Mark.size()) == kUtf8Mark)
        read.erase(0, kUtf8Mark.size());
    bytes = std::move(read);
    return true;
}

bool OpenInputText(TextReader& reader, const std::string& path) {
    std::string bytes;
    const bool read = ReadInputText(path, bytes);
    reader = TextReader(std::move(bytes));
    return read;
}

std::string InputFileNote(const std::string& path) {
    if (IsNotRegularFile(path)) return NotRegularFileText(path);
    if (StartsAsUtf16(FirstBytes(path, 4))) return path + " is UTF-16 text: save it as plain text.";
    return "";
}

std::string InputFailureText(const std::string& ownText, const std::string& path) {
    return WriteFailureText(ownText, InputFileNote(path));
}

}  // namespace halvern
