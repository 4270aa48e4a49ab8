#include "base/logging/file_appender.h"

#include "base/directory.h"
#include "base/exceptions.h"
#include "base/file.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <cstdio>

namespace orv::base::logging {

CFileAppender::CFileAppender(const CStringUtf8& name, std::int32_t level,
                             const CStringUtf8& baseFolder)
    : IAppender(name, level, baseFolder)
{}

CFileAppender::~CFileAppender() = default;

void CFileAppender::readCommonAttributes(const xml::CXmlElem& element)
{
    m_owner = element.hasAttribute("owner") ? element.attributeValue("owner") : CStringUtf8();
    m_group = element.hasAttribute("group") ? element.attributeValue("group") : CStringUtf8();
    m_truncate = element.hasAttribute("truncate") && element.attributeValue("truncate") == "true";
}

void CFileAppender::setPath(const CStringUtf8& path)
{
    m_folder = system::splitPath(path, m_fileName);
}

CStringUtf8 CFileAppender::pathInFolder(const CStringUtf8& name) const
{
    if (m_folder.isEmpty())
        return name;
    return m_folder + "/" + name;
}

void CFileAppender::configure(const xml::CXmlElem& element)
{
    readCommonAttributes(element);
    const CStringUtf8 path = element.attributeValue("file-name");
    setPath(path);
    open(path);
}

void CFileAppender::setDefaults()
{
    m_fileName.clear();
    open(m_fileName);
}

void CFileAppender::save(xml::CXmlWriter& writer) const
{
    writer.writeAttribute("file-name", pathInFolder(m_fileName));
    if (!m_owner.isEmpty())
        writer.writeAttribute("owner", m_owner);
    if (!m_group.isEmpty())
        writer.writeAttribute("group", m_group);
    if (m_truncate)
        writer.writeAttribute("truncate", "true");
}

void CFileAppender::open(const CStringUtf8& path)
{
    system::CMutexLocker lock(m_mutex);
    if (path.isEmpty()) {
        m_file.reset();
        return;
    }
    CStringUtf8 fullPath = path;
    if (!path.startsWith("/") && path.view().find(':') == std::string_view::npos &&
        !baseFolder().isEmpty())
        fullPath = baseFolder() + "/" + path;
    const int flags =
        m_truncate ? system::CFile::kWriteOnly | system::CFile::kCreate | system::CFile::kTruncate
                   : system::CFile::kWriteOnly | system::CFile::kCreate | system::CFile::kAppend;
    // The owner and group are not applied: no file's ownership is changed from configuration.
    auto file = std::make_unique<system::CFile>(fullPath, flags, kLogFilePermissions);
    m_file = std::move(file);
}

bool CFileAppender::isOpen() const
{
    system::CMutexLocker lock(m_mutex);
    return m_file != nullptr;
}

void CFileAppender::writeToFile(const char* text, std::size_t length)
{
    system::CMutexLocker lock(m_mutex);
    if (!m_file)
        return;
    try {
        m_file->write(text, length);
    } catch (const EOSError& e) {
        std::fprintf(stderr, "%s\n%s\n", e.what(), text);
    }
}

void CFileAppender::write(const char* text, std::size_t length)
{
    writeToFile(text, length);
}

} // namespace orv::base::logging
