#include "platform/machine_id.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv::platform {

namespace {

constexpr std::size_t kMachineIdDigits = 32;

// Up to `limit` bytes from the start of the file; false when it cannot be opened or read.
bool machineIdReadHead(const std::string& path, std::size_t limit, std::string& content)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return false;
    }
    content.assign(limit, '\0');
    std::size_t filled = 0;
    bool ok = true;
    while (filled < limit) {
        const ssize_t n = ::read(descriptor, &content[filled], limit - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(descriptor);
    content.resize(filled);
    return ok;
}

// The id in `content` in lower case, or empty when the content is not one.
std::string machineIdParse(const std::string& content)
{
    std::string digits = content;
    if (!digits.empty() && digits.back() == '\n') {
        digits.pop_back();
    }
    if (digits.size() != kMachineIdDigits) {
        return std::string();
    }
    for (char& ch : digits) {
        if (ch >= 'A' && ch <= 'F') {
            ch = static_cast<char>(ch - 'A' + 'a');
        } else if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) {
            return std::string();
        }
    }
    return digits;
}

} // namespace

const std::vector<std::string>& machineIdPaths()
{
    static const std::vector<std::string> paths = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    return paths;
}

std::string machineId(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        std::string content;
        // One byte more than an id and its line end tells a longer file from an id.
        if (!machineIdReadHead(path, kMachineIdDigits + 2, content)) {
            continue;
        }
        std::string id = machineIdParse(content);
        if (!id.empty()) {
            return id;
        }
    }
    return std::string();
}

} // namespace orv::platform
