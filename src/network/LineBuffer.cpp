#include "network/LineBuffer.h"

namespace corvane {

bool LineBuffer::Append(std::string_view bytes) {
    pending_.append(bytes);
    // Complete lines may be over-long too; an incomplete one is judged by what has come so far.
    std::size_t start = 0;
    for (std::size_t end = pending_.find('\n'); end != std::string::npos;
         start = end + 1, end = pending_.find('\n', start)) {
        if (end - start > MaxHostLineLength) overflowed_ = true;
    }
    if (pending_.size() - start > MaxHostLineLength) overflowed_ = true;
    return !overflowed_;
}

std::optional<std::string> LineBuffer::NextLine() {
    if (overflowed_) return std::nullopt;
    const std::size_t end = pending_.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace corvane
