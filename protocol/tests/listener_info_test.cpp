#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "protocol/listener_info.h"
#include "protocol/serialize_stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;
using Poker::CListenerInfo;
using Poker::CSerializeInStream;
using Poker::CSerializeOutStream;

std::string listenerWire(const CListenerInfo& info, std::uint32_t version)
{
    std::string bytes(static_cast<std::size_t>(info.size(version)), '\0');
    CSerializeOutStream out(bytes.data(), bytes.size(), version);
    info.write(out);
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(out.bytesWritten(), bytes.size());
    return bytes;
}

CListenerInfo listenerFromWire(const std::string& bytes, std::uint32_t version)
{
    CListenerInfo info;
    CSerializeInStream in(bytes.data(), bytes.size(), version);
    info.read(in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.bytesRead(), bytes.size());
    return info;
}

std::string listenerSaved(const CListenerInfo& info)
{
    CXmlWriter writer;
    writer.writeStartElement("listener");
    info.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

CListenerInfo listenerSample()
{
    CListenerInfo info;
    info.channel = "lobby";
    info.address = "lobby.example";
    info.port = 443;
    info.listenAddress = "0.0.0.0";
    info.listenPort = 8443;
    info.socketType = "SSL";
    info.protocolType = "JSON";
    info.sslVersion = "TLSv1_2";
    info.frameType = "ws";
    info.certData = "CERT";
    info.caData = "CA";
    info.certFile = "not on the wire";
    info.wsUri = "/ws";
    return info;
}

TEST(ListenerInfoTest, WireFormBeforeAndFromVersion246)
{
    CListenerInfo info;
    info.channel = "c";
    info.port = 0x01020304;
    info.listenPort = 7;
    const std::string old = listenerWire(info, 245);
    const std::string expected245 = std::string("\x01\x00"
                                                "c",
                                                3) +             // channel
                                    std::string("\x00\x00", 2) + // address
                                    std::string("\x04\x03\x02\x01", 4) +
                                    std::string("\x00\x00", 2) + // listenAddress
                                    std::string("\x07\x00\x00\x00", 4) +
                                    std::string("\x06\x00"
                                                "Simple",
                                                8) +
                                    std::string("\x06\x00"
                                                "Binary",
                                                8) +
                                    std::string("\x05\x00"
                                                "TLSv1",
                                                7) +
                                    std::string(6, '\0'); // frameType, certData, caData
    EXPECT_EQ(old, expected245);

    info.wsUri = "/u";
    const std::string current = listenerWire(info, 246);
    EXPECT_EQ(info.size(246), info.size(245) + 4);
    // wsUri follows listenPort, which ends at byte 15.
    EXPECT_EQ(current.substr(0, 15), expected245.substr(0, 15));
    EXPECT_EQ(current.substr(15, 4), std::string("\x02\x00/u", 4));
    EXPECT_EQ(current.substr(19), expected245.substr(15));
    EXPECT_EQ(CListenerInfo().size(246), CListenerInfo().size(245) + 2);
}

TEST(ListenerInfoTest, RoundTripAndVersionGate)
{
    const CListenerInfo sample = listenerSample();
    for (std::uint32_t version : {245u, 246u, Poker::kAllVersions}) {
        SCOPED_TRACE(version);
        const CListenerInfo back = listenerFromWire(listenerWire(sample, version), version);
        EXPECT_EQ(back.channel, "lobby");
        EXPECT_EQ(back.address, "lobby.example");
        EXPECT_EQ(back.port, 443u);
        EXPECT_EQ(back.listenAddress, "0.0.0.0");
        EXPECT_EQ(back.listenPort, 8443u);
        EXPECT_EQ(back.socketType, "SSL");
        EXPECT_EQ(back.protocolType, "JSON");
        EXPECT_EQ(back.sslVersion, "TLSv1_2");
        EXPECT_EQ(back.frameType, "ws");
        EXPECT_EQ(back.certData, "CERT");
        EXPECT_EQ(back.caData, "CA");
        EXPECT_EQ(back.certFile, "");
        EXPECT_EQ(back.wsUri, version >= 246 ? "/ws" : "");
    }

    // A long text takes the 4-byte length form, and size follows it.
    CListenerInfo big = listenerSample();
    big.certData = CStringUtf8(std::string(40000, 'k'));
    EXPECT_EQ(big.size(246), listenerSample().size(246) + 40000 - 4 + 2);
    EXPECT_EQ(listenerFromWire(listenerWire(big, 246), 246).certData.length(), 40000u);
}

TEST(ListenerInfoTest, ReadingNormalizesUnknownValues)
{
    struct NormalizeCase
    {
        const char* socketType;
        const char* protocolType;
        const char* sslVersion;
        const char* frameType;
        const char* expected[4];
    };
    const NormalizeCase cases[] = {
        {"Simple", "Binary", "TLSv1", "", {"Simple", "Binary", "TLSv1", ""}},
        {"SSL", "JSON", "SSLv23", "ws", {"SSL", "JSON", "SSLv23", "ws"}},
        {"ssl", "json", "tlsv1_2", "WS", {"Simple", "Binary", "TLSv1", ""}},
        {"Plain", "XML", "TLSv1_3", "wss", {"Simple", "Binary", "TLSv1", ""}},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(c.socketType);
        CListenerInfo info;
        info.socketType = c.socketType;
        info.protocolType = c.protocolType;
        info.sslVersion = c.sslVersion;
        info.frameType = c.frameType;
        const CListenerInfo back = listenerFromWire(listenerWire(info, 246), 246);
        EXPECT_EQ(back.socketType, c.expected[0]);
        EXPECT_EQ(back.protocolType, c.expected[1]);
        EXPECT_EQ(back.sslVersion, c.expected[2]);
        EXPECT_EQ(back.frameType, c.expected[3]);
    }
}

TEST(ListenerInfoTest, ShortStreamMarksTheStreamFailed)
{
    const std::string bytes = listenerWire(listenerSample(), 246);
    CListenerInfo info;
    CSerializeInStream in(bytes.data(), bytes.size() - 3, 246);
    info.read(in);
    EXPECT_TRUE(in.failed());
}

TEST(ListenerInfoTest, DebugText)
{
    EXPECT_EQ(CListenerInfo().toString(246),
              "CListenerInfo( channel=, socket=Simple, protocol=Binary, ssl-version=TLSv1, "
              "frame-type=, address=, port=0, listen-address=, listen-port=0, ws-uri=, "
              "cert-data=No , ca-data=No ");
    const CStringUtf8 text = listenerSample().toString(0);
    EXPECT_EQ(text, "CListenerInfo( channel=lobby, socket=SSL, protocol=JSON, "
                    "ssl-version=TLSv1_2, frame-type=ws, address=lobby.example, port=443, "
                    "listen-address=0.0.0.0, listen-port=8443, ws-uri=/ws, cert-data=Yes, "
                    "ca-data=Yes");
}

// A fresh folder with the certificate files that configuration elements name.
class ListenerInfoConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vq_listener_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        std::ofstream(path("pem")) << "PEM CONTENT";
        std::ofstream(path("cert")) << "CERT CONTENT";
        std::ofstream(path("ca")) << "CA CONTENT";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string path(const std::string& name) const { return m_folder + "/" + name + ".pem"; }

    CListenerInfo configured(const std::string& attributes)
    {
        CListenerInfo info;
        info.configure(m_document.parse(("<listener " + attributes + "/>").c_str()));
        return info;
    }

    std::string m_folder;
    CXmlDocument m_document;
};

