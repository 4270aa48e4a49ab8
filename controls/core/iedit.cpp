#include "controls/core/iedit.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QKeySequence>
#include <QLocale>
#include <QRegExp>
#include <QRegExpValidator>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QLocale editMaskLocale(const CStringUtf8& name)
{
    return QLocale(name.isEmpty() ? QStringLiteral("en") : toQString(name));
}

bool isEditModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta ||
           key == Qt::Key_Alt;
}

} // namespace

IEdit::IEdit(IEditEvents* eventProcessor, bool password)
    : m_passwordMode(password), m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != nullptr", "iedit", "IEdit");
}

IEdit::~IEdit()
{
    m_eventProcessor = nullptr;
    dropValidator();
}

IControl& IEdit::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "iedit", "control");
    return *ptr;
}

const IControl& IEdit::control() const
{
    const auto* ptr = dynamic_cast<const IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "iedit", "control");
    return *ptr;
}

void IEdit::setPasswordMode(bool password)
{
    m_passwordMode = password;
}

void IEdit::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& /*text*/,
                   const CFontDesc& font, std::uint32_t /*flags*/, int /*id*/)
{
    IControl& own = control();
    if (!own.window().isWindow()) {
        return;
    }
    own.window().setFont(font);
    own.setPosition(position);
}

void IEdit::createWithBackground(IWindow* parent, const CPosition& position,
                                 const CStringUtf8& text, const CFontDesc& font,
                                 const CImage& background, std::uint32_t flags, int id)
{
    if (!background.isNull()) {
        m_images.loadImage(background, 1, 1);
    }
    create(parent, position, text, font, flags, id);
}

int IEdit::backgroundImageStates(std::uint32_t /*flags*/)
{
    return 1;
}

void IEdit::dropValidator()
{
    delete m_validator;
    m_validator = nullptr;
}

void IEdit::setDoubleNumberMask(bool enable, const CStringUtf8& locale, int decimals)
{
    dropValidator();
    if (!enable) {
        m_maskKind = maskNone;
    } else {
        QLocale qtLocale = editMaskLocale(locale);
        qtLocale.setNumberOptions(QLocale::RejectGroupSeparator);
        auto* validator = new QDoubleValidator(nullptr);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setDecimals(decimals);
        validator->setLocale(qtLocale);
        m_validator = validator;
        m_maskKind = maskDouble;
        m_maskLocale = locale;
        m_decimals = decimals;
    }
    applyMask();
}

void IEdit::setIntNumberMask(bool enable, const CStringUtf8& locale, int minValue, int maxValue)
{
    dropValidator();
    if (!enable) {
        m_maskKind = maskNone;
    } else {
        QLocale qtLocale = editMaskLocale(locale);
        qtLocale.setNumberOptions(QLocale::RejectGroupSeparator);
        auto* validator = new QIntValidator(nullptr);
        if (minValue != -2147483647 - 1) {
            validator->setBottom(minValue);
        }
        if (maxValue != 2147483647) {
            validator->setTop(maxValue);
        }
        validator->setLocale(qtLocale);
        m_validator = validator;
        m_maskKind = maskInt;
        m_maskLocale = locale;
        m_minValue = minValue;
        m_maxValue = maxValue;
    }
    applyMask();
}

void IEdit::setNumberMaskAsCurrency(bool enable, const CStringUtf8& locale,
                                    IEditCurrencyFormatter* formatter, int decimals)
{
    dropValidator();
    if (!enable) {
        m_maskKind = maskNone;
    } else {
        SCL_ASSERT(formatter != nullptr, "currencyFormatter != nullptr", "iedit",
                   "setNumberMaskAsCurrency");
        m_maskKind = maskCurrency;
        m_maskLocale = locale;
        m_decimals = decimals;
        m_currencyFormatter = formatter;
        QLocale qtLocale = editMaskLocale(locale);
        qtLocale.setNumberOptions(QLocale::RejectGroupSeparator);
        auto* validator = new QRegExpValidator(
            QRegExp(currencyExpression(formatter->groupSeparator(), formatter->decimalSeparator(),
                                       decimals),
                    Qt::CaseSensitive),
            nullptr);
        validator->setLocale(qtLocale);
        m_validator = validator;
    }
    applyMask();
}

