#pragma once
// Writing every byte to a file descriptor, through short writes and interruptions.

#include <string_view>

namespace plotmere {

// 0 once all of bytes are written, else the errno of the write that failed (EIO for one that
// wrote nothing). Async-signal-safe: it calls only write(2).
int WriteAll(int fd, std::string_view bytes);

}  // namespace plotmere
