#pragma once
// The process-wide client configuration: brand switches, limits and choice lists.
//
// Poker::common::CPokerConfiguration holds 149 named Qt properties (the table in
// poker_configuration_properties.h, in property-index order; moc expands the table into the
// property declarations, so the table stays the one list of names). The client's code reads the
// members directly through the singleton holder; skins and generic code read them by name
// through the Qt property system. The start-up writes the desktop build's values
// (applyDesktopDefaults, brand_defaults.h) and then makes the object read-only: from then on a
// property change through the property system ends the process with exit code 69.
//
// Threads: written only on the main thread during start-up, before other threads exist;
// afterwards only read, from any thread. The object lives in the main thread.

#include "config/config_singleton.h"
#include "config/games_configuration.h"
#include "config/poker_configuration_properties.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtContainerFwd>

#include <vector>

namespace Poker::common {

// A preset button of the buy-in slider.
struct BuyInSliderButton
{
    enum Type
    {
        Min = 0,      // the lower end of the buy-in range; value 0
        Max = 1,      // the upper end; value 0
        Percent = 2,  // a fraction of the range (0.5 is half)
        BigBlind = 3, // a number of big blinds
    };

    Type type = Min;
    double value = 0.0;

    // "Min", "Max", "Percent", "BigBlind".
    static const char* typeKey(Type type) noexcept;
    // The type of a key (exact case); false when the text is no key.
    static bool typeFromKey(const QString& key, Type& type) noexcept;
};

inline bool operator==(const BuyInSliderButton& a, const BuyInSliderButton& b) noexcept
{
    return a.type == b.type && a.value == b.value;
}
inline bool operator!=(const BuyInSliderButton& a, const BuyInSliderButton& b) noexcept
{
    return !(a == b);
}

using BuyInSliderButtons = std::vector<BuyInSliderButton>;

// Min; Percent 1/3; Percent 2/3; Max.
BuyInSliderButtons defaultBuyInSliderButtons();
// Min; BigBlind 50; BigBlind 100; BigBlind 150; Max.
BuyInSliderButtons defaultBuyInSliderButtonsWithBlinds();

class CPokerConfiguration : public QObject, public CSingleton<CPokerConfiguration>
{
    Q_OBJECT

    // Every property announces changes through configurationChanged. A value property is
    // bound to its member: a write of a different value stores it and signals, an equal value
    // changes nothing. The slider lists go through their map converters and signal nothing;
    // the computed flags are read-only; the owned objects are exposed as QObject pointers.
#define VQ_PC_QPROPERTY_VALUE(type, name, defaultValue, desktopValue)                              \
    Q_PROPERTY(type name MEMBER name NOTIFY configurationChanged)
#define VQ_PC_QPROPERTY_SLIDER(name, defaultValue)                                                 \
    Q_PROPERTY(QVariantList name READ name##AsVariant WRITE name##FromVariant NOTIFY               \
                   configurationChanged)
#define VQ_PC_QPROPERTY_COMPUTED(name) Q_PROPERTY(bool name READ name NOTIFY configurationChanged)
#define VQ_PC_QPROPERTY_OBJECT(type, name)                                                         \
    Q_PROPERTY(Poker::common::type* name MEMBER name NOTIFY configurationChanged)
    VQ_POKER_CONFIGURATION_PROPERTIES(VQ_PC_QPROPERTY_VALUE, VQ_PC_QPROPERTY_SLIDER,
                                      VQ_PC_QPROPERTY_COMPUTED, VQ_PC_QPROPERTY_OBJECT)
#undef VQ_PC_QPROPERTY_VALUE
#undef VQ_PC_QPROPERTY_SLIDER
#undef VQ_PC_QPROPERTY_COMPUTED
#undef VQ_PC_QPROPERTY_OBJECT

public:
    // Receives the script error of a malformed slider button list written by script code.
    // The layer that runs QML installs one that raises the error in the object's engine.
    using ScriptErrorReporter = void (*)(QObject* owner, const QString& message);

    // Constructor defaults of every property; creates the owned games and stakes objects.
    // The process uses the singleton; tests may construct their own objects.
    CPokerConfiguration();
    ~CPokerConfiguration() override;

    // The first call makes the object read-only (connects configurationChanged to
    // onConfigurationChanged); later calls do nothing.
    void setReadOnly();
    bool isReadOnly() const noexcept
    {
        return m_readOnly;
    }

    // ELogicError "Poker Configuration error: ..." when geo-location checking at login is on
    // together with a geo-location start; otherwise fills an empty clientSkinKey from
    // webApiClientId (a direct assignment, which the read-only guard does not see).
    void checkConsistency();

    // A slider button list as generic code sees it: one map {"type": key, "value": double}
    // per button, in order.
    static QVariantList sliderButtonsToVariant(const BuyInSliderButtons& buttons);
    // Replaces `target` with the buttons of a list from generic code; emits nothing. A
    // malformed element empties `target` and reports a script error that names `propertyName`
    // (see setScriptErrorReporter).
    void writeSliderButtons(BuyInSliderButtons& target, const QVariantList& buttons,
                            const char* propertyName);

    static void setScriptErrorReporter(ScriptErrorReporter reporter) noexcept;

#define VQ_PC_DECLARE_VALUE(type, name, defaultValue, desktopValue) type name = defaultValue;
// The list, and its accessors for the property system (`<name>AsVariant`, `<name>FromVariant`).
#define VQ_PC_DECLARE_SLIDER(name, defaultValue)                                                   \
    BuyInSliderButtons name = defaultValue;                                                        \
    QVariantList name##AsVariant() const;                                                          \
    void name##FromVariant(const QVariantList& buttons);
// Computed, read-only: always false in this client.
#define VQ_PC_DECLARE_COMPUTED(name)                                                               \
    bool name() const noexcept                                                                     \
    {                                                                                              \
        return false;                                                                              \
    }
#define VQ_PC_DECLARE_OBJECT(type, name) type* name = nullptr;
    VQ_POKER_CONFIGURATION_PROPERTIES(VQ_PC_DECLARE_VALUE, VQ_PC_DECLARE_SLIDER,
                                      VQ_PC_DECLARE_COMPUTED, VQ_PC_DECLARE_OBJECT)
#undef VQ_PC_DECLARE_VALUE
#undef VQ_PC_DECLARE_SLIDER
#undef VQ_PC_DECLARE_COMPUTED
#undef VQ_PC_DECLARE_OBJECT

Q_SIGNALS:
    // Emitted when a property changes through the property system.
    void configurationChanged();

public Q_SLOTS:
    // Ends the process with exit code 69 when the object is read-only.
    void onConfigurationChanged();

private:
    bool m_readOnly = false;
};

// The singleton, created on first use.
inline CPokerConfiguration& pokerConfiguration()
{
    return *CSingleton<CPokerConfiguration>::instance();
}

} // namespace Poker::common
