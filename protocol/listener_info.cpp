#include "protocol/listener_info.h"

#include "base/config/configurator.h"
#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "protocol/wire_serializers.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ListenerTextSerializer = CSerializer<CStringUtf8>;
using ListenerPortSerializer = CSerializer<unsigned int>;

constexpr const char* kListenerSimple = "Simple";
constexpr const char* kListenerBinary = "Binary";
constexpr const char* kListenerTlsV1 = "TLSv1";
constexpr const char* kListenerAnyAddress = "::";

// The allowed values of one enumerated text; the first is its default.
struct ListenerChoice
{
    CStringUtf8 CListenerInfo::*field;
    const char* allowed[3];
};

const ListenerChoice kListenerChoices[] = {
    {&CListenerInfo::socketType, {kListenerSimple, "SSL", nullptr}},
    {&CListenerInfo::protocolType, {kListenerBinary, "JSON", nullptr}},
    {&CListenerInfo::sslVersion, {kListenerTlsV1, "TLSv1_2", "SSLv23"}},
    {&CListenerInfo::frameType, {"", "ws", nullptr}},
};

CStringUtf8 listenerOptionalText(const orv::base::xml::CXmlElem& element, const char* name,
                                 const CStringUtf8& fallback)
{
    return element.hasAttribute(name) ? element.attributeValue(name) : fallback;
}

} // namespace

CListenerInfo::CListenerInfo()
{
    setDefaults();
}

void CListenerInfo::write(CSerializeOutStream& out) const
{
    ListenerTextSerializer::write(out, channel);
    ListenerTextSerializer::write(out, address);
    ListenerPortSerializer::write(out, port);
    ListenerTextSerializer::write(out, listenAddress);
    ListenerPortSerializer::write(out, listenPort);
    ListenerTextSerializer::writeIfVersion(out, wsUri, kWsUriSinceVersion);
    ListenerTextSerializer::write(out, socketType);
    ListenerTextSerializer::write(out, protocolType);
    ListenerTextSerializer::write(out, sslVersion);
    ListenerTextSerializer::write(out, frameType);
    ListenerTextSerializer::write(out, certData);
    ListenerTextSerializer::write(out, caData);
}

void CListenerInfo::read(CSerializeInStream& in)
{
    ListenerTextSerializer::read(in, channel);
    ListenerTextSerializer::read(in, address);
    ListenerPortSerializer::read(in, port);
    ListenerTextSerializer::read(in, listenAddress);
    ListenerPortSerializer::read(in, listenPort);
    ListenerTextSerializer::readIfVersion(in, wsUri, CStringUtf8(), kWsUriSinceVersion);
    ListenerTextSerializer::read(in, socketType);
    ListenerTextSerializer::read(in, protocolType);
    ListenerTextSerializer::read(in, sslVersion);
    ListenerTextSerializer::read(in, frameType);
    ListenerTextSerializer::read(in, certData);
    ListenerTextSerializer::read(in, caData);
    normalize();
}

std::uint64_t CListenerInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 2 * ListenerPortSerializer::size();
    for (const CStringUtf8* text : {&channel, &address, &listenAddress, &socketType, &protocolType,
                                    &sslVersion, &frameType, &certData, &caData}) {
        total += ListenerTextSerializer::size(*text);
    }
    if (version >= kWsUriSinceVersion) {
        total += ListenerTextSerializer::size(wsUri);
    }
    return total;
}

CStringUtf8 CListenerInfo::toString(std::uint32_t /*version*/) const
{
    CStringUtf8 text(256);
    text += "CListenerInfo( channel=";
    text += channel;
    text += ", socket=";
    text += socketType;
    text += ", protocol=";
    text += protocolType;
    text += ", ssl-version=";
    text += sslVersion;
    text += ", frame-type=";
    text += frameType;
    text += ", address=";
    text += address;
    text += ", port=";
    text += CStringUtf8::fromUInt(port);
    text += ", listen-address=";
    text += listenAddress;
    text += ", listen-port=";
    text += CStringUtf8::fromUInt(listenPort);
    text += ", ws-uri=";
    text += wsUri;
    text += ", cert-data=";
    text += certData.isEmpty() ? "No " : "Yes";
    text += ", ca-data=";
    text += caData.isEmpty() ? "No " : "Yes";
    return text;
}

