#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers. Malformed bytes decode as U+FFFD, one per bad byte, so text never stalls.
std::u32string DecodeUtf8(std::string_view text, int* malformedBytes = nullptr);
void AppendUtf8(std::string& into, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view codepoints);
int CountCodepoints(std::string_view text);
// The text without its last code point; malformed bytes in it come back as U+FFFD.
std::string DropLastCodepoint(std::string_view text);

} // namespace engine