void IEdit::installRegExpMask(bool enable, const CStringUtf8& locale, MaskKind kind,
                              const QString& expression)
{
    dropValidator();
    if (!enable) {
        m_maskKind = maskNone;
    } else {
        QLocale qtLocale = editMaskLocale(locale);
        qtLocale.setNumberOptions(QLocale::OmitGroupSeparator);
        auto* validator =
            new QRegExpValidator(QRegExp(expression, Qt::CaseSensitive, QRegExp::RegExp), nullptr);
        validator->setLocale(qtLocale);
        m_validator = validator;
        m_maskKind = kind;
        m_maskLocale = locale;
    }
    applyMask();
}

void IEdit::setEmailMask(bool enable, const CStringUtf8& locale)
{
    installRegExpMask(enable, locale, maskEmail, QString::fromLatin1(emailExpression()));
}

void IEdit::setDashedDigitsMask(bool enable, const CStringUtf8& locale)
{
    installRegExpMask(enable, locale, maskDashedDigits,
                      QString::fromLatin1(dashedDigitsExpression()));
}

void IEdit::setPrintableAsciiMask(bool enable)
{
    installRegExpMask(enable, CStringUtf8("en"), maskPrintableAscii,
                      QString::fromLatin1(printableAsciiExpression()));
}

void IEdit::setHotKeyMask(bool enable, int keys)
{
    m_hotKeyCapture = enable;
    m_hotKeyKeys = keys;
    installRegExpMask(enable, CStringUtf8("en"), maskHotKey,
                      QString::fromLatin1(hotKeyExpression()));
}

void IEdit::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    IWindow& window = control().window();
    if (window.isWindow()) {
        window.applyTextColor();
    }
}

void IEdit::notifyTextChanged()
{
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->onEditTextChanged(this);
    }
}

void IEdit::onFocusIn()
{
    IWindow& window = control().window();
    if (!window.isWindow()) {
        return;
    }
    if (m_clearOnFocus) {
        const CStringUtf8 text = window.text();
        if (!text.isEmpty()) {
            m_savedPlaceholder = placeholderText();
            setPlaceholderText(text);
            window.setText(CStringUtf8());
            m_placeholderSwapped = true;
        }
    }
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->onEditFocusIn(this);
    }
}

void IEdit::onFocusOut()
{
    IWindow& window = control().window();
    if (!window.isWindow()) {
        return;
    }
    if (m_clearOnFocus && m_placeholderSwapped) {
        const CStringUtf8 text = window.text();
        if (text.isEmpty()) {
            window.setText(placeholderText());
        } else if (m_maskKind == maskCurrency && m_currencyFormatter != nullptr) {
            const CStringUtf8 formatted = m_currencyFormatter->format(text);
            window.setText(formatted.isEmpty() ? placeholderText() : formatted);
        }
        setPlaceholderText(m_savedPlaceholder);
        m_savedPlaceholder = CStringUtf8();
    }
    m_placeholderSwapped = false;
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->onEditFocusOut(this);
    }
}

int IEdit::maskAlignment() const
{
    const CPosition& position = control().position();
    switch (m_maskKind) {
    case maskDouble:
    case maskInt:
        return 0;
    case maskCurrency:
        if (position.hAnchor == 1) {
            return Qt::AlignRight | IControl::verticalAlignment(position.vAnchor);
        }
        return 0;
    default:
        return IControl::alignmentFlags(position.hAnchor, position.vAnchor);
    }
}

int IEdit::maskInputHints() const
{
    if (m_maskKind == maskDouble) {
        return Qt::ImhFormattedNumbersOnly;
    }
    if (m_maskKind == maskInt) {
        return Qt::ImhPreferNumbers;
    }
    return Qt::ImhNone;
}