void CListenerInfo::configure(const orv::base::xml::CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    channel = listenerOptionalText(element, "channel", CStringUtf8());
    address = listenerOptionalText(element, "address", CStringUtf8());
    port = element.attributeValue("port").toUInt32();
    listenAddress = listenerOptionalText(element, "listen-address", kListenerAnyAddress);
    listenPort = element.hasAttribute("listen-port")
                     ? element.attributeValue("listen-port").toUInt32()
                     : port;
    wsUri = listenerOptionalText(element, "ws-uri", CStringUtf8());
    socketType = element.attributeValue("socket-type");
    protocolType = element.attributeValue("protocol-type");
    sslVersion = listenerOptionalText(element, "ssl-version", kListenerTlsV1);
    frameType = listenerOptionalText(element, "frame-type", CStringUtf8());

    const char* certificateAttribute = element.hasAttribute("pem-file")    ? "pem-file"
                                       : element.hasAttribute("cert-file") ? "cert-file"
                                                                           : nullptr;
    if (certificateAttribute != nullptr) {
        certFile = element.attributeValue(certificateAttribute);
        certData = orv::base::config::loadFileToString(certFile);
    } else {
        certFile.clear();
        certData.clear();
    }
    if (element.hasAttribute("ca-file")) {
        caFile = element.attributeValue("ca-file");
        caData = orv::base::config::loadFileToString(caFile);
    } else {
        caFile.clear();
        caData.clear();
    }
    normalize();
}

void CListenerInfo::setDefaults()
{
    channel.clear();
    address.clear();
    port = 0;
    listenAddress.clear();
    listenPort = 0;
    socketType = kListenerSimple;
    protocolType = kListenerBinary;
    sslVersion = kListenerTlsV1;
    frameType.clear();
    certData.clear();
    caData.clear();
    certFile.clear();
    caFile.clear();
    wsUri.clear();
}

void CListenerInfo::save(orv::base::xml::CXmlWriter& writer) const
{
    if (!channel.isEmpty()) {
        writer.writeAttribute("channel", channel);
    }
    if (!address.isEmpty()) {
        writer.writeAttribute("address", address);
    }
    writer.writeAttribute("port", CStringUtf8::fromUInt(port));
    if (listenAddress != kListenerAnyAddress) {
        writer.writeAttribute("listen-address", listenAddress);
    }
    if (listenPort != port) {
        writer.writeAttribute("listen-port", CStringUtf8::fromUInt(listenPort));
    }
    if (!wsUri.isEmpty()) {
        writer.writeAttribute("ws-uri", wsUri);
    }
    writer.writeAttribute("socket-type", socketType);
    writer.writeAttribute("protocol-type", protocolType);
    if (!frameType.isEmpty()) {
        writer.writeAttribute("frame-type", frameType);
    }
    if (sslVersion != kListenerTlsV1) {
        writer.writeAttribute("ssl-version", sslVersion);
    }
    if (!certFile.isEmpty()) {
        writer.writeAttribute("cert-file", certFile);
    }
    if (!caFile.isEmpty()) {
        writer.writeAttribute("ca-file", caFile);
    }
}

void CListenerInfo::normalize()
{
    for (const ListenerChoice& choice : kListenerChoices) {
        CStringUtf8& value = this->*choice.field;
        bool known = false;
        for (const char* allowed : choice.allowed) {
            if (allowed != nullptr && value == allowed) {
                known = true;
            }
        }
        if (!known) {
            value = choice.allowed[0];
        }
    }
}

} // namespace Poker
