#include "controls/core/iinfotip.h"

namespace Poker::scl {

IInfoTip::~IInfoTip() = default;

void IInfoTip::alignForText(const orv::base::CStringUtf8& text, CPosition& position,
                            CPosition& designPosition)
{
    const bool multiLine = text.find(std::uint32_t('\n')) != text.end();
    position.hAnchor = multiLine ? 0 : 1;
    designPosition.hAnchor = position.hAnchor;
}

} // namespace Poker::scl
