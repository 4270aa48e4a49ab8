#pragma once

#include "base/string_utf8.h"

#include <cstddef>
#include <vector>

namespace orv::base::xml {

// Streaming XML writer into a CStringUtf8. Misuse (a second root, attributes after content,
// an end without a start...) throws EXmlException before anything is appended, so the text
// stays well-formed up to the failed call. Attribute values and text are XML-escaped; element
// and attribute names are written as given and must be program constants, never outside text.
//
// By default each element starts on its own line, indented by two blanks per level; text
// stays on the line of its element, and the root's end tag has no line feed after it.
//
// No locking: one thread at a time.
class CXmlWriter
{
public:
    CXmlWriter();

    // `indentChar` must be a 7-bit character other than NUL (EInvalidArgument otherwise).
    void setIndentation(bool enabled, char indentChar = ' ', std::size_t perLevel = 2);
    // Drops the output and the open elements; keeps the indentation settings.
    void reset();

    void writeHeader();
    void writeStartElement(const CStringUtf8& name);
    void writeAttribute(const CStringUtf8& name, const CStringUtf8& value);
    void writeText(const CStringUtf8& text);
    // Appends the text as it is, without escaping.
    void writeRaw(const CStringUtf8& text);
    void writeCData(const CStringUtf8& text);
    void writeComment(const CStringUtf8& text);
    void writeEmptyLine();
    void writeEndElement();
    void writeIndent(std::size_t levels);

    const CStringUtf8& text() const { return m_output; }

private:
    void closeWaitingTagForContent();
    void breakLineAndIndent();

    std::vector<CStringUtf8> m_openElements;
    bool m_tagClosed = true;
    bool m_headerWritten = false;
    bool m_rootStarted = false;
    bool m_contentWritten = false;
    CStringUtf8 m_output;
    bool m_indent = true;
    char m_indentChar = ' ';
    std::size_t m_indentPerLevel = 2;
};

} // namespace orv::base::xml
