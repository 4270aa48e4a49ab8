#pragma once
// What the shared text formatters read of the running client: the money type the player prefers
// to see amounts in, the server's ticket preference and the brand's prize display. The application
// wires a source over its data model at start; tests install their own. Currency records and
// exchange rates come from the currency source of the money helpers (game/money_helpers.h,
// registerCurrencySource).
//
// Threads: the source is installed and removed on the start-up and shut-down path, while no
// formatter runs; its getters are called from the GUI thread and must copy their values out
// under whatever lock guards them.

namespace Poker::gui {

class IPokerFormatSource
{
public:
    virtual ~IPokerFormatSource();

    // The display money type; '_' when the player has none.
    virtual int preferredMoneyType() const = 0;
    // The server asks to spend the tickets that expire first before the cheaper ones.
    virtual bool preferTicketsNearExpiration() const = 0;
    // Prizes paid in the tournament's own money type are shown as one sum.
    virtual bool useSummarizedPrizePoolDisplay() const = 0;
};

// Installs the source (nullptr removes it). The source must outlive its installation.
void setPokerFormatSource(const IPokerFormatSource* source) noexcept;
const IPokerFormatSource* pokerFormatSource() noexcept;

// The installed source's values; '_' and false while none is installed.
int formatDisplayMoneyType();
bool formatPrefersTicketsNearExpiration();
bool formatUsesSummarizedPrizePool();

} // namespace Poker::gui