TEST_F(ListenerInfoConfigTest, MinimalElementTakesDefaults)
{
    const CListenerInfo info =
        configured(R"(port="8080" socket-type="Simple" protocol-type="Binary")");
    EXPECT_EQ(info.port, 8080u);
    EXPECT_EQ(info.listenPort, 8080u);
    EXPECT_EQ(info.listenAddress, "::");
    EXPECT_EQ(info.sslVersion, "TLSv1");
    EXPECT_EQ(info.frameType, "");
    EXPECT_EQ(info.certData, "");
    EXPECT_EQ(listenerSaved(info),
              R"(<listener port="8080" socket-type="Simple" protocol-type="Binary"/>)");
}

TEST_F(ListenerInfoConfigTest, FullElementReadsCertificateFilesAndSavesBack)
{
    const std::string attributes =
        "channel=\"lobby\" address=\"lobby.example\" port=\"443\" listen-address=\"0.0.0.0\" "
        "listen-port=\"8443\" ws-uri=\"/ws\" socket-type=\"SSL\" protocol-type=\"JSON\" "
        "ssl-version=\"TLSv1_2\" frame-type=\"ws\" pem-file=\"" +
        path("pem") + "\" cert-file=\"" + path("cert") + "\" ca-file=\"" + path("ca") + "\"";
    const CListenerInfo info = configured(attributes);
    EXPECT_EQ(info.channel, "lobby");
    EXPECT_EQ(info.listenPort, 8443u);
    EXPECT_EQ(info.wsUri, "/ws");
    EXPECT_EQ(info.certFile, path("pem").c_str()); // pem-file wins over cert-file
    EXPECT_EQ(info.certData, "PEM CONTENT");
    EXPECT_EQ(info.caFile, path("ca").c_str());
    EXPECT_EQ(info.caData, "CA CONTENT");

    const std::string saved = listenerSaved(info);
    EXPECT_EQ(saved, "<listener channel=\"lobby\" address=\"lobby.example\" port=\"443\" "
                     "listen-address=\"0.0.0.0\" listen-port=\"8443\" ws-uri=\"/ws\" "
                     "socket-type=\"SSL\" protocol-type=\"JSON\" frame-type=\"ws\" "
                     "ssl-version=\"TLSv1_2\" cert-file=\"" +
                         path("pem") + "\" ca-file=\"" + path("ca") + "\"/>");
    CXmlDocument again;
    CListenerInfo back;
    back.configure(again.parse(saved.c_str()));
    EXPECT_EQ(back.toString(246), info.toString(246));
    EXPECT_EQ(back.certData, info.certData);

    const CListenerInfo fromCertFile = configured(
        R"(port="1" socket-type="SSL" protocol-type="Binary" cert-file=")" + path("cert") + "\"");
    EXPECT_EQ(fromCertFile.certData, "CERT CONTENT");
    EXPECT_EQ(fromCertFile.caData, "");

    CListenerInfo reset = info;
    reset.setDefaults();
    EXPECT_EQ(reset.toString(246), CListenerInfo().toString(246));
    EXPECT_EQ(reset.listenAddress, "");
}

