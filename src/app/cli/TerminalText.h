// Text bound for a terminal. Files are hostile: a byte such as ESC would act on the terminal
// instead of being shown, so control bytes from them are written out as \xNN.
#pragma once

#include <string>
#include <string_view>

namespace corvane::cli {

// Every control byte (below 0x20, and 0x7F) shown as \xNN; the rest as it is.
inline std::string Escaped(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// One of our messages, whose lines are broken by "\r" as a message box takes them: each break
// becomes a line end, and whatever came from a file in it is escaped.
inline std::string MessageText(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos;
         cr = text.find('\r', start)) {
        out += Escaped(text.substr(start, cr - start));
        out += '\n';
        start = cr + 1;
    }
    return out + Escaped(text.substr(start));
}

}  // namespace corvane::cli
