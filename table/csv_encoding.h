// The CSV file's characters: the cells' 8-bit texts as UTF-8 and back, and
// what tells a UTF-8 file from a Latin-1 one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "message.h"

namespace quill {

// Every byte read as Latin-1.
std::string latin1ToUtf8(const std::string& bytes);

// Latin-1 bytes of a UTF-8 field; empty optional with why when a character
// lies beyond what one byte holds or a byte is not UTF-8.
std::optional<std::string> toLatin1(std::string_view field, Message& why);

// Where the first byte that is not part of a UTF-8 character stands, or npos.
std::size_t firstNonUtf8(std::string_view s);

// The line of the file on which the byte at `at` stands, counting line ends
// as the record reader does.
int lineOf(std::string_view s, std::size_t at);

// "0xE9"
std::string byteText(unsigned char byte);

}  // namespace quill
