#pragma once
// The single-line text entry: amount fields, log-in and account fields, search boxes, chat input
// lines and the hot-key fields of the options. IEdit keeps what must outlive a re-creation of
// the Qt object and needs no Qt object: the active input mask and the validator enforcing it,
// the currency formatter of money fields, the clear-on-focus swap of amount fields, the hot-key
// capture settings and the background colour. CEditImpl<TControlImpl> joins it to a backend
// control; the backend class (CWidgetEdit) makes the Qt object and implements the pure
// operations.
//
// The factory's definition lives in the widgets library (it builds CWidgetEdit).
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclresizerule.h"

#include <QString>
#include <qnamespace.h>

#include <cstdint>

class QValidator;

namespace Poker::scl {

class CFontDesc;
class CImage;
class IEdit;
class IWindow;

// Receiver of an edit's events; every operation has an empty default.
class IEditEvents
{
public:
    // The text of the Qt object changed: typing and IEdit::clear always; texts set by the
    // program only where the backend leaves the signals open (the widget backend does not).
    virtual void onEditTextChanged(IEdit* /*edit*/) {}
    virtual void onEditFocusIn(IEdit* /*edit*/) {}
    virtual void onEditFocusOut(IEdit* /*edit*/) {}

    virtual ~IEditEvents() = default;
};

// The money formatter behind currency edits (implemented by the client's money formatting).
class IEditCurrencyFormatter
{
public:
    virtual orv::base::CStringUtf8 groupSeparator() const = 0;
    virtual orv::base::CStringUtf8 decimalSeparator() const = 0;
    // A formatted amount back to a plain number text (for the formatter's owners).
    virtual orv::base::CStringUtf8 unformat(const orv::base::CStringUtf8& text) const = 0;
    // A typed amount as money text; a text that does not parse comes back unchanged.
    virtual orv::base::CStringUtf8 format(const orv::base::CStringUtf8& text) const = 0;

    virtual ~IEditCurrencyFormatter() = default;
};

// What the hot-key filter does with one key press.
struct CHotKeyResult
{
    enum Action
    {
        ignore,    // the text stays
        clearText, // the text becomes empty
        setText,   // the text becomes `text`, kept only when the validator accepts it
    };
    Action action = ignore;
    QString text;
};

class IEdit : public CControlBitmap
{
public:
    enum MaskKind : std::int32_t
    {
        maskNone = 0,
        maskDouble = 1,
        maskInt = 2,
        maskCurrency = 3,
        maskEmail = 4,
        maskDashedDigits = 5,
        maskPrintableAscii = 6,
        maskHotKey = 7,
        maskInput = 8,
    };

    // Key-class bits of the hot-key capture.
    enum HotKeyBit : std::int32_t
    {
        hotKeyAny = 0x01,
        hotKeyLetters = 0x02,
        hotKeyDigits = 0x04,
        hotKeyArrows = 0x08,
        hotKeyPlusMinus = 0x10,
        hotKeyModifiers = 0x20,
    };

    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr. The caller
    // owns the result.
    static IEdit* createInstance(int kind, IEditEvents* eventProcessor, bool password);

    IEdit(IEditEvents* eventProcessor, bool password);
    ~IEdit() override;

    virtual void setPasswordMode(bool password);
    // The backend builds its Qt object, then runs this common part: font, then position.
    virtual void create(IWindow* parent, const CPosition& position,
                        const orv::base::CStringUtf8& text, const CFontDesc& font,
                        std::uint32_t flags, int id);
    virtual orv::base::CStringUtf8 placeholderText() const = 0;
    virtual void setPlaceholderText(const orv::base::CStringUtf8& text) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Drops the validator; kind 8 for a non-empty mask, 0 for an empty one.
    virtual void setInputMask(const orv::base::CStringUtf8& mask) = 0;
    virtual int maxLength() const = 0;
    virtual void setMaxLength(int length) = 0;
    virtual void appendText(const orv::base::CStringUtf8& text) = 0;
    // Empties the text like typing would: the receiver hears the change.
    virtual void clear() = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    // Pushes the validator, the input hints and the alignment to a live Qt object.
    virtual void applyMask() = 0;

    void createWithBackground(IWindow* parent, const CPosition& position,
                              const orv::base::CStringUtf8& text, const CFontDesc& font,
                              const CImage& background, std::uint32_t flags, int id);
    static int backgroundImageStates(std::uint32_t flags);

    // Mask setters: enable false removes the mask. An empty locale name means "en".
    void setDoubleNumberMask(bool enable, const orv::base::CStringUtf8& locale, int decimals);
    void setIntNumberMask(bool enable, const orv::base::CStringUtf8& locale, int minValue,
                          int maxValue);
    // The formatter is not owned and must outlive the mask; null with enable is misuse.
    void setNumberMaskAsCurrency(bool enable, const orv::base::CStringUtf8& locale,
                                 IEditCurrencyFormatter* formatter, int decimals);
    void setEmailMask(bool enable, const orv::base::CStringUtf8& locale);
    void setDashedDigitsMask(bool enable, const orv::base::CStringUtf8& locale);
    void setPrintableAsciiMask(bool enable);
    void setHotKeyMask(bool enable, int keys);

    // 0xAABBGGRR; alpha 0 means none.
    void setBackgroundColor(std::uint32_t color);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }

