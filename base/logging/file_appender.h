#pragma once
// The "file" appender: every record appended to one file. Paths come from the logging
// configuration and are used only with plain file calls.
//
// XML attributes: "file-name" (required), "owner" and "group" (kept and saved back, not
// applied), "truncate" (only the exact text "true" empties the file when it is opened).
//
// Threads: see appender.h; the open file is also guarded by the appender's own mutex.

#include "base/logging/appender.h"
#include "base/system/mutex.h"

#include <memory>

namespace orv::base::system {
class CFile;
}

namespace orv::base::logging {

class CFileAppender : public IAppender
{
public:
    // Log files hold personal data: a file created by the appender is readable and writable
    // by its user only.
    static constexpr unsigned int kLogFilePermissions = 0600;

    CFileAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);
    ~CFileAppender() override;

    // Reads the attributes and opens the file; the file layer's errors propagate.
    void configure(const xml::CXmlElem& element) override;
    // Forgets the file name and closes the file.
    void setDefaults() override;
    void save(xml::CXmlWriter& writer) const override;
    // Writes the bytes without a flush (closing the file flushes). A write error is reported
    // on standard error with the record, and logging goes on.
    void write(const char* text, std::size_t length) override;

    // Makes `path` the appender's file: an empty path closes the file; otherwise the new
    // file is opened (appending, or emptied when truncate is set; created when missing) and
    // only then replaces the current one. A relative path is taken against the base folder
    // when there is one. An open failure (EOSError) leaves the current file in use.
    void open(const CStringUtf8& path);

    const CStringUtf8& fileName() const noexcept { return m_fileName; }
    const CStringUtf8& folder() const noexcept { return m_folder; }
    const CStringUtf8& owner() const noexcept { return m_owner; }
    const CStringUtf8& group() const noexcept { return m_group; }
    bool truncate() const noexcept { return m_truncate; }
    bool isOpen() const;

protected:
    // "owner", "group" and "truncate".
    void readCommonAttributes(const xml::CXmlElem& element);
    // Splits `path` into the folder and file name.
    void setPath(const CStringUtf8& path);
    // The folder, "/" and `name` (just the name when there is no folder).
    CStringUtf8 pathInFolder(const CStringUtf8& name) const;
    // Writes the record to the open file, if any.
    void writeToFile(const char* text, std::size_t length);

    CStringUtf8 m_fileName;
    CStringUtf8 m_folder;
    CStringUtf8 m_owner;
    CStringUtf8 m_group;

private:
    mutable system::CMutex m_mutex;
    std::unique_ptr<system::CFile> m_file;
    bool m_truncate = false;
};

using CFileAppenderFactory = CAppenderFactory<CFileAppender>;

} // namespace orv::base::logging
