// Cuts the bytes a connection receives into lines. A line ends with LF; a CR before it is
// dropped. A host that sends a line longer than MaxHostLineLength without ending it is not
// waited for: the buffer reports it, so the connection can be closed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::size_t MaxHostLineLength = 1024;

class LineBuffer {
  public:
    // Adds received bytes. False when the buffer now holds an over-long line.
    bool Append(std::string_view bytes);
    // The next complete line, if one has arrived.
    std::optional<std::string> NextLine();
    bool Overflowed() const { return overflowed_; }

  private:
    std::string pending_;
    bool overflowed_ = false;
};

}  // namespace corvane
