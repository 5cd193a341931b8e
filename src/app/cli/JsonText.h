// JSON text for the commands that print one object per line.
#pragma once

#include <string>
#include <string_view>

namespace corvane::cli {

// A quoted JSON string; control characters are dropped, bytes above 127 pass as they are.
inline std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (static_cast<unsigned char>(ch) < 0x20) continue;
        out += ch;
    }
    return out + "\"";
}

}  // namespace corvane::cli