TEST_F(ListenerInfoConfigTest, ConfigurationErrors)
{
    struct ErrorCase
    {
        const char* name;
        std::string attributes;
        std::function<void(const orv::base::EException&)> check;
    };
    auto isType = [](auto* typed) {
        return [](const orv::base::EException& e) {
            EXPECT_NE(dynamic_cast<decltype(typed)>(&e), nullptr) << e.what();
        };
    };
    const ErrorCase cases[] = {
        {"no socket type", R"(channel="c" port="1" protocol-type="Binary")",
         isType(static_cast<const orv::base::xml::EAttributeNotFound*>(nullptr))},
        {"no protocol type", R"(port="1" socket-type="SSL")",
         isType(static_cast<const orv::base::xml::EAttributeNotFound*>(nullptr))},
        {"no port", R"(socket-type="SSL" protocol-type="Binary")",
         isType(static_cast<const orv::base::xml::EAttributeNotFound*>(nullptr))},
        {"bad port", R"(port="80x" socket-type="SSL" protocol-type="Binary")",
         isType(static_cast<const orv::base::EConversionException*>(nullptr))},
        {"bad listen port", R"(port="1" listen-port="-" socket-type="SSL" protocol-type="Binary")",
         isType(static_cast<const orv::base::EConversionException*>(nullptr))},
        {"missing certificate file",
         R"(port="1" socket-type="SSL" protocol-type="Binary" pem-file=")" + path("none") + "\"",
         isType(static_cast<const orv::base::EOSError*>(nullptr))},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            configured(c.attributes);
            ADD_FAILURE() << "no exception";
        } catch (const orv::base::EException& e) {
            c.check(e);
        }
    }

    // Fields read before the failing step keep their new values.
    CListenerInfo info;
    EXPECT_THROW(info.configure(m_document.parse(R"(<listener channel="c" port="9"/>)")),
                 orv::base::xml::EAttributeNotFound);
    EXPECT_EQ(info.channel, "c");
    EXPECT_EQ(info.port, 9u);
    EXPECT_EQ(info.listenAddress, "::");

    EXPECT_THROW(info.configure(CXmlElem()), orv::base::xml::EXmlNullNode);
}

} // namespace
