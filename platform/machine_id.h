#pragma once
// The identifier of the computer the client runs on: the systemd/D-Bus machine id, 32
// lower-case hexadecimal digits that stay the same for the life of the installation. Any
// thread (reads files only).

#include <string>
#include <vector>

namespace orv::platform {

// Where the machine id is looked for, in order: "/etc/machine-id", then D-Bus's own copy
// "/var/lib/dbus/machine-id".
const std::vector<std::string>& machineIdPaths();

// The id held by the first of `paths` that can be read and holds one: 32 hexadecimal digits,
// optionally followed by a line end, returned in lower case. A file that cannot be read, or
// whose content is anything else (empty before first boot, "uninitialized"), is passed over.
// Empty when no file holds an id.
std::string machineId(const std::vector<std::string>& paths = machineIdPaths());

} // namespace orv::platform
