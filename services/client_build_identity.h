#pragma once
// The build's identity texts, shown by the About dialog, the account panel and the lobby
// menu and sent by the analytics reporter. Any thread; the texts never change.

#include "base/string_utf8.h"

namespace Poker::cc {

// "7.9.1.171217": the client's version; its last group is the build number.
const orv::base::CStringUtf8& getClientVersion();
// "origin/support/9.8.1.x.171217": the source branch, ".", the build number.
const orv::base::CStringUtf8& getClientBuildTag();
// "origin/support/9.8.1.x": the source branch of the build.
const orv::base::CStringUtf8& getClientBranch();

} // namespace Poker::cc
