#include "base/xml/xml_writer.h"

#include "base/exceptions.h"

#include <string_view>

namespace orv::base::xml {

namespace {

constexpr std::size_t kXmlWriterInitialCapacity = 1024;

} // namespace

CXmlWriter::CXmlWriter() : m_output(kXmlWriterInitialCapacity) {}

void CXmlWriter::setIndentation(bool enabled, char indentChar, std::size_t perLevel)
{
    // The character is appended byte by byte: anything but 7-bit text would break UTF-8.
    if (indentChar <= 0) {
        throw EInvalidArgument("CXmlWriter::setIndentation: indentation char should be 7-bit");
    }
    m_indent = enabled;
    m_indentChar = indentChar;
    m_indentPerLevel = perLevel;
}

void CXmlWriter::reset()
{
    m_openElements.clear();
    m_output.clear();
    m_tagClosed = true;
    m_headerWritten = false;
    m_rootStarted = false;
    m_contentWritten = false;
}

void CXmlWriter::writeHeader()
{
    if (m_rootStarted) {
        throw EXmlException("CXmlWriter: header shold be written first");
    }
    if (m_headerWritten) {
        throw EXmlException("CXmlWriter: header already written");
    }
    m_output += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    if (m_indent) {
        m_output += "\n";
    }
    m_headerWritten = true;
}

void CXmlWriter::writeStartElement(const CStringUtf8& name)
{
    if (m_openElements.empty() && m_rootStarted) {
        throw EXmlException("CXmlWriter: only one root tag allowed");
    }
    m_openElements.reserve(m_openElements.size() + 1); // nothing appended if this throws
    breakLineAndIndent();
    m_output += "<";
    m_output += name;
    m_openElements.push_back(name);
    m_tagClosed = false;
    m_rootStarted = true;
    m_contentWritten = false;
}

void CXmlWriter::writeAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (m_tagClosed) {
        throw EXmlException("CXmlWriter: current tag closed to write attributes");
    }
    m_output += " ";
    m_output += name;
    m_output += "=\"";
    m_output.appendXmlEscaped(value.c_str());
    m_output += "\"";
}

void CXmlWriter::writeText(const CStringUtf8& text)
{
    closeWaitingTagForContent();
    m_output.appendXmlEscaped(text.c_str());
}

void CXmlWriter::writeRaw(const CStringUtf8& text)
{
    closeWaitingTagForContent();
    m_output += text;
}

void CXmlWriter::writeCData(const CStringUtf8& text)
{
    if (std::string_view(text.c_str(), text.length()).find("]]>") != std::string_view::npos) {
        throw EXmlException("CXmlWriter: ']]>' is not allowed within CData");
    }
    closeWaitingTagForContent();
    m_output += "<![CDATA[";
    m_output += text;
    m_output += "]]>";
}

void CXmlWriter::writeComment(const CStringUtf8& text)
{
    breakLineAndIndent();
    m_output += "<!-- ";
    m_output += text;
    m_output += " -->";
    if (m_indent) {
        m_output += "\n";
    }
    m_tagClosed = true;
    m_contentWritten = false;
}

void CXmlWriter::writeEmptyLine()
{
    breakLineAndIndent();
    m_output += "\n";
    m_tagClosed = true;
    m_contentWritten = false;
}

void CXmlWriter::writeEndElement()
{
    if (m_openElements.empty()) {
        throw EXmlException("CXmlWriter: writeEndElement not match with wtiteStartElement");
    }
    if (!m_tagClosed) {
        // No content: an empty-element tag.
        m_output += "/";
    } else {
        if (!m_contentWritten) {
            writeIndent(m_openElements.size() - 1);
        }
        m_output += "</";
        m_output += m_openElements.back();
    }
    m_output += ">";
    m_openElements.pop_back();
    if (m_indent && !m_openElements.empty()) {
        m_output += "\n";
    }
    m_tagClosed = true;
    m_contentWritten = false;
}

void CXmlWriter::writeIndent(std::size_t levels)
{
    if (!m_indent) {
        return;
    }
    for (std::size_t i = 0, n = levels * m_indentPerLevel; i < n; ++i) {
        m_output += m_indentChar;
    }
}

void CXmlWriter::closeWaitingTagForContent()
{
    if (!m_tagClosed) {
        m_output += ">";
    }
    m_tagClosed = true;
    m_contentWritten = true;
}

void CXmlWriter::breakLineAndIndent()
{
    if (!m_tagClosed) {
        m_output += ">";
        if (m_indent) {
            m_output += "\n";
        }
    } else if (m_contentWritten && m_indent) {
        m_output += "\n";
    }
    writeIndent(m_openElements.size());
}

} // namespace orv::base::xml
