#pragma once
// Small widget controls made from code for the window and control tests: a label and a push
// button that follow the creation protocol every control follows (save, build the Qt object
// under the parent, bind and restore, then text and position).

#include "base/qt_text.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <ostream>

// Readable failure messages for texts (gtest would print their bytes).
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace orv::base {
inline void PrintTo(const CStringUtf8& text, std::ostream* out)
{
    *out << '"' << text.c_str() << '"';
}
} // namespace orv::base

namespace Poker::scl {

// Readable failure messages for positions (gtest would print their bytes).
inline void PrintTo(const CPosition& p, std::ostream* out)
{
    *out << "(" << p.x << ", " << p.y << ", " << p.width << "x" << p.height << ", anchors "
         << p.hAnchor << "/" << p.vAnchor << ")";
}

} // namespace Poker::scl

namespace Poker::scl::testctl {

// A top-level widget window owned by its wrapper, as a form's window is.
class CTestTopLevel : public CWidgetWindow
{
public:
    explicit CTestTopLevel(int width = 400, int height = 300)
    {
        auto* widget = new QWidget;
        widget->resize(width, height);
        postCreateWindow(widget, 0);
    }
    QWidget* widget() const { return qWidget(); }
};

class CTestLabel : public CWidgetControl
{
public:
    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                std::uint32_t flags, std::int32_t id)
    {
        CSavedParams saved = saveParams(flags);
        auto* label = new QLabel(static_cast<QWidget*>(parent->qObject()));
        label->setAutoFillBackground(true);
        postCreateControlAndRestoreParams(label, id, saved);
        if (!text.isEmpty()) {
            setText(text);
        }
        setPosition(position);
    }

    void getText(orv::base::CStringUtf8& text) const override
    {
        text = orv::base::fromQString(label()->text());
    }
    void setText(const orv::base::CStringUtf8& text) override
    {
        label()->setText(orv::base::toQString(displayText(text)));
        if (isWindow()) {
            updatePosition();
        }
    }
    bool getControlSize(CSize& size) override
    {
        if (!isWindow()) {
            return false;
        }
        const QSize hint = label()->sizeHint();
        size = CSize(hint.width(), hint.height());
        return true;
    }
    QLabel* label() const { return static_cast<QLabel*>(qWidget()); }
};

class CTestButton : public CWidgetControl
{
public:
    std::function<void()> onClicked;

    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                std::uint32_t flags, std::int32_t id)
    {
        CSavedParams saved = saveParams(flags);
        auto* button = new QPushButton(static_cast<QWidget*>(parent->qObject()));
        // The wrapper is found through the object at each click, never kept in the lambda.
        QObject::connect(button, &QPushButton::clicked, button, [button] {
            const CEventDeliveryScope delivery;
            if (auto* self = dynamic_cast<CTestButton*>(IWindow::fromQObject(button))) {
                if (self->onClicked) {
                    self->onClicked();
                }
            }
        });
        postCreateControlAndRestoreParams(button, id, saved);
        if (!text.isEmpty()) {
            setText(text);
        }
        setPosition(position);
    }

    void getText(orv::base::CStringUtf8& text) const override
    {
        text = orv::base::fromQString(button()->text());
    }
    void setText(const orv::base::CStringUtf8& text) override
    {
        button()->setText(orv::base::toQString(displayText(text)));
    }
    QPushButton* button() const { return static_cast<QPushButton*>(qWidget()); }
};

} // namespace Poker::scl::testctl
