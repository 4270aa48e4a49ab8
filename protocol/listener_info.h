#pragma once
// One network endpoint of a server, as server-to-server messages carry it ("listeners" of
// ConfigureGameServer, the proxy listener lists of FrontEndServersList): the channel it
// serves, where it is reached and where it listens, the socket kind, payload protocol, TLS
// version, framing, certificate material and WebSocket URI. It is both a wire record and a
// configurable object (one XML element whose certificate files are read into certData and
// caData). The client only decodes it; it never configures a listener.
//
// A plain value used by one thread at a time.

#include "base/config/configurable.h"
#include "base/string_utf8.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CListenerInfo : public ISerializable, public orv::base::config::IConfigurable
{
public:
    // The protocol version from which wsUri is on the wire.
    static constexpr std::uint32_t kWsUriSinceVersion = 246;

    CListenerInfo();

    // channel, address, port, listenAddress, listenPort, [wsUri from 246], socketType,
    // protocolType, sslVersion, frameType, certData, caData.
    void write(CSerializeOutStream& out) const override;
    // The same order, then normalize; below version 246 wsUri becomes empty.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CListenerInfo( channel=..., ..., ca-data=Yes" (or "No "); no certificate material and
    // no closing parenthesis.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Reads the attributes of `element`; "port", "socket-type" and "protocol-type" are
    // required. "pem-file" (else "cert-file") and "ca-file" name files whose whole content
    // becomes certData and caData. Throws the XML, conversion and file errors; fields set
    // before a failure keep their new values.
    void configure(const orv::base::xml::CXmlElem& element) override;
    // The constructor's values.
    void setDefaults() override;
    // Writes the attributes that configure reads back into the same fields.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // Replaces an unknown socketType ("Simple", "SSL"), protocolType ("Binary", "JSON"),
    // sslVersion ("TLSv1", "TLSv1_2", "SSLv23") or frameType ("", "ws") by its default (the
    // first of each list). Exact, case-sensitive comparison.
    void normalize();

    orv::base::CStringUtf8 channel;
    orv::base::CStringUtf8 address;
    std::uint32_t port = 0;
    orv::base::CStringUtf8 listenAddress;
    std::uint32_t listenPort = 0;
    orv::base::CStringUtf8 socketType;
    orv::base::CStringUtf8 protocolType;
    orv::base::CStringUtf8 sslVersion;
    orv::base::CStringUtf8 frameType;
    orv::base::CStringUtf8 certData; // never travels in texts or logs
    orv::base::CStringUtf8 caData;
    orv::base::CStringUtf8 certFile; // not on the wire
    orv::base::CStringUtf8 caFile;   // not on the wire
    orv::base::CStringUtf8 wsUri;
};

} // namespace Poker
