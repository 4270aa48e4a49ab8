#include "config/poker_configuration.h"

#include "base/exceptions.h"

#include <QVariant>
#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace Poker::common {

namespace {

std::atomic<CPokerConfiguration::ScriptErrorReporter> gPokerConfigurationScriptErrorReporter{
    nullptr};

const char kPokerConfigurationReadOnlyMessage[] =
    "!!!! CPokerConfiguration: a property value changed in read-only mode, exiting...";
constexpr int kPokerConfigurationReadOnlyExitCode = 69;

struct SSliderButtonKey
{
    BuyInSliderButton::Type type;
    const char* key;
};

const SSliderButtonKey kSliderButtonKeys[] = {
    {BuyInSliderButton::Min, "Min"},
    {BuyInSliderButton::Max, "Max"},
    {BuyInSliderButton::Percent, "Percent"},
    {BuyInSliderButton::BigBlind, "BigBlind"},
};

} // namespace

// --- BuyInSliderButton ----------------------------------------------------------------------

const char* BuyInSliderButton::typeKey(Type type) noexcept
{
    for (const SSliderButtonKey& entry : kSliderButtonKeys) {
        if (entry.type == type) {
            return entry.key;
        }
    }
    return "";
}

bool BuyInSliderButton::typeFromKey(const QString& key, Type& type) noexcept
{
    const QByteArray utf8 = key.toUtf8();
    for (const SSliderButtonKey& entry : kSliderButtonKeys) {
        if (utf8 == entry.key) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

BuyInSliderButtons defaultBuyInSliderButtons()
{
    return {{BuyInSliderButton::Min, 0.0},
            {BuyInSliderButton::Percent, 1.0 / 3.0},
            {BuyInSliderButton::Percent, 2.0 / 3.0},
            {BuyInSliderButton::Max, 0.0}};
}

BuyInSliderButtons defaultBuyInSliderButtonsWithBlinds()
{
    return {{BuyInSliderButton::Min, 0.0},
            {BuyInSliderButton::BigBlind, 50.0},
            {BuyInSliderButton::BigBlind, 100.0},
            {BuyInSliderButton::BigBlind, 150.0},
            {BuyInSliderButton::Max, 0.0}};
}

// --- Life cycle and read-only guard ---------------------------------------------------------

CPokerConfiguration::CPokerConfiguration()
{
    // Built in this order; a failure destroys what was built, in reverse order.
    auto games = std::make_unique<CPokerGamesConfiguration>();
    auto scheduled = std::make_unique<CPokerStakesConfiguration>();
    auto sitAndGo = std::make_unique<CPokerStakesConfiguration>();
    auto table = std::make_unique<CPokerStakesConfiguration>();
    gamesConfiguration = games.release();
    scheduledBuyInPlusEntryFeeLevelConfiguration = scheduled.release();
    sngBuyInPlusEntryFeeLevelConfiguration = sitAndGo.release();
    tableStakesConfiguration = table.release();
}

CPokerConfiguration::~CPokerConfiguration()
{
    delete tableStakesConfiguration;
    delete sngBuyInPlusEntryFeeLevelConfiguration;
    delete scheduledBuyInPlusEntryFeeLevelConfiguration;
    delete gamesConfiguration;
}

void CPokerConfiguration::setReadOnly()
{
    if (m_readOnly) {
        return;
    }
    m_readOnly = true;
    connect(this, &CPokerConfiguration::configurationChanged, this,
            &CPokerConfiguration::onConfigurationChanged, Qt::AutoConnection);
}

void CPokerConfiguration::onConfigurationChanged()
{
    if (!m_readOnly) {
        return;
    }
    qCritical("%s", kPokerConfigurationReadOnlyMessage);
    m_readOnly = false;
    // A normal exit, so that exit handlers and static destructors run.
    std::exit(kPokerConfigurationReadOnlyExitCode);
}

void CPokerConfiguration::checkConsistency()
{
    if (useGeoLocationCheckForLogin &&
        (useGeoLocationStartAtLogin || useGeoLocationStartAtTableOpen)) {
        throw orv::base::ELogicError(
            "Poker Configuration error: useGeoLocationStartAtLogin and "
            "useGeoLocationStartAtTableOpen must be disabled while useGeoLocationCheckForLogin "
            "enabled!");
    }
    if (clientSkinKey.isEmpty()) {
        // A direct assignment: no signal, so the read-only guard stays quiet.
        clientSkinKey = webApiClientId;
    }
}

// --- Slider button lists --------------------------------------------------------------------

QVariantList CPokerConfiguration::sliderButtonsToVariant(const BuyInSliderButtons& buttons)
{
    QVariantList list;
    list.reserve(static_cast<int>(buttons.size()));
    for (const BuyInSliderButton& button : buttons) {
        QVariantMap map;
        map.insert(QStringLiteral("type"),
                   QString::fromUtf8(BuyInSliderButton::typeKey(button.type)));
        map.insert(QStringLiteral("value"), button.value);
        list.append(map);
    }
    return list;
}

void CPokerConfiguration::writeSliderButtons(BuyInSliderButtons& target,
                                             const QVariantList& buttons, const char* propertyName)
{
    const QString name = QString::fromUtf8(propertyName);
    const QString prefix = QStringLiteral("Invalid object is passed to %1 property. ").arg(name);
    BuyInSliderButtons result;
    QString error;
    for (const QVariant& element : buttons) {
        const QVariantMap map = element.toMap();
        const auto type = map.constFind(QStringLiteral("type"));
        const auto value = map.constFind(QStringLiteral("value"));
        if (type == map.constEnd() || value == map.constEnd()) {
            error = prefix +
                    QStringLiteral("The object must have fields: type (string) and value (double)");
            break;
        }
        const QString typeText = type->toString();
        bool converted = false;
        const double number = value->toDouble(&converted);
        if (!converted) {
            error = prefix + QStringLiteral("Can't convert %1 to double").arg(value->toString());
            break;
        }
        BuyInSliderButton button;
        button.value = number;
        if (!BuyInSliderButton::typeFromKey(typeText, button.type)) {
            error = prefix + QStringLiteral("Wrong type value %1").arg(typeText);
            break;
        }
        result.push_back(button);
    }
    if (error.isEmpty()) {
        target = std::move(result);
        return;
    }
    target.clear();
    if (ScriptErrorReporter reporter = gPokerConfigurationScriptErrorReporter.load()) {
        reporter(this, error);
    }
}

void CPokerConfiguration::setScriptErrorReporter(ScriptErrorReporter reporter) noexcept
{
    gPokerConfigurationScriptErrorReporter.store(reporter);
}

#define VQ_PC_DEFINE_SLIDER(name, defaultValue)                                                    \
    QVariantList CPokerConfiguration::name##AsVariant() const                                      \
    {                                                                                              \
        return sliderButtonsToVariant(name);                                                       \
    }                                                                                              \
    void CPokerConfiguration::name##FromVariant(const QVariantList& buttons)                       \
    {                                                                                              \
        writeSliderButtons(name, buttons, #name);                                                  \
    }
#define VQ_PC_DEFINE_IGNORE(...)
VQ_POKER_CONFIGURATION_PROPERTIES(VQ_PC_DEFINE_IGNORE, VQ_PC_DEFINE_SLIDER, VQ_PC_DEFINE_IGNORE,
                                  VQ_PC_DEFINE_IGNORE)
#undef VQ_PC_DEFINE_SLIDER
#undef VQ_PC_DEFINE_IGNORE

} // namespace Poker::common

// moc's output for the header, compiled here where QVariant is complete (the slider lists).
#include "moc_poker_configuration.cpp"
