#pragma once
// The Qt Widgets form: a QMainWindow for a top-level form, a QtCustomDialog for a dialog and a
// flat QGroupBox for a panel. The form logic is IForm's; this class builds and drives the Qt
// objects, and supplies the dialog and message-box classes through which modal runs report
// their end.
//
// Style sheets: panels are transparent without a border, borderless windows transparent,
// every other form black (the skin's background picture covers it).
//
// Threads: GUI thread only.

#include "controls/core/iform.h"
#include "controls/widgets/sclwidgetwindow.h"

#include <QDialog>
#include <QMessageBox>
#include <QScrollArea>

class QMainWindow;
class QGroupBox;

namespace Poker::scl {

// The dialog of a dialog form. It keeps no pointer to its form: it finds it through the
// object at each call. Every way of ending it passes through done(): an accept (1) first reads
// the controls (exchangeData(true)) and stays open when they are refused, then the close veto,
// then the form lets go of its resources, then the dialog ends and the form hears of it.
class QtCustomDialog : public QDialog
{
    Q_OBJECT
public:
    QtCustomDialog(QWidget* parent, QWindow* owner);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class QtCustomMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    QtCustomMessageBox(QWidget* parent, QWindow* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class CWidgetForm : public CFormImpl<CWidgetWindow>
{
public:
    CWidgetForm();
    ~CWidgetForm() override;

    // Typed accessors; each stops the program when the form is of another kind.
    QMainWindow* qForm() const;
    QtCustomDialog* qDialog() const;
    QGroupBox* qPanel() const;

    void postCreateWindow(QObject* object, std::int32_t id) override;
    // While the panel sits in a scroll area, its parent is the area's parent.
    IWindow* parent(bool includeOwner) const override;
    void setVisible(bool visible) override;
    using CWidgetWindow::setGeometry;
    void setGeometry(const CPosition& position) override;
    orv::base::CStringUtf8 textStyleSheet() const override;
    std::int32_t extraHeight() const override;
    void formActivated(bool activated, bool activeForm) override;
    void releaseWindowResources(int result) override;
    void destroyWindow() override;

    // Menu bar of a top-level form (the main window's); other kinds stop the program.
    void setMenuBar(IMenu* menu) override;
    void removeMenuBar() override;

    CPosition contentGeometry() const override;
    QObject* scrollArea() const override;
    QScrollArea* qScrollArea() const { return m_scrollArea.data(); }
    void checkForScrollable(int showScrollBars) override;
    void centerScrollBars() override;

    bool isMinimized() const override;
    void minimize() override;
    bool isMaximized() const override;
    void maximize() override;
    void activate() override;
    void restore() override;
    void requestAttention(bool request) override;
    std::uint32_t windowFlags() const override;
    void setWindowFlags(std::uint32_t flags) override;

    int messageBox(int kind, const orv::base::CStringUtf8& text,
                   const orv::base::CStringUtf8& title, bool question, bool withoutActivation,
                   const orv::base::CStringUtf8& checkBoxText, bool* checked,
                   const orv::base::CStringUtf8& firstButtonText,
                   const orv::base::CStringUtf8& secondButtonText) override;
    void messageBoxAsync(int kind, const orv::base::CStringUtf8& text,
                         const orv::base::CStringUtf8& title, bool question, bool withoutActivation,
                         const orv::base::CStringUtf8& checkBoxText, bool checked,
                         CFormClosedCallback callback,
                         const orv::base::CStringUtf8& firstButtonText,
                         const orv::base::CStringUtf8& secondButtonText) override;

    // The user may not resize the window; the program still may (fitToBackground).
    void setFixedSizeRule();
    bool hasFixedSizeRule() const { return m_fixedSize; }

    // A modal QDialog is ended with done(0), any other widget closed.
    static void closeWidget(QObject* box);
    // Applies "ownerWindow" to a window that has just been shown: transient parent, centring.
    static void applyOwnerWindow(QWidget* widget);
    // Moves a window that has a native window to the screen stored in "ownerScreen" (set only
    // with two or more screens) and forgets it.
    static void applyOwnerScreen(QWidget* widget);

protected:
    IStatic* createBackgroundStatic() override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QObject* createEventWatcher() override;
    int execDialog() override;
    void doneDialog(int result) override;
    void markShowModal() override;
    IWindow* adjustOwner(IWindow* owner, QObject* object) override;
    void prepareShowWithoutActivation(IWindow* owner, QObject* object) override;
    void closeMessageBoxWindow(QObject* box) override;
    QObject* activeWindowObject() const override;
    QObject* activeModalObject() const override;

private:
    QWidget* messageBoxParent(IWindow*& topLevel) const;
    // The panel goes back to the scroll area's parent and the area is deleted.
    void dismantleScrollArea();
    // The menu whose bar goes with the window stops reporting to this form.
    void forgetMenuBar();

    QPointer<QScrollArea> m_scrollArea;

    bool m_fixedSize = false;
};

} // namespace Poker::scl