const char* IEdit::emailExpression()
{
    return R"re(\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\.[a-zA-Z]{2,4}\b)re";
}

const char* IEdit::dashedDigitsExpression()
{
    return R"re(\b[0-9]+-[0-9]+-[0-9]+\b)re";
}

const char* IEdit::printableAsciiExpression()
{
    return R"re(^[a-zA-Z0-9 ~!@#$%^&*()_+|`="';%:?*/,.-]*$)re";
}

const char* IEdit::hotKeyExpression()
{
    return R"re(Ctrl\+(Right|Left|Up|Down|Del|PgUp|PgDown|Ins|End|Home|[a-zA-Z\+\-\*\/';\.,`\\=]))re";
}

QString IEdit::currencyExpression(const CStringUtf8& groupSeparator,
                                  const CStringUtf8& decimalSeparator, int decimals)
{
    const QString pattern =
        decimals < 1 ? QStringLiteral("^[0-9\\%1]*$") : QStringLiteral("^[0-9\\%1\\%2]*$");
    const QString group = toQString(groupSeparator);
    const QString decimal = toQString(decimalSeparator);
    QString result;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != QLatin1Char('%')) {
            result += c;
            continue;
        }
        if (i + 1 >= pattern.size()) {
            break; // a trailing "%" is dropped
        }
        const QChar next = pattern.at(++i);
        if (next == QLatin1Char('1')) {
            result += group;
        } else if (next == QLatin1Char('2')) {
            result += decimal;
        } else {
            result += next;
        }
    }
    return result;
}

CStringUtf8 IEdit::withDecimalPoint(const CStringUtf8& text, QChar decimalPoint)
{
    QString converted = toQString(text);
    for (int i = converted.size() - 1; i >= 0; --i) {
        const QChar c = converted.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            converted[i] = decimalPoint;
            return fromQString(converted);
        }
    }
    return text;
}

CStringUtf8 IEdit::textForMask(const CStringUtf8& text) const
{
    if (m_maskKind != maskDouble || m_validator == nullptr || text.isEmpty()) {
        return text;
    }
    return withDecimalPoint(text, m_validator->locale().decimalPoint());
}

CHotKeyResult IEdit::filterHotKey(int key, Qt::KeyboardModifiers modifiers, int keys,
                                  bool backspaceClears)
{
    CHotKeyResult result;
    if (key == Qt::Key_unknown) {
        return result;
    }
    result.action = CHotKeyResult::clearText;
    if ((keys & hotKeyAny) == 0) {
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        const bool arrow = key >= Qt::Key_Left && key <= Qt::Key_Down;
        const bool plusMinus = key == Qt::Key_Minus || key == Qt::Key_Plus;
        if ((letter && (keys & hotKeyLetters) == 0) || (digit && (keys & hotKeyDigits) == 0) ||
            (arrow && (keys & hotKeyArrows) == 0) || (plusMinus && (keys & hotKeyPlusMinus) == 0)) {
            return result;
        }
        if (key == Qt::Key_Escape) {
            return result;
        }
    }
    if (key == Qt::Key_Backspace && (backspaceClears || (keys & hotKeyAny) == 0)) {
        return result;
    }
    if (isEditModifierKey(key)) {
        if ((keys & hotKeyModifiers) != 0) {
            result.action = CHotKeyResult::setText;
            result.text = QKeySequence(key).toString(QKeySequence::NativeText);
        }
        return result;
    }
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held != Qt::NoModifier && (keys & hotKeyModifiers) == 0) {
        return result;
    }
    const int combined =
        key | static_cast<int>(modifiers & (Qt::ShiftModifier | Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier));
    result.action = CHotKeyResult::setText;
    result.text = QKeySequence(combined).toString(QKeySequence::NativeText);
    return result;
}

} // namespace Poker::scl
