#pragma once
// Three message types and the creator that reads them, for the message and robustness tests.

#include "base/exceptions.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/record_field.h"
#include "protocol/simple_vector_field.h"
#include "protocol/tests/wire_test_support.h"
#include "protocol/vector_field.h"

#include <string>

namespace Poker::wiretest {

inline constexpr CFieldSpec kTableFields[] = {
    fieldSpec<CIntFieldDescriptor>("tableId"),
    fieldSpec<CStringFieldDescriptor>("name"),
    fieldSpec<CFundsFieldDescriptor>("amount").since(233).withDefault(-1),
    fieldSpec<CBoolFieldDescriptor>("open"),
    fieldSpec<CByteIntFieldDescriptor>("seat"),
    fieldSpec<CIntFieldDescriptor>("old").deletedSince(100).withDefault(42),
    fieldSpec<CPasswordStringDescriptor>("password"),
    fieldSpec<CIntListDescriptor>("cards"),
    fieldSpec<CVectorFieldDescriptor<CTestPoint>>("points"),
    fieldSpec<CSelfFieldDescriptor<CTestPoint>>("origin").since(246),
    fieldSpec<CIntFieldDescriptor>("name"), // a repeated name: lookups find the first
};

inline constexpr CFieldSpec kWrapperFields[] = {
    fieldSpec<CIntFieldDescriptor>("route"),
    fieldSpec<CMessageWrapperDescriptor>("payload"),
};

// A tiny catalogue: the creator that nested-message fields read through.
class CTestCatalogue : public IMessageCreator
{
public:
    CTestCatalogue()
        : empty(0x1234, "Empty"), table(7, "Table", kTableFields),
          wrapper(9, "FrontEndWrappedRequest", kWrapperFields)
    {}

    std::shared_ptr<CMessage> createMessage(int typeId) const override
    {
        for (const CMessageType* type : {&empty, &table, &wrapper}) {
            if (type->id() == typeId) {
                return std::make_shared<CMessage>(*type);
            }
        }
        throw orv::base::ELogicError(("unknown type " + std::to_string(typeId)).c_str());
    }

    CMessageType empty;
    CMessageType table;
    CMessageType wrapper;
};

} // namespace Poker::wiretest
