#pragma once

namespace orv::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace orv::base::xml

namespace orv::base::config {

// An object that reads its settings from one XML element and writes them back.
// A class with other bases keeps this interface as a base of its own, so that the
// configuration registry can hold a plain pointer to it.
class IConfigurable
{
public:
    virtual ~IConfigurable() = default;

    // Reads the settings from `element`; a missing required attribute throws
    // EAttributeNotFound (through CXmlElem::attribute).
    virtual void configure(const xml::CXmlElem& element) = 0;
    // Returns to the built-in settings.
    virtual void setDefaults() = 0;
    // Writes the settings into the element that the caller has opened with
    // writeStartElement (and closes after this call): attributes first, then child elements.
    virtual void save(xml::CXmlWriter& writer) const = 0;
};

} // namespace orv::base::config
