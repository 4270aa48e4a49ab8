#include "services/network_request.h"

#include "base/qt_text.h"

#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkRequest>
#include <QString>

namespace Poker::cc {

using orv::base::CStringUtf8;

CNetworkRequest::CNetworkRequest(std::int32_t requestKind, const CStringUtf8& address)
    : kind(requestKind), url(address)
{}

CNetworkRequest::~CNetworkRequest() = default;

void CNetworkRequest::addFormField(const CStringUtf8& name, const QByteArray& value)
{
    if (multiPart == nullptr) {
        multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    }
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(orv::base::toQString(name)));
    part.setBody(value);
    multiPart->append(part);
}

void CNetworkRequest::addFileField(const CStringUtf8& name, const char* data, int size,
                                   const CStringUtf8& fileName, const CStringUtf8& contentType)
{
    if (multiPart == nullptr) {
        multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    }
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, orv::base::toQString(contentType));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                       .arg(orv::base::toQString(name), orv::base::toQString(fileName)));
    part.setBody(QByteArray(data, size > 0 ? size : 0));
    multiPart->append(part);
}

void CNetworkRequest::addRawHeader(const QByteArray& name, const QByteArray& value)
{
    rawHeaders.emplace_back(name, value);
}

} // namespace Poker::cc
