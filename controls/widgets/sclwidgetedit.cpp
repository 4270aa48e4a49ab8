#include "controls/widgets/sclwidgetedit.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"
#include "controls/widgets/qtcustomlineedit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* editParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

} // namespace

IEdit* IEdit::createInstance(int kind, IEditEvents* eventProcessor, bool password)
{
    SCL_ASSERT(eventProcessor != nullptr, "m_eventProcessor != nullptr", "iedit", "createInstance");
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its edit here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetEdit(eventProcessor, password);
}

CWidgetEdit::CWidgetEdit(IEditEvents* eventProcessor, bool password)
    : CEditImpl<CWidgetControl>(eventProcessor, password)
{}

CWidgetEdit::~CWidgetEdit()
{
    releaseWindowOnDestruction();
}

QLineEdit* CWidgetEdit::lineEdit() const
{
    return isWindow() ? qobject_cast<QLineEdit*>(qObject()) : nullptr;
}

QLineEdit& CWidgetEdit::requireLineEdit() const
{
    QLineEdit* edit = lineEdit();
    SCL_ASSERT(edit != nullptr, "isWindow()", "iedit", "lineEdit");
    return *edit;
}

void CWidgetEdit::setPasswordMode(bool password)
{
    IEdit::setPasswordMode(password);
    if (QLineEdit* edit = lineEdit()) {
        edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void CWidgetEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                         const CFontDesc& font, std::uint32_t flags, int id)
{
    setDefaultDrawing(m_images.isEmpty());
    CSavedParams saved = saveParams(flags);
    auto* edit = new QtCustomLineEdit(toQString(text), editParentWidget(parent));
    // Before the restore: switching the echo mode drops the selection being restored.
    if (m_passwordMode) {
        edit->setEchoMode(QLineEdit::Password);
    }
    postCreateControlAndRestoreParams(edit, id, saved);
    if (!isWindow()) {
        return;
    }
    edit->setAlignment(
        static_cast<Qt::Alignment>(alignmentFlags(position.hAnchor, position.vAnchor)));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setFrame(false);
    IEdit::create(parent, position, text, font, flags, id);
}

CStringUtf8 CWidgetEdit::placeholderText() const
{
    return fromQString(requireLineEdit().placeholderText());
}

void CWidgetEdit::setPlaceholderText(const CStringUtf8& text)
{
    QLineEdit& edit = requireLineEdit();
    {
        const QSignalBlocker blocker(&edit);
        edit.setPlaceholderText(toQString(text));
    }
    invalidate();
}

bool CWidgetEdit::isReadOnly() const
{
    return requireLineEdit().isReadOnly();
}

void CWidgetEdit::setReadOnly(bool readOnly)
{
    QLineEdit& edit = requireLineEdit();
    const QSignalBlocker blocker(&edit);
    edit.setReadOnly(readOnly);
}

void CWidgetEdit::setInputMask(const CStringUtf8& mask)
{
    delete m_validator;
    m_validator = nullptr;
    m_maskKind = mask.isEmpty() ? maskNone : maskInput;
    applyMask();
    requireLineEdit().setInputMask(toQString(mask));
}

int CWidgetEdit::maxLength() const
{
    return requireLineEdit().maxLength();
}

void CWidgetEdit::setMaxLength(int length)
{
    requireLineEdit().setMaxLength(length);
}

void CWidgetEdit::appendText(const CStringUtf8& text)
{
    QLineEdit& edit = requireLineEdit();
    const QSignalBlocker blocker(&edit);
    edit.setText(edit.text() + toQString(text));
}

void CWidgetEdit::clear()
{
    requireLineEdit().clear();
}

int CWidgetEdit::selectionStart() const
{
    return requireLineEdit().selectionStart();
}

int CWidgetEdit::selectionLength() const
{
    return requireLineEdit().selectedText().size();
}

void CWidgetEdit::setSelection(int start, int length)
{
    requireLineEdit().setSelection(start, length);
}

void CWidgetEdit::selectAll()
{
    QLineEdit& edit = requireLineEdit();
    const QSignalBlocker blocker(&edit);
    edit.selectAll();
}

void CWidgetEdit::deselect()
{
    QLineEdit& edit = requireLineEdit();
    const QSignalBlocker blocker(&edit);
    edit.deselect();
}

void CWidgetEdit::applyMask()
{
    QLineEdit* edit = lineEdit();
    if (edit == nullptr) {
        return;
    }
    edit->setValidator(m_validator);
    edit->setInputMethodHints(static_cast<Qt::InputMethodHints>(maskInputHints()));
    const int alignment = maskAlignment();
    if (alignment != 0 && static_cast<int>(edit->alignment()) != alignment) {
        edit->setAlignment(static_cast<Qt::Alignment>(alignment));
    }
}

void CWidgetEdit::refreshText(const CStringUtf8& text)
{
    if (QLineEdit* edit = lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->setText(toQString(text));
    }
}

void CWidgetEdit::getText(CStringUtf8& text) const
{
    const QLineEdit* edit = lineEdit();
    text = edit != nullptr ? fromQString(edit->text()) : CStringUtf8();
}

void CWidgetEdit::setTextOffset(const CTextOffset& offset)
{
    CEditImpl<CWidgetControl>::setTextOffset(offset);
    if (QLineEdit* edit = lineEdit()) {
        edit->setTextMargins(offset.left, offset.top, offset.right, offset.bottom);
    }
}

CStringUtf8 CWidgetEdit::textStyleSheet() const
{
    CStringUtf8 sheet = CEditImpl<CWidgetControl>::textStyleSheet();
    const IWindow* parentWindow = parent(true);
    const bool inComboBox = parentWindow != nullptr && parentWindow->isWindow() &&
                            parentWindow->qObject()->inherits("QComboBox");
    if ((m_backgroundColor & 0xFF000000U) != 0) {
        sheet += "background-color: ";
        sheet += cssColor(m_backgroundColor, true);
        sheet += "; }";
    } else if (!m_images.isEmpty() || inComboBox) {
        sheet += "background-color: transparent; }";
    } else {
        sheet += " }";
    }
    sheet += " #";
    sheet += fromQString(qObject()->objectName());
    sheet += ":disabled { color: ";
    sheet += cssColor((font().color() & 0x00FFFFFFU) | 0x90000000U, true);
    sheet += "; }";
    return sheet;
}

} // namespace Poker::scl
