#include "services/compiled_resources.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Q_INIT_RESOURCE declares the bundle's registration function in the scope it is used in, which
// must be the global one.
static void initChatViewResources()
{
    Q_INIT_RESOURCE(chat_view);
}

#ifdef VQ_HAS_COMPILED_CERTIFICATES
static void initCertificateResources()
{
    Q_INIT_RESOURCE(certificates);
}
#endif

namespace Poker::cc {

void registerCompiledResources()
{
    initChatViewResources();
#ifdef VQ_HAS_COMPILED_CERTIFICATES
    initCertificateResources();
#endif
}

QString fillResourceTemplate(const QString& templateText, const QStringList& values)
{
    QString result;
    result.reserve(templateText.size());
    const int length = templateText.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = templateText.at(i);
        if (c != QLatin1Char('%') || i + 1 >= length) {
            result.append(c);
            continue;
        }
        const QChar next = templateText.at(i + 1);
        if (next == QLatin1Char('%')) {
            result.append(QLatin1Char('%'));
            ++i;
            continue;
        }
        const int index = next.digitValue();
        if (next.unicode() >= '1' && next.unicode() <= '9' && index <= values.size()) {
            result.append(values.at(index - 1));
            ++i;
            continue;
        }
        result.append(c);
    }
    return result;
}

} // namespace Poker::cc
