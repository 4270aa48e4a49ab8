#include "base/xml/xml_limits.h"

#include "base/exceptions.h"

namespace orv::base::xml {

namespace {

// "XML document '<source>' refused: <reason>".
[[noreturn]] void xmlDocumentRefused(const CStringUtf8& source, const CStringUtf8& reason)
{
    CStringUtf8 message("XML document '");
    message += source;
    message += "' refused: ";
    message += reason;
    throw EXmlException(message);
}

[[noreturn]] void xmlLimitExceeded(const CStringUtf8& source, const char* what, std::uint64_t bound)
{
    xmlDocumentRefused(source, CStringUtf8(what) + " " + CStringUtf8::fromUInt64(bound));
}

} // namespace

void checkXmlSize(std::uint64_t bytes, const CXmlLimits& limits, const CStringUtf8& source)
{
    if (bytes > limits.maxBytes) {
        xmlLimitExceeded(source, "larger than the bound in bytes of", limits.maxBytes);
    }
}

void throwXmlOutOfMemory(const CStringUtf8& source)
{
    xmlDocumentRefused(source, CStringUtf8("out of memory"));
}

void checkXmlLimits(std::string_view text, const CXmlLimits& limits, const CStringUtf8& source)
{
    checkXmlSize(text.size(), limits, source);
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::size_t depth = 0;
    // Moves past the next `end`, or to the end of the text when there is none.
    const auto skipPast = [&](std::string_view end) {
        const std::size_t at = text.find(end, i);
        i = at == std::string_view::npos ? n : at + end.size();
    };
    while (i < n) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos || open + 1 >= n) {
            break;
        }
        i = open + 1;
        const char kind = text[i];
        if (kind == '?') {
            skipPast("?>");
        } else if (kind == '!') {
            if (text.compare(i, 3, "!--") == 0) {
                i += 3;
                skipPast("-->");
            } else if (text.compare(i, 8, "![CDATA[") == 0) {
                i += 8;
                skipPast("]]>");
            } else {
                skipPast(">"); // a declaration; TinyXML also takes it up to the first '>'
            }
        } else if (kind == '/') {
            depth -= depth > 0 ? 1 : 0;
            skipPast(">");
        } else {
            // A start tag: every '=' outside quoted values begins an attribute.
            std::size_t attributes = 0;
            char quote = '\0';
            for (; i < n; ++i) {
                const char c = text[i];
                if (quote != '\0') {
                    quote = c == quote ? '\0' : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    ++attributes;
                } else if (c == '>') {
                    break;
                }
            }
            const bool empty = i < n && text[i - 1] == '/';
            i = i < n ? i + 1 : n;
            if (attributes > limits.maxAttributes) {
                xmlLimitExceeded(source, "an element has more attributes than",
                                 limits.maxAttributes);
            }
            if (!empty && ++depth > limits.maxDepth) {
                xmlLimitExceeded(source, "elements nest deeper than", limits.maxDepth);
            }
        }
    }
}

} // namespace orv::base::xml
