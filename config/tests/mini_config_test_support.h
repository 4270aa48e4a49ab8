#pragma once
// Helpers of the mini configuration tests: a brand of their own and documents built from parts.

#include "base/string_utf8.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_limits.h"
#include "config/converters/converter_registry.h"
#include "config/mini_config.h"
#include "config/poker_configuration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Poker::testing {

// The parts every document needs, around `body`.
inline std::string miniConfigDocument(const std::string& body)
{
    return "<mini-config><custom-options/><rate-table/>" + body + "</mini-config>";
}

// A mini configuration over a brand object that each test may adjust before create().
class CMiniConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { initConverterTables(); }

    CMiniConfig& create()
    {
        m_config = std::make_unique<CMiniConfig>(brand);
        return *m_config;
    }

    CMiniConfig& config() { return m_config ? *m_config : create(); }

    // Parses and loads the document as the handler of "ConfigureClient" does.
    void load(const std::string& xml, std::int64_t version = 1)
    {
        orv::base::xml::CXmlDocument document;
        const orv::base::xml::CXmlElem root = document.parse(orv::base::CStringUtf8(xml.c_str()),
                                                             orv::base::xml::CXmlLimits::server());
        config().load(root, version);
    }

    common::CPokerConfiguration brand;

private:
    std::unique_ptr<CMiniConfig> m_config;
};

} // namespace Poker::testing
