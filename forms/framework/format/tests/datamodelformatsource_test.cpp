// The formatter source over a data model that is not connected: the values the formatters read.

#include "datamodel/client_data_model.h"
#include "forms/framework/format/datamodelformatsource.h"
#include "game/money_type_letters.h"

#include <gtest/gtest.h>

namespace Poker::gui {
namespace {

TEST(DataModelFormatSourceTest, ReadsThePreferredMoneyTypeOfTheModel)
{
    cdm::CClientDataModel model{cdm::CConnectionSettings{}, cdm::CDataModelOptions{false}};
    CDataModelFormatSource source(model);
    EXPECT_FALSE(source.preferTicketsNearExpiration());
    for (const int moneyType : {int{'E'}, kNoMoneyType}) {
        model.setPreferredMoneyType(moneyType);
        EXPECT_EQ(source.preferredMoneyType(), moneyType);
        setPokerFormatSource(&source);
        EXPECT_EQ(formatDisplayMoneyType(), moneyType);
        setPokerFormatSource(nullptr);
    }
    EXPECT_EQ(formatDisplayMoneyType(), kNoMoneyType);
}

} // namespace
} // namespace Poker::gui
