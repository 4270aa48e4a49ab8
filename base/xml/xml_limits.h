#pragma once
// Bounds on an XML document, checked by one linear scan before TinyXML sees it.
//
// TinyXML parses recursively (a deep enough document overflows the stack), its time grows with
// the square of the depth, and its duplicate-attribute check is linear per attribute. Documents
// come from the server, the updater and skins, so CXmlDocument refuses any document beyond these
// bounds with EXmlException before parsing. The bounds sit far above any real document: the
// deepest real ones nest about a dozen elements, the widest elements carry a few dozen
// attributes, and the largest skin files are a few hundred kilobytes.
//
// Stateless: any thread.

#include "base/string_utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv::base::xml {

struct CXmlLimits
{
    std::size_t maxBytes;
    std::size_t maxDepth;
    std::size_t maxAttributes; // per element

    // Configuration files of the client and its content: converters, logging, sections.
    static constexpr CXmlLimits configuration() noexcept { return {4u << 20, 128, 1024}; }
    // What the server sends as XML: its configuration, custom options and prize tables.
    static constexpr CXmlLimits server() noexcept { return {8u << 20, 128, 1024}; }
    // One file of a skin.
    static constexpr CXmlLimits skin() noexcept { return {16u << 20, 128, 1024}; }
};

// Throws EXmlException naming `source` and the bound when the text is larger, nests deeper or
// has an element with more attributes than the limits allow. Markup inside comments, CDATA
// sections, processing instructions and quoted attribute values is not counted. The scan
// does not judge well-formedness: TinyXML does that afterwards.
void checkXmlLimits(std::string_view text, const CXmlLimits& limits, const CStringUtf8& source);
// The size bound alone, for a file before it is read.
void checkXmlSize(std::uint64_t bytes, const CXmlLimits& limits, const CStringUtf8& source);
// The EXmlException of a document that ran out of memory while parsing.
[[noreturn]] void throwXmlOutOfMemory(const CStringUtf8& source);

} // namespace orv::base::xml
