#include "services/client_build_identity.h"

namespace Poker::cc {

// The version and the tag end with the same build number; the tag starts with the branch.

const orv::base::CStringUtf8& getClientVersion()
{
    static const orv::base::CStringUtf8 version("7.9.1.171217");
    return version;
}

const orv::base::CStringUtf8& getClientBuildTag()
{
    static const orv::base::CStringUtf8 tag("origin/support/9.8.1.x.171217");
    return tag;
}

const orv::base::CStringUtf8& getClientBranch()
{
    static const orv::base::CStringUtf8 branch("origin/support/9.8.1.x");
    return branch;
}

} // namespace Poker::cc
