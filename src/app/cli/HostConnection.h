// One seat's TCP connection to a table-manager host, on a plain POSIX socket: lines out with
// CR LF, bytes in cut into lines.
#pragma once

#include "network/LineBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::cli {

class HostConnection {
  public:
    HostConnection() = default;
    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;
    ~HostConnection() { Close(); }

    // Empty text when connected within the time, else why not.
    std::string Open(const std::string& host, std::uint16_t port, int timeoutMs);
    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    void Close();
    // False when the line could not be sent.
    bool Send(std::string_view line);
    // Reads what has arrived (call when the descriptor is readable). Empty text when all is
    // well; else why the connection is of no more use ("closed by the host" and the like).
    std::string ReadAvailable();
    std::optional<std::string> NextLine() { return buffer_.NextLine(); }

  private:
    int fd_ = -1;
    LineBuffer buffer_;
};

}  // namespace corvane::cli
