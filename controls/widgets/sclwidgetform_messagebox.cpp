// The message boxes of widget forms: the skinnable dialog from the program's factory, or a
// QtCustomMessageBox when there is no factory or it builds no window; blocking, asynchronous
// and detached.

#include "base/qt_text.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qtmessageboxwatcher.h"
#include "controls/widgets/sclwidgetform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QPushButton>
#include <QWindow>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

namespace {

// A Qt box of the kind, with its buttons and check box.
QtCustomMessageBox* buildQtBox(QWidget* parent, QWindow* owner, int kind, const CStringUtf8& text,
                               const CStringUtf8& title, bool question,
                               const CStringUtf8& checkBoxText, bool checked,
                               const CStringUtf8& firstButtonText,
                               const CStringUtf8& secondButtonText, bool deleteOnClose)
{
    auto* box = new QtCustomMessageBox(parent, owner);
    if (deleteOnClose) {
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->setText(toQString(text));
    box->setWindowTitle(toQString(title));
    box->setIcon(static_cast<QMessageBox::Icon>(kind));
    box->setWindowModality(parent != nullptr || owner != nullptr ? Qt::WindowModal
                                                                 : Qt::ApplicationModal);
    box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPushButton* first = box->addButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    if (!firstButtonText.isEmpty()) {
        first->setText(toQString(firstButtonText));
    }
    box->setDefaultButton(first);
    if (question) {
        QPushButton* second = box->addButton(QMessageBox::No);
        if (!secondButtonText.isEmpty()) {
            second->setText(toQString(secondButtonText));
        }
    }
    if (!checkBoxText.isEmpty()) {
        auto* check = new QCheckBox(toQString(checkBoxText), box);
        check->setChecked(checked);
        box->setCheckBox(check);
    }
    return box;
}

// The program's skinnable box as a dialog of ownerForm (application modal without one); null
// when there is no factory, it built nothing, or the dialog got no window (the Qt box stands in).
IForm* createSkinnableBox(int kind, const CStringUtf8& text, const CStringUtf8& title,
                          bool question, const CStringUtf8& checkBoxText, bool checked,
                          const CStringUtf8& firstButtonText, const CStringUtf8& secondButtonText,
                          IForm* ownerForm)
{
    const CMessageBoxFactory& factory = IForm::messageBoxFactory();
    if (!factory) {
        return nullptr;
    }
    IForm* dialog = factory(kind, text, title, question, checkBoxText, checked, firstButtonText,
                            secondButtonText);
    if (dialog == nullptr) {
        return nullptr;
    }
    try {
        dialog->createDialog(ownerForm);
    } catch (...) {
        // A box whose skin failed: the check below lets the Qt box stand in.
    }
    if (!dialog->window().isWindow()) {
        delete dialog;
        return nullptr;
    }
    if (ownerForm == nullptr) {
        dialog->window().setModality(1, true);
    }
    return dialog;
}

} // namespace

QWidget* CWidgetForm::messageBoxParent(IWindow*& topLevel) const
{
    topLevel = nullptr;
    if (isWindow()) {
        topLevel = isTopLevel() ? const_cast<CWidgetForm*>(this) : topLevelParent(false);
    }
    QWidget* parent = nullptr;
    if (topLevel != nullptr && topLevel->isWindow() && topLevel->isVisible() &&
        topLevel->uiKind() == uiKindWidgets) {
        parent = static_cast<QWidget*>(topLevel->qObject());
    }
    // A modal window already open above the parent must stay below the box.
    QWidget* modal = QApplication::activeModalWidget();
    if (parent != nullptr && modal != nullptr && modal != parent && parent->isAncestorOf(modal)) {
        parent = modal;
    }
    if (parent != nullptr && modal != nullptr && modal != parent &&
        modal->parentWidget() != nullptr && modal->parentWidget()->window() == parent) {
        parent = modal;
    }
    return parent;
}

int CWidgetForm::messageBox(int kind, const CStringUtf8& text, const CStringUtf8& title,
                            bool question, bool withoutActivation, const CStringUtf8& checkBoxText,
                            bool* checked, const CStringUtf8& firstButtonText,
                            const CStringUtf8& secondButtonText)
{
    IWindow* topLevel = nullptr;
    QWidget* parent = messageBoxParent(topLevel);
    IForm* ownerForm = isWindow() && isVisible() ? this : nullptr;
    const bool initiallyChecked = checked != nullptr && *checked;

    IForm* dialog = createSkinnableBox(kind, text, title, question, checkBoxText, initiallyChecked,
                                       firstButtonText, secondButtonText, ownerForm);
    QtCustomMessageBox* qtBox = nullptr;
    QObject* box = nullptr;
    if (dialog != nullptr) {
        box = dialog->window().qObject();
    } else {
        qtBox = buildQtBox(parent, nullptr, kind, text, title, question, checkBoxText,
                           initiallyChecked, firstButtonText, secondButtonText, false);
        box = qtBox;
    }

    messageBoxEntries().push_back(CMessageBoxEntry{box, question, nullptr});
    const QPointer<QObject> boxGuard(box);
    const QPointer<QObject> formObject(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const CLiveRef alive = liveRef();

    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    int answer = messageBoxCancel;
    if (qtBox != nullptr) {
        if (withoutActivation) {
            prepareShowWithoutActivation(topLevel, qtBox);
        }
        const int result = qtBox->exec();
        QGuiApplication::restoreOverrideCursor();
        if (boxGuard.isNull() || result == -1 ||
            (result != QMessageBox::Ok && result != QMessageBox::Yes &&
             result != QMessageBox::No)) {
            answer = question ? messageBoxNo : messageBoxCancel;
        } else {
            answer = result;
            const int affirmative = question ? QMessageBox::Yes : QMessageBox::Ok;
            if (checked != nullptr && !checkBoxText.isEmpty() && answer == affirmative &&
                qtBox->checkBox() != nullptr) {
                *checked = qtBox->checkBox()->isChecked();
            }
        }
    } else {
        const CLiveRef dialogAlive = dialog->window().liveRef();
        const int result = dialog->doModal(ownerForm, withoutActivation);
        QGuiApplication::restoreOverrideCursor();
        if (!dialogAlive) {
            dialog = nullptr; // deleted by a handler of its own loop
        }
        if (dialog != nullptr && checked != nullptr && !checkBoxText.isEmpty() &&
            result == (question ? messageBoxYesCode : messageBoxOkCode)) {
            if (const auto* data = dynamic_cast<const CMessageBoxFormData*>(dialog)) {
                *checked = data->isCheckBoxChecked();
            }
        }
        answer = result == messageBoxOkCode    ? messageBoxOk
                 : result == messageBoxYesCode ? messageBoxYes
                 : result == messageBoxNoCode  ? messageBoxNo
                                               : messageBoxCancel;
    }

    if (alive && !(hadWindow && formObject.isNull())) {
        untrackMessageBox(box);
    }
    if (!boxGuard.isNull() && qtBox != nullptr) {
        deleteQObjectSafely(qtBox);
    }
    delete dialog;
    return answer;
}

void CWidgetForm::messageBoxAsync(int kind, const CStringUtf8& text, const CStringUtf8& title,
                                  bool question, bool withoutActivation,
                                  const CStringUtf8& checkBoxText, bool checked,
                                  CFormClosedCallback callback, const CStringUtf8& firstButtonText,
                                  const CStringUtf8& secondButtonText)
{
    if (!callback) {
        callback = noOpCallback();
    }
    IWindow* topLevel = nullptr;
    QWidget* parent = messageBoxParent(topLevel);
    IForm* ownerForm = isWindow() && isVisible() ? this : nullptr;

    IForm* dialog = createSkinnableBox(kind, text, title, question, checkBoxText, checked,
                                       firstButtonText, secondButtonText, ownerForm);
    QObject* box = nullptr;
    QtCustomMessageBox* qtBox = nullptr;
    if (dialog != nullptr) {
        box = dialog->window().qObject();
    } else {
        qtBox = buildQtBox(parent, nullptr, kind, text, title, question, checkBoxText, checked,
                           firstButtonText, secondButtonText, true);
        qtBox->setAttribute(Qt::WA_ShowModal);
        box = qtBox;
    }
    if (isWindow()) {
        messageBoxEntries().push_back(CMessageBoxEntry{box, question, callback});
    }
    auto* watcher = new QtMessageBoxWatcher(this, question, callback);
    QObject::connect(static_cast<QDialog*>(box), &QDialog::finished, watcher,
                     &QtMessageBoxWatcher::onModalDialogFinished);
    // A box that goes without finishing (its form's window was destroyed) takes its watcher
    // along; the watcher owns the skinnable dialog from the start.
    QObject::connect(box, &QObject::destroyed, watcher, &QObject::deleteLater);
    if (dialog != nullptr) {
        watcher->setMessageBoxFormToDelete(dialog);
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    if (qtBox != nullptr) {
        if (withoutActivation) {
            prepareShowWithoutActivation(topLevel, qtBox);
        }
        qtBox->show();
    } else {
        dialog->show(ownerForm, CFormClosedCallback(), withoutActivation);
    }
}

namespace {

void showDetached(int kind, const CStringUtf8& text, const CStringUtf8& title, bool question,
                  CFormClosedCallback callback, const CStringUtf8& first, const CStringUtf8& second,
                  bool withoutActivation)
{
    // A windowless form carries the box; the box's watcher deletes it after the answer.
    auto* form = new CWidgetForm;
    form->messageBoxAsync(kind, text, title, question, withoutActivation, CStringUtf8(), false,
                          std::move(callback), first, second);
}

} // namespace

void IForm::showDetachedInformation(const CStringUtf8& text, const CStringUtf8& title,
                                    CFormClosedCallback callback, const CStringUtf8& buttonText,
                                    bool withoutActivation)
{
    showDetached(messageBoxInformation, text, title, false, std::move(callback), buttonText,
                 CStringUtf8(), withoutActivation);
}

void IForm::showDetachedWarning(const CStringUtf8& text, const CStringUtf8& title,
                                CFormClosedCallback callback, const CStringUtf8& buttonText,
                                bool withoutActivation)
{
    showDetached(messageBoxWarning, text, title, false, std::move(callback), buttonText,
                 CStringUtf8(), withoutActivation);
}

void IForm::showDetachedError(const CStringUtf8& text, const CStringUtf8& title,
                              CFormClosedCallback callback, const CStringUtf8& buttonText,
                              bool withoutActivation)
{
    showDetached(messageBoxError, text, title, false, std::move(callback), buttonText,
                 CStringUtf8(), withoutActivation);
}

void IForm::askDetachedQuestion(const CStringUtf8& text, const CStringUtf8& title,
                                CFormClosedCallback callback, const CStringUtf8& yesText,
                                const CStringUtf8& noText, bool withoutActivation)
{
    showDetached(messageBoxQuestion, text, title, true, std::move(callback), yesText, noText,
                 withoutActivation);
}

} // namespace Poker::scl
