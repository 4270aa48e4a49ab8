#pragma once
// The widget edit: IEdit over a QtCustomLineEdit (a QLineEdit without a frame). Texts, the
// placeholder, the read-only state, appends and selections set by the program reach the line
// edit with its signals blocked, so only typing, clear and a truncating maximum length report
// onEditTextChanged. A background picture is painted under the text; the style gives the
// background colour (or transparency over a picture or inside a combo box) and a dimmed text
// colour while disabled.
//
// The line edit finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/iedit.h"
#include "controls/widgets/sclwidgetcontrol.h"

class QLineEdit;

namespace Poker::scl {

class CWidgetEdit : public CEditImpl<CWidgetControl>
{
public:
    CWidgetEdit(IEditEvents* eventProcessor, bool password);
    ~CWidgetEdit() override;

    void setPasswordMode(bool password) override;
    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const CFontDesc& font, std::uint32_t flags, int id) override;
    orv::base::CStringUtf8 placeholderText() const override;
    void setPlaceholderText(const orv::base::CStringUtf8& text) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    void setInputMask(const orv::base::CStringUtf8& mask) override;
    int maxLength() const override;
    void setMaxLength(int length) override;
    void appendText(const orv::base::CStringUtf8& text) override;
    void clear() override;
    int selectionStart() const override;
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    void selectAll() override;
    void deselect() override;
    void applyMask() override;

    void refreshText(const orv::base::CStringUtf8& text) override;
    void getText(orv::base::CStringUtf8& text) const override;
    void setTextOffset(const CTextOffset& offset) override;
    using CControlText::setTextOffset;
    orv::base::CStringUtf8 textStyleSheet() const override;

    // The Qt object, or null before create.
    QLineEdit* lineEdit() const;

private:
    QLineEdit& requireLineEdit() const;
};

} // namespace Poker::scl
