#include "controls/widgets/qtmessageboxwatcher.h"

#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>

namespace Poker::scl {

QtMessageBoxWatcher::QtMessageBoxWatcher(IForm* form, bool question, CFormClosedCallback postModal)
    : m_sclForm(form), m_question(question), m_postModalFunc(std::move(postModal)),
      m_formHadWindow(false)
{
    SCL_ASSERT(m_sclForm != nullptr, "m_sclForm != nullptr", "QtFormEventWatcherBase",
               "QtMessageBoxWatcher");
    SCL_ASSERT(static_cast<bool>(m_postModalFunc), "m_postModalFunc != nullptr",
               "QtFormEventWatcherBase", "QtMessageBoxWatcher");
    m_formLive = form->window().liveRef();
    m_formHadWindow = form->window().isWindow();
    if (m_formHadWindow) {
        m_formObject = form->window().qObject();
    }
}

QtMessageBoxWatcher::~QtMessageBoxWatcher()
{
    if (!m_formHadWindow && m_sclForm != nullptr && m_formLive) {
        delete m_sclForm; // a detached box's form whose box never finished
    }
    if (m_sclMessageBoxFormToDelete != nullptr) {
        if (m_sclMessageBoxFormToDelete->window().isWindow()) {
            m_sclMessageBoxFormToDelete->window().destroyWindow();
        }
        delete m_sclMessageBoxFormToDelete;
    }
}

void QtMessageBoxWatcher::setMessageBoxFormToDelete(IForm* form)
{
    SCL_ASSERT(m_sclMessageBoxFormToDelete == nullptr && form != nullptr &&
                   form->window().isWindow(),
               "m_sclMessageBoxFormToDelete == nullptr && form != nullptr && WIN( form "
               ")->isWindow()",
               "QtFormEventWatcherBase", "setMessageBoxFormToDelete");
    m_sclMessageBoxFormToDelete = form;
}

void QtMessageBoxWatcher::onModalDialogFinished(int result)
{
    const CEventDeliveryScope delivery;
    QObject* box = sender();
    if (qobject_cast<QMessageBox*>(box) != nullptr) {
        result = ((result & 0x4400) != 0 && result != 1) ? 1 : 0;
    }
    if (m_formHadWindow) {
        if (m_formLive && !m_formObject.isNull()) {
            m_sclForm->onModalDialogFinished(this, box, result);
        }
    } else if (m_postModalFunc) {
        QGuiApplication::restoreOverrideCursor();
        const CFormClosedCallback callback = m_postModalFunc;
        finishMessageBox(box, result, m_question, callback);
        if (m_formLive) {
            delete m_sclForm;
        }
        m_sclForm = nullptr;
    }
    deleteLater();
}

void QtMessageBoxWatcher::finishMessageBox(QObject* finished, int value, bool question,
                                           const CFormClosedCallback& callback)
{
    if (!callback) {
        return;
    }
    if (!IForm::messageBoxFactory()) {
        callback(value, false);
        return;
    }
    if (auto* qtBox = qobject_cast<QMessageBox*>(finished)) {
        const int code = value == 1 ? (question ? messageBoxYesCode : messageBoxOkCode)
                                    : (question ? messageBoxNoCode : messageBoxClosedCode);
        const bool checked = qtBox->checkBox() != nullptr && qtBox->checkBox()->isChecked();
        callback(code, checked);
        return;
    }
    auto* dialog = dynamic_cast<IForm*>(IWindow::fromQObject(finished));
    if (dialog == nullptr) {
        callback(value, false);
        return;
    }
    const auto* data = dynamic_cast<const CMessageBoxFormData*>(dialog);
    // The dialog's own result: 1 OK, 5 Yes, 6 No, anything else closed.
    callback(value, data != nullptr && data->isCheckBoxChecked());
    if (m_sclMessageBoxFormToDelete == nullptr && dialog->window().isWindow()) {
        setMessageBoxFormToDelete(dialog);
    }
}

} // namespace Poker::scl
