#pragma once
// The formatter source of the running client: the preferred money type and the server's ticket
// preference from the data model, the prize display from the brand's configuration. The
// application installs one for the data model's lifetime (setPokerFormatSource).
//
// Getters run on the GUI thread; the data model copies its values out under its own locks.

#include "forms/framework/format/pokerformatsource.h"

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::gui {

class CDataModelFormatSource : public IPokerFormatSource
{
public:
    // The model must outlive this source.
    explicit CDataModelFormatSource(cdm::CClientDataModel& model);

    int preferredMoneyType() const override;
    bool preferTicketsNearExpiration() const override;
    bool useSummarizedPrizePoolDisplay() const override;

private:
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::gui