    void notifyTextChanged();
    void onFocusIn();
    void onFocusOut();

    bool isPasswordMode() const { return m_passwordMode; }
    bool isHotKeyCapture() const { return m_hotKeyCapture; }
    int hotKeyKeys() const { return m_hotKeyKeys; }
    int maskKind() const { return m_maskKind; }
    const orv::base::CStringUtf8& maskLocale() const { return m_maskLocale; }
    int decimals() const { return m_decimals; }
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    IEditCurrencyFormatter* currencyFormatter() const { return m_currencyFormatter; }
    QValidator* validator() const { return m_validator; }
    // The horizontal alignment the active mask wants (kind 3 centred turns right), or 0 when
    // the mask leaves the alignment alone (kinds 1 and 2).
    int maskAlignment() const;
    // Qt input-method hints of the active mask.
    int maskInputHints() const;

    // The fixed expressions of the regular-expression masks.
    static const char* emailExpression();
    static const char* dashedDigitsExpression();
    static const char* printableAsciiExpression();
    static const char* hotKeyExpression();
    // The currency expression with the formatter's separators (digits, group separator and,
    // with decimals, the decimal separator).
    static QString currencyExpression(const orv::base::CStringUtf8& groupSeparator,
                                      const orv::base::CStringUtf8& decimalSeparator, int decimals);
    // The last "." or "," of text replaced by decimalPoint; nothing else changes.
    static orv::base::CStringUtf8 withDecimalPoint(const orv::base::CStringUtf8& text,
                                                   QChar decimalPoint);
    // One key press of the hot-key capture. The widget backend passes backspaceClears true
    // (Backspace clears even with the any-key bit).
    static CHotKeyResult filterHotKey(int key, Qt::KeyboardModifiers modifiers, int keys,
                                      bool backspaceClears);

    // Clear-on-focus: a focused amount field shows its text as the placeholder and an empty
    // field; focus-out puts it back unless the user typed something.
    bool m_clearOnFocus = false;

protected:
    IControl& control();
    const IControl& control() const;
    // The text the program sets, with kind 1's decimal separator rewritten.
    orv::base::CStringUtf8 textForMask(const orv::base::CStringUtf8& text) const;

    bool m_passwordMode;
    bool m_hotKeyCapture = false;
    std::int32_t m_hotKeyKeys = 1;
    std::uint32_t m_backgroundColor = 0;
    IEditEvents* m_eventProcessor;
    std::int32_t m_maskKind = maskNone;
    orv::base::CStringUtf8 m_maskLocale;
    std::int32_t m_decimals = 0;
    std::int32_t m_minValue = -2147483647 - 1;
    std::int32_t m_maxValue = 2147483647;
    IEditCurrencyFormatter* m_currencyFormatter = nullptr;
    orv::base::CStringUtf8 m_savedPlaceholder;
    QValidator* m_validator = nullptr;

private:
    void dropValidator();
    void installRegExpMask(bool enable, const orv::base::CStringUtf8& locale, MaskKind kind,
                           const QString& expression);
    // True between a focus-in that moved the text into the placeholder and the next
    // focus-out: only then does focus-out put anything back.
    bool m_placeholderSwapped = false;
};

template <class TControlImpl> class CEditImpl : public IEdit, public TControlImpl
{
public:
    CEditImpl(IEditEvents* eventProcessor, bool password) : IEdit(eventProcessor, password) {}
    ~CEditImpl() override = default;

    void setText(const orv::base::CStringUtf8& text) override
    {
        this->refreshText(textForMask(text));
        this->invalidate();
        this->updatePosition();
    }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        int length = 0x7FFF;
        int start = -1;
        int selected = 0;
        if (TControlImpl::isWindow()) {
            length = maxLength();
            start = selectionStart();
            selected = selectionLength();
        }
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (!saved.empty()) {
            saved.emplace_front(length);
            saved.emplace_front(start);
            saved.emplace_front(selected);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        int selected = 0;
        int start = -1;
        int length = 0x7FFF;
        if (!savedParams.empty()) {
            selected = IControl::takeFrontSavedParam<int>(savedParams);
            start = IControl::takeFrontSavedParam<int>(savedParams);
            length = IControl::takeFrontSavedParam<int>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!TControlImpl::isWindow()) {
            return;
        }
        if (m_validator != nullptr) {
            applyMask();
        }
        // The maximum length goes first: setting it puts the text in again, which would drop
        // a selection restored before it.
        if (length != maxLength()) {
            setMaxLength(length);
        }
        if (start >= 0 && (start != selectionStart() || selected != selectionLength())) {
            setSelection(start, selected);
        }
        const CTextOffset offset = this->textOffset();
        this->setTextOffset(offset);
    }
    bool getControlSize(CSize& size) override
    {
        if (this->isDefaultDrawing()) {
            size = CSize(this->m_position.width, this->m_position.height);
            return true;
        }
        CSize cell(m_images.cellWidth(), m_images.cellHeight());
        if (this->isScaledByForm()) {
            const CControlScaler scaler = this->controlScaler();
            cell = CSize(scaler.scaleX(cell.width), scaler.scaleY(cell.height));
        }
        size = cell;
        return true;
    }
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitMatrixToPosition(m_images, this->m_position);
    }
};

} // namespace Poker::scl
