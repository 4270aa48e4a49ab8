#include "base/logging/appender.h"

namespace orv::base::logging {

IAppender::IAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder)
    : m_baseFolder(baseFolder), m_name(name), m_level(level)
{}

IAppender::~IAppender() = default;

void IAppender::configure(const xml::CXmlElem&) {}

void IAppender::setDefaults() {}

void IAppender::save(xml::CXmlWriter&) const {}

} // namespace orv::base::logging
