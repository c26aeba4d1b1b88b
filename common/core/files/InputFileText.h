// The bytes of an input file as the free-format reader takes them. The files are ASCII; an editor
// may still save them with a UTF-8 byte-order mark, which says only how the text is encoded: it
// is dropped. UTF-16 text is refused: its zero bytes would read as separators, so that a file
// could even pass for a different one.
#pragma once

#include <string>
#include <string_view>

#include "files/TextReader.h"

namespace halvern {

// The bytes of `path` without a leading UTF-8 byte-order mark; false when the file cannot be read
// or is UTF-16 text (InputFileNote says which).
bool ReadInputText(const std::string& path, std::string& bytes);
// The same into a reader (left empty on failure).
bool OpenInputText(TextReader& reader, const std::string& path);

// Whether bytes start as UTF-16 text: with its byte-order mark, or as two ASCII characters each
// beside a zero byte.
bool StartsAsUtf16(std::string_view bytes);

// Why an input file may have been refused, for a line of its own after the reader's own text:
// "<name> is UTF-16 text: save it as plain text." or "<name> is not a regular file."; "" when
// neither.
std::string InputFileNote(const std::string& path);

// The reader's own text followed by the note, when there is one, on a line of its own.
std::string InputFailureText(const std::string& ownText, const std::string& path);

}  // namespace halvern
