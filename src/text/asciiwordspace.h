#pragma once

#include <string_view>

namespace AsciiWordSpace {

// Reports whether text is non-empty and every byte is an ASCII word
// character [A-Za-z0-9_] or ASCII white space [ \t\n\v\f\r]: exactly when
// "^[\w\s]+$" matches text treated as one line, answered at memory speed.
bool isWordOrSpaceOnly(std::string_view text);

}  // namespace AsciiWordSpace
