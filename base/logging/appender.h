#pragma once
// The outputs of the logging layer. The logging manager creates each configured appender
// through the factory registered under its type name, configures it from its XML element and
// writes to it every record of its loggers whose level reaches the appender's level.
//
// Threads: the manager calls write() with its own mutex held, so records reach an appender
// one at a time; configure, setDefaults and save are called by the manager under the same
// mutex.

#include "base/config/configurable.h"
#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orv::base::logging {

class IAppender : public config::IConfigurable, private NoCopy
{
public:
    // `baseFolder` is the folder against which file appenders resolve relative names (empty:
    // names are used as given); `level` is the lowest record level the appender receives.
    IAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);
    ~IAppender() override;

    const CStringUtf8& name() const noexcept { return m_name; }
    std::int32_t level() const noexcept { return m_level; }
    const CStringUtf8& baseFolder() const noexcept { return m_baseFolder; }

    // Writes one record: `text` is NUL-terminated and `length` bytes long. Levels are not
    // looked at here; the manager filters before the call.
    virtual void write(const char* text, std::size_t length) = 0;

    // Appenders without settings keep these.
    void configure(const xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(xml::CXmlWriter& writer) const override;

private:
    CStringUtf8 m_baseFolder;
    CStringUtf8 m_name;
    std::int32_t m_level;
};

// Creates the appenders of one type name. Stateless.
class IAppenderFactory
{
public:
    virtual ~IAppenderFactory() = default;
    virtual std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                              const CStringUtf8& baseFolder) const = 0;
};

// The factory of any appender whose constructor takes (name, level, base folder).
template <typename Appender> class CAppenderFactory : public IAppenderFactory
{
public:
    std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                      const CStringUtf8& baseFolder) const override
    {
        return std::make_unique<Appender>(name, level, baseFolder);
    }
};

} // namespace orv::base::logging
