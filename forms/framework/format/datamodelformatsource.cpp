#include "forms/framework/format/datamodelformatsource.h"

#include "config/mini_config.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"

namespace Poker::gui {

CDataModelFormatSource::CDataModelFormatSource(cdm::CClientDataModel& model) : m_model(model) {}

int CDataModelFormatSource::preferredMoneyType() const
{
    return m_model.getPreferredMoneyType();
}

bool CDataModelFormatSource::preferTicketsNearExpiration() const
{
    return m_model.miniConfig().getPrefereTicketWithNearExpirationDate();
}

bool CDataModelFormatSource::useSummarizedPrizePoolDisplay() const
{
    return common::pokerConfiguration().useTournamentSummarizedPrizePoolDisplay;
}

} // namespace Poker::gui
